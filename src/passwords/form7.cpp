// SPDX-License-Identifier: MIT
#include "passwords/form7.h"
#include "ui_form7.h"

#include "passwords/expirydate.h"
#include "ui/dialogwindow.h"
#include "ui/hiddenpassword.h"

#include <QShowEvent>

// Takes a new password row: each showing by the program empties the boxes, and OK closes the
// dialog only once they have passed their checks and filled m_entry.
Form7::Form7(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form7>()) {
    ui->setupUi(this);
    m_boxes = PasswordEntryBoxes(*ui);
    AddRevealButton(m_boxes.passwordBox, false);
    connect(m_boxes.okButton, &QPushButton::clicked, this, &Form7::addPassword);
    connect(m_boxes.cancelButton, &QPushButton::clicked, this, &Form7::reject);
    setFixedSize(sizeHint());
}

Form7::~Form7() = default;

void Form7::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising;
    // clearing then would lose what is being typed.
    if (!event->spontaneous())
        activate();
}

void Form7::activate() {
    m_boxes.clear();
    m_boxes.loginBox->setFocus();
}

void Form7::addPassword() {
    // A refused row leaves the dialog open with its text still in the boxes.
    if (m_boxes.take(this, NoExpiryDatePadded,
                     tr("Please fill in the login name and password you would like to add."),
                     m_entry))
        accept();
}

void Form7::setPasswordShown(bool shown) {
    SetPasswordShown(m_boxes.passwordBox, shown);
}
