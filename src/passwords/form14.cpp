#include "passwords/form14.h"
#include "ui_form14.h"

#include "passwords/passwordtable.h"
#include "ui/dialogwindow.h"

Form14::Form14(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form14>()) {
    ui->setupUi(this);
    connect(ui->Command1, &QPushButton::clicked, this, &Form14::accept);
    connect(ui->Command2, &QPushButton::clicked, this, &Form14::reject);
    setFixedSize(sizeHint());
}

Form14::~Form14() = default;

PasswordTable::SortKey Form14::key() const {
    using PasswordTable::SortKey;
    return ui->Option3->isChecked()   ? SortKey::ExpiryDate
           : ui->Option2->isChecked() ? SortKey::Password
                                      : SortKey::LoginName;
}
