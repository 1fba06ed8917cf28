// SPDX-License-Identifier: MIT
#include "passwords/form8.h"
#include "ui_form8.h"

#include "data/records.h"
#include "data/textutil.h"
#include "passwords/expirydate.h"
#include "passwords/expirydateentry.h"
#include "ui/dialogwindow.h"
#include "ui/hiddenpassword.h"
#include "ui/messages.h"
#include "ui/storabletext.h"

#include <QShowEvent>

Form8::Form8(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form8>()) {
    ui->setupUi(this);
    m_okButton = ui->Command1;
    m_cancelButton = ui->Command2;
    m_passwordBox = ui->Text1;
    m_monthBox = ui->Text3;
    m_dayBox = ui->Text4;
    m_yearBox = ui->Text5;
    m_loginBox = ui->Text6;
    AddRevealButton(m_passwordBox, false);
    connect(m_okButton, &QPushButton::clicked, this, &Form8::acceptEdit);
    connect(m_cancelButton, &QPushButton::clicked, this, &Form8::reject);
    setFixedSize(sizeHint());
}

Form8::~Form8() = default;

void Form8::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        activate();
}

void Form8::activate() {
    const QString login = TrimTrailingBlanks(m_entry.LoginName);
    m_loginBox->setText(login == EmptyMarker ? QString() : login);
    m_passwordBox->setText(TrimTrailingBlanks(m_entry.Password));
    SetPasswordShown(m_passwordBox, m_passwordShown);
    const ExpiryDateParts date = SplitExpiryDate(m_entry.ExpiryDate);
    m_monthBox->setText(date.month);
    m_dayBox->setText(date.day);
    m_yearBox->setText(date.year);
    m_loginBox->setFocus();
}

void Form8::acceptEdit() {
    QString expiryDate;
    if (!TakeExpiryDate(this, m_monthBox, m_dayBox, m_yearBox, NoExpiryDate, expiryDate))
        return;
    if (m_passwordBox->text().isEmpty()) {
        Messages::exclamation(this, tr("Incomplete Entry"),
                              tr("Please fill in BOTH the password name and the "
                                 "description you would like to be associated with "
                                 "it."));
        m_passwordBox->setFocus();
        return;
    }
    if (!TextCanBeStored(this, {m_loginBox, m_passwordBox, m_monthBox, m_dayBox, m_yearBox}))
        return;
    const QString login = m_loginBox->text();
    m_entry = {login.isEmpty() ? EmptyMarker : login, m_passwordBox->text(), expiryDate};
    accept();
}
