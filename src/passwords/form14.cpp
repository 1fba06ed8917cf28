#include "passwords/form14.h"
#include "ui_form14.h"

#include "passwords/passwordtable.h"
#include "ui/dialogwindow.h"
#include "ui/listtable.h"

Form14::Form14(QWidget *parent)
    : QDialog(parent, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form14>()) {
    ui->setupUi(this);
    connect(ui->Command1, &QPushButton::clicked, this, &Form14::sortTable);
    connect(ui->Command2, &QPushButton::clicked, this, &Form14::reject);
    setFixedSize(sizeHint());
}

Form14::~Form14() = default;

void Form14::sortTable() {
    using PasswordTable::SortKey;
    const SortKey key = ui->Option3->isChecked()   ? SortKey::ExpiryDate
                        : ui->Option2->isChecked() ? SortKey::Password
                                                   : SortKey::LoginName;
    if (m_table)
        PasswordTable::Sort(*m_table, key);
    accept();
}

void Form14::setTable(ListTable *table) {
    m_table = table;
}
