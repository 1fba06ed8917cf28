#include "main/form1.h"
#include "ui_form1.h"

#include "addresses/addressdialogs.h"
#include "addresses/form9.h"

void Form1::connectAddressCommands() {
    connect(ui->Command2, &QPushButton::clicked, this, &Form1::openAddresses);
    connect(ui->email2, &QAction::triggered, this, &Form1::openAddresses);
}

AddressDialogs &Form1::addressDialogs() {
    if (!m_addressDialogs)
        m_addressDialogs = new AddressDialogs(this, m_state);
    return *m_addressDialogs;
}

// The window is made for this opening only, so the book is always read from its file.
void Form1::openAddresses() {
    Form9 form9(m_state, addressDialogs(), launcher(), this);
    if (!form9.load())
        return;
    connect(this, &Form1::sessionEnding, &form9, &Form9::endSession);
    runModal(&form9);
}
