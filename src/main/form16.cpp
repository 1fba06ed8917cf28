#include "main/form16.h"
#include "ui_form16.h"

#include "ui/dialogwindow.h"
#include "ui/storabletext.h"

Form16::Form16(QWidget *parent)
    : Form16(Purpose::AddPage, parent) {}

Form16::Form16(Purpose purpose, QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form16>()) {
    ui->setupUi(this);
    if (purpose == Purpose::RenamePage) {
        setObjectName(QStringLiteral("Form17"));
        setWindowTitle(tr("Rename Page"));
        ui->Label1->setText(tr("Please enter the new name of the page."));
        ui->Label2->setText(tr("New Page Name"));
    }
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

Form17::Form17(QWidget *parent)
    : Form16(Purpose::RenamePage, parent) {}
