// SPDX-License-Identifier: MIT
#include "passwords/form8.h"
#include "ui_form8.h"

#include "passwords/expirydate.h"
#include "ui/dialogwindow.h"
#include "ui/hiddenpassword.h"

#include <QShowEvent>

// Edits the row in m_entry, which is both input and result: each showing by the program fills the
// boxes from it, and OK replaces it only when the checks pass, so Cancel leaves it unchanged.
Form8::Form8(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form8>()) {
    ui->setupUi(this);
    m_boxes = PasswordEntryBoxes(*ui);
    AddRevealButton(m_boxes.passwordBox, false);
    connect(m_boxes.okButton, &QPushButton::clicked, this, &Form8::acceptEdit);
    connect(m_boxes.cancelButton, &QPushButton::clicked, this, &Form8::reject);
    setFixedSize(sizeHint());
}

Form8::~Form8() = default;

void Form8::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Refilling the boxes when the window system restores the window would overwrite edits in
    // progress.
    if (!event->spontaneous())
        activate();
}

void Form8::activate() {
    m_boxes.show(m_entry);
    // setPasswordShown() only stores the choice, so it must be called before the dialog is shown.
    SetPasswordShown(m_boxes.passwordBox, m_passwordShown);
    m_boxes.loginBox->setFocus();
}

void Form8::acceptEdit() {
    if (m_boxes.take(this, NoExpiryDate,
                     tr("Please fill in BOTH the password name and the description you would "
                        "like to be associated with it."),
                     m_entry))
        accept();
}
