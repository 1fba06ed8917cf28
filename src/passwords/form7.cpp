// SPDX-License-Identifier: MIT
#include "passwords/form7.h"
#include "ui_form7.h"

#include "data/records.h"
#include "passwords/expirydate.h"
#include "passwords/expirydateentry.h"
#include "ui/dialogwindow.h"
#include "ui/hiddenpassword.h"
#include "ui/messages.h"
#include "ui/storabletext.h"

#include <QShowEvent>

Form7::Form7(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form7>()) {
    ui->setupUi(this);
    m_okButton = ui->Command1;
    m_cancelButton = ui->Command2;
    m_passwordBox = ui->Text1;
    m_monthBox = ui->Text3;
    m_dayBox = ui->Text4;
    m_yearBox = ui->Text5;
    m_loginBox = ui->Text6;
    AddRevealButton(m_passwordBox, false);
    connect(m_okButton, &QPushButton::clicked, this, &Form7::addPassword);
    connect(m_cancelButton, &QPushButton::clicked, this, &Form7::reject);
    setFixedSize(sizeHint());
}

Form7::~Form7() = default;

void Form7::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        activate();
}

void Form7::activate() {
    for (QLineEdit *box : {m_passwordBox, m_monthBox, m_dayBox, m_yearBox, m_loginBox})
        box->clear();
    m_loginBox->setFocus();
}

void Form7::addPassword() {
    QString expiryDate;
    if (!TakeExpiryDate(this, m_monthBox, m_dayBox, m_yearBox, NoExpiryDatePadded, expiryDate))
        return;
    if (m_passwordBox->text().isEmpty()) {
        Messages::exclamation(this, tr("Incomplete Entry"),
                              tr("Please fill in the login name and password you "
                                 "would like to add."));
        m_passwordBox->setFocus();
        return;
    }
    if (!TextCanBeStored(this, {m_loginBox, m_passwordBox, m_monthBox, m_dayBox, m_yearBox}))
        return;
    const QString login = m_loginBox->text().isEmpty() ? EmptyMarker : m_loginBox->text();
    m_entry = {login, m_passwordBox->text(), expiryDate};
    accept();
}

void Form7::setPasswordShown(bool shown) {
    SetPasswordShown(m_passwordBox, shown);
}
