// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "addresses/addressdialogs.h"
#include "addresses/form9.h"

void Form1::connectAddressCommands() {
    const auto open = [this] {
        openAddresses(BookOpening::FromFile);
    };
    connect(m_emailButton, &QPushButton::clicked, this, open);
    connect(ui->email2, &QAction::triggered, this, open);
}

AddressDialogs &Form1::addressDialogs() {
    if (!m_addressDialogs)
        m_addressDialogs = new AddressDialogs(this);
    return *m_addressDialogs;
}

// The window is made for this opening only, so the book is always read from its file.
void Form1::openAddresses(BookOpening opening) {
    Form9 form9(m_state, addressDialogs(), launcher(), this);
    if (!form9.load(opening))
        return;
    connect(this, &Form1::sessionEnding, &form9, &Form9::endSession);
    runModal(&form9);
}
