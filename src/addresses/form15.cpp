#include "addresses/form15.h"
#include "ui_form15.h"

#include "addresses/addresstable.h"
#include "ui/dialogwindow.h"
#include "ui/listtable.h"

Form15::Form15(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form15>()) {
    ui->setupUi(this);
    connect(ui->Command1, &QPushButton::clicked, this, &Form15::accept);
    connect(ui->Command2, &QPushButton::clicked, this, &Form15::reject);
    setMinimumWidth(260);
    setFixedSize(sizeHint().expandedTo(minimumSize()));
}

Form15::~Form15() = default;

std::optional<AddressSortKey> Form15::key() const {
    if (ui->Option1->isChecked())
        return AddressSortKey::Name;
    if (ui->Option2->isChecked())
        return AddressSortKey::MailingDate;
    return std::nullopt;
}
