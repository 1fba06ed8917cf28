// SPDX-License-Identifier: MIT
#include "addresses/form10.h"
#include "ui_form10.h"

#include "addresses/addressentry.h"
#include "addresses/mailingdate.h"
#include "ui/dialogwindow.h"
#include "ui/listtable.h"
#include "ui/storabletext.h"

#include <QShowEvent>

// Collects one new address entry. A fresh showing empties both boxes, and OK runs addNow(), which
// fills m_entry and closes the dialog only when both checks pass. Cancel closes it without
// touching m_entry, so a caller has to look at result() before using entry().
Form10::Form10(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form10>()) {
    ui->setupUi(this);
    m_okButton = ui->Command1;
    m_cancelButton = ui->Command2;
    m_nameBox = ui->Text1;
    m_addressBox = ui->Text2;
    connect(m_okButton, &QPushButton::clicked, this, &Form10::addNow);
    connect(m_cancelButton, &QPushButton::clicked, this, &Form10::reject);
    setFixedSize(sizeHint());
}

Form10::~Form10() = default;

void Form10::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as when a minimised window is
    // restored; clearing the boxes then would lose what was typed.
    if (event->spontaneous())
        return;
    m_nameBox->clear();
    m_addressBox->clear();
    m_nameBox->setFocus();
}

void Form10::addNow() {
    // The storage check is reached only once both boxes hold text.
    if (!AddressEntryComplete(this, m_nameBox, m_addressBox) ||
        !TextCanBeStored(this, {m_nameBox, m_addressBox}))
        return;
    m_entry = {m_nameBox->text(), m_addressBox->text(), NoMailingDate};
    accept();
}
