#include "addresses/form10.h"
#include "ui_form10.h"

#include "addresses/addressentry.h"
#include "addresses/mailingdate.h"
#include "ui/dialogwindow.h"
#include "ui/listtable.h"
#include "ui/storabletext.h"

#include <QShowEvent>

Form10::Form10(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form10>()) {
    ui->setupUi(this);
    connect(ui->Command1, &QPushButton::clicked, this, &Form10::addNow);
    connect(ui->Command2, &QPushButton::clicked, this, &Form10::reject);
    setFixedSize(sizeHint());
}

Form10::~Form10() = default;

void Form10::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    ui->Text1->clear();
    ui->Text2->clear();
    ui->Text1->setFocus();
}

void Form10::addNow() {
    if (!AddressEntryComplete(this, ui->Text1, ui->Text2) ||
        !TextCanBeStored(this, {ui->Text1, ui->Text2}))
        return;
    m_entry = {ui->Text1->text(), ui->Text2->text(), NoMailingDate};
    accept();
}
