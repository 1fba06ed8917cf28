#include "passwords/form8.h"
#include "ui_form8.h"

#include "data/appstate.h"
#include "data/records.h"
#include "data/textutil.h"
#include "passwords/expirydate.h"
#include "passwords/expirydateentry.h"
#include "ui/dialogwindow.h"
#include "ui/hiddenpassword.h"
#include "ui/messages.h"
#include "ui/storabletext.h"

#include <QShowEvent>

Form8::Form8(AppState &state, QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form8>())
    , m_state(state) {
    ui->setupUi(this);
    AddRevealButton(ui->Text1, false);
    connect(ui->Command1, &QPushButton::clicked, this, &Form8::acceptEdit);
    connect(ui->Command2, &QPushButton::clicked, this, &Form8::reject);
    setFixedSize(sizeHint());
}

Form8::~Form8() = default;

void Form8::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        activate();
}

void Form8::activate() {
    m_state.PasswordEditLogin = TrimTrailingBlanks(m_state.PasswordEditLogin);
    m_state.PasswordEditPassword = TrimTrailingBlanks(m_state.PasswordEditPassword);
    const QString &login = m_state.PasswordEditLogin;
    ui->Text6->setText(login == EmptyMarker ? QString() : login);
    ui->Text1->setText(m_state.PasswordEditPassword);
    SetPasswordShown(ui->Text1, m_state.PasswordsShown);
    const ExpiryDateParts date = SplitExpiryDate(m_state.PasswordEditExpiry);
    ui->Text3->setText(date.month);
    ui->Text4->setText(date.day);
    ui->Text5->setText(date.year);
    ui->Text6->setFocus();
}

void Form8::acceptEdit() {
    QString expiryDate;
    if (!TakeExpiryDate(this, ui->Text3, ui->Text4, ui->Text5, NoExpiryDate, expiryDate))
        return;
    if (ui->Text1->text().isEmpty()) {
        Messages::exclamation(this, tr("Incomplete Entry"),
                              tr("Please fill in BOTH the password name and the "
                                 "description you would like to be associated with "
                                 "it."));
        ui->Text1->setFocus();
        return;
    }
    if (!TextCanBeStored(this, {ui->Text6, ui->Text1, ui->Text3, ui->Text4, ui->Text5}))
        return;
    m_state.PasswordEditLogin = ui->Text6->text();
    m_state.PasswordEditPassword = ui->Text1->text();
    m_state.PasswordEditExpiry = expiryDate;
    m_state.PasswordEditAccepted = true;
    accept();
}
