#include "passwords/form7.h"
#include "ui_form7.h"

#include "data/records.h"
#include "passwords/expirydate.h"
#include "passwords/expirydateentry.h"
#include "ui/dialogwindow.h"
#include "ui/hiddenpassword.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "ui/storabletext.h"

#include <QShowEvent>

Form7::Form7(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form7>()) {
    ui->setupUi(this);
    AddRevealButton(ui->Text1, false);
    connect(ui->Command1, &QPushButton::clicked, this, &Form7::addPassword);
    connect(ui->Command2, &QPushButton::clicked, this, &Form7::reject);
    setFixedSize(sizeHint());
}

Form7::~Form7() = default;

void Form7::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        activate();
}

void Form7::activate() {
    for (QLineEdit *box : {ui->Text1, ui->Text3, ui->Text4, ui->Text5, ui->Text6})
        box->clear();
    ui->Text6->setFocus();
}

void Form7::addPassword() {
    QString expiryDate;
    if (!TakeExpiryDate(this, ui->Text3, ui->Text4, ui->Text5, NoExpiryDatePadded, expiryDate))
        return;
    if (ui->Text1->text().isEmpty()) {
        Messages::exclamation(this, tr("Incomplete Entry"),
                              tr("Please fill in the login name and password you "
                                 "would like to add."));
        ui->Text1->setFocus();
        return;
    }
    if (!TextCanBeStored(this, {ui->Text6, ui->Text1, ui->Text3, ui->Text4, ui->Text5}))
        return;
    const QString login = ui->Text6->text().isEmpty() ? EmptyMarker : ui->Text6->text();
    if (m_table)
        m_table->appendRow({login, ui->Text1->text(), expiryDate});
    accept();
}

void Form7::setTable(ListTable *table) {
    m_table = table;
}

void Form7::setPasswordShown(bool shown) {
    SetPasswordShown(ui->Text1, shown);
}
