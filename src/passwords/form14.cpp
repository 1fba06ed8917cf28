// SPDX-License-Identifier: MIT
#include "passwords/form14.h"
#include "ui_form14.h"

#include "passwords/passwordtable.h"
#include "ui/dialogwindow.h"

// Asks for a sort key with option buttons and leaves the sorting to the caller. The choice is not
// stored separately: key() reads the buttons when called, so it should be used only after the
// dialog was accepted.
Form14::Form14(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form14>()) {
    ui->setupUi(this);
    m_okButton = ui->Command1;
    m_cancelButton = ui->Command2;
    m_byPasswordOption = ui->Option2;
    m_byExpiryOption = ui->Option3;
    connect(m_okButton, &QPushButton::clicked, this, &Form14::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &Form14::reject);
    setFixedSize(sizeHint());
}

Form14::~Form14() = default;

PasswordTable::SortKey Form14::key() const {
    using PasswordTable::SortKey;
    // Login name is the fallback, so its option needs no pointer of its own.
    return m_byExpiryOption->isChecked()     ? SortKey::ExpiryDate
           : m_byPasswordOption->isChecked() ? SortKey::Password
                                             : SortKey::LoginName;
}
