#include "main/form16.h"
#include "ui_form16.h"

#include "main/form1.h"
#include "ui/dialogwindow.h"
#include "ui/storabletext.h"

Form16::Form16(Form1 *form1)
    : QDialog(form1, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form16>())
    , m_form1(form1) {
    ui->setupUi(this);
    connect(ui->Command1, &QPushButton::clicked, this, &Form16::createPage);
    connect(ui->Command2, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

Form16::~Form16() = default;

void Form16::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    ui->Text1->clear();
    ui->Text1->setFocus();
}

void Form16::createPage() {
    if (!TextCanBeStored(this, {ui->Text1}))
        return;
    // On a failed write the warning has been shown; the dialog stays for another try or Cancel.
    if (m_form1->createPage(ui->Text1->text()))
        accept();
}
