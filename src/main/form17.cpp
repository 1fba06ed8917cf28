#include "main/form17.h"
#include "ui_form17.h"

#include "main/form1.h"
#include "ui/dialogwindow.h"
#include "ui/storabletext.h"

Form17::Form17(Form1 *form1)
    : QDialog(form1, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form17>())
    , m_form1(form1) {
    ui->setupUi(this);
    connect(ui->Command1, &QPushButton::clicked, this, &Form17::renamePage);
    connect(ui->Command2, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

Form17::~Form17() = default;

void Form17::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    ui->Text1->clear();
    ui->Text1->setFocus();
}

void Form17::renamePage() {
    if (!TextCanBeStored(this, {ui->Text1}))
        return;
    // On a failed write the warning has been shown; the dialog stays for another try or Cancel.
    if (m_form1->renameCurrentPage(ui->Text1->text()))
        accept();
}
