#include "addresses/form11.h"
#include "ui_form11.h"

#include "addresses/addressentry.h"
#include "addresses/mailingdate.h"
#include "data/textutil.h"
#include "ui/dialogwindow.h"
#include "ui/storabletext.h"

#include <QShowEvent>

Form11::Form11(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form11>()) {
    ui->setupUi(this);
    connect(ui->Command1, &QPushButton::clicked, this, &Form11::accepted);
    connect(ui->Command2, &QPushButton::clicked, this, &Form11::reject);
    setFixedSize(sizeHint());
}

Form11::~Form11() = default;

void Form11::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    ui->Text1->setText(TrimTrailingBlanks(m_entry.Name));
    ui->Text2->setText(TrimTrailingBlanks(m_entry.EmailAddress));
    ui->Text1->setFocus();
}

void Form11::accepted() {
    if (!AddressEntryComplete(this, ui->Text1, ui->Text2) ||
        !TextCanBeStored(this, {ui->Text1, ui->Text2}))
        return;
    m_entry = {ui->Text1->text(), ui->Text2->text(), NoMailingDate};
    accept();
}
