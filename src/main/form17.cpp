#include "main/form17.h"
#include "ui_form17.h"

#include "ui/dialogwindow.h"
#include "ui/storabletext.h"

Form17::Form17(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form17>()) {
    ui->setupUi(this);
    connect(ui->Command1, &QPushButton::clicked, this, [this] {
        if (TextCanBeStored(this, {ui->Text1}))
            emit nameChosen(ui->Text1->text());
    });
    connect(ui->Command2, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

Form17::~Form17() = default;

void Form17::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    ui->Text1->clear();
    ui->Text1->setFocus();
}
