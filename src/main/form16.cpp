// SPDX-License-Identifier: MIT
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
    m_okButton = ui->Command1;
    m_cancelButton = ui->Command2;
    m_questionLabel = ui->Label1;
    m_nameLabel = ui->Label2;
    m_nameBox = ui->Text1;
    if (purpose == Purpose::RenamePage) {
        setObjectName(QStringLiteral("Form17"));
        setWindowTitle(tr("Rename Page"));
        m_questionLabel->setText(tr("Please enter the new name of the page."));
        m_nameLabel->setText(tr("New Page Name"));
    }
    connect(m_okButton, &QPushButton::clicked, this, [this] {
        if (TextCanBeStored(this, {m_nameBox}))
            emit nameChosen(m_nameBox->text());
    });
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

Form16::~Form16() = default;

void Form16::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    m_nameBox->clear();
    m_nameBox->setFocus();
}

Form17::Form17(QWidget *parent)
    : Form16(Purpose::RenamePage, parent) {}
