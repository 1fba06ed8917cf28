// SPDX-License-Identifier: MIT
#include "addresses/form11.h"
#include "ui_form11.h"

#include "addresses/addressentry.h"
#include "addresses/mailingdate.h"
#include "data/textutil.h"
#include "ui/dialogwindow.h"
#include "ui/storabletext.h"

#include <QShowEvent>

// Edits one existing entry, with m_entry as both input and output: setEntry() has to come before
// the dialog is shown, since showEvent() fills the boxes from it, and OK overwrites it once both
// checks pass. Cancel leaves the given entry as it was.
Form11::Form11(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form11>()) {
    ui->setupUi(this);
    m_okButton = ui->Command1;
    m_cancelButton = ui->Command2;
    m_nameBox = ui->Text1;
    m_addressBox = ui->Text2;
    connect(m_okButton, &QPushButton::clicked, this, &Form11::accepted);
    connect(m_cancelButton, &QPushButton::clicked, this, &Form11::reject);
    setFixedSize(sizeHint());
}

Form11::~Form11() = default;

void Form11::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Refilling on a show from the window system would throw away edits in progress.
    if (event->spontaneous())
        return;
    m_nameBox->setText(TrimTrailingBlanks(m_entry.Name));
    m_addressBox->setText(TrimTrailingBlanks(m_entry.EmailAddress));
    m_nameBox->setFocus();
}

// Hides the signal QDialog::accepted(), so the connection in the constructor reaches this method;
// accept() emits the base class's signal and does not come back here. The mailing date is reset
// even if OK is pressed with nothing retyped.
void Form11::accepted() {
    if (!AddressEntryComplete(this, m_nameBox, m_addressBox) ||
        !TextCanBeStored(this, {m_nameBox, m_addressBox}))
        return;
    m_entry = {m_nameBox->text(), m_addressBox->text(), NoMailingDate};
    accept();
}
