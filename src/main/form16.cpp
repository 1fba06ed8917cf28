#include "main/form16.h"
#include "ui_form16.h"

#include "ui/dialogwindow.h"
#include "ui/storabletext.h"

Form16::Form16(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form16>()) {
    ui->setupUi(this);
    connect(ui->Command1, &QPushButton::clicked, this, [this] {
        if (TextCanBeStored(this, {ui->Text1}))
            emit nameChosen(ui->Text1->text());
    });
    connect(ui->Command2, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

Form16::~Form16() = default;

void Form16::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    ui->Text1->clear();
    ui->Text1->setFocus();
}
