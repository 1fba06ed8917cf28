// SPDX-License-Identifier: MIT
#include "addresses/form15.h"
#include "ui_form15.h"

#include "addresses/addresstable.h"
#include "ui/dialogwindow.h"
#include "ui/listtable.h"

// Asks for the sort order through two radio buttons. OK and Cancel both close the dialog without a
// check, and key() reads the buttons as they stand, so only result() tells a cancelled choice from
// a confirmed one.
Form15::Form15(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form15>()) {
    ui->setupUi(this);
    m_okButton = ui->Command1;
    m_cancelButton = ui->Command2;
    m_byNameOption = ui->Option1;
    m_byMailingDateOption = ui->Option2;
    connect(m_okButton, &QPushButton::clicked, this, &Form15::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &Form15::reject);
    setMinimumWidth(260);
    // The minimum width has to be set before this: expandedTo() takes the larger value in each
    // direction, so a hint 200 wide becomes 260.
    setFixedSize(sizeHint().expandedTo(minimumSize()));
}

Form15::~Form15() = default;

std::optional<AddressSortKey> Form15::key() const {
    if (m_byNameOption->isChecked())
        return AddressSortKey::Name;
    if (m_byMailingDateOption->isChecked())
        return AddressSortKey::MailingDate;
    // With neither option checked OK still closes the dialog, and Form9::sortAddresses() then
    // leaves the rows alone.
    return std::nullopt;
}
