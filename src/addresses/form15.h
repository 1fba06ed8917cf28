#pragma once

#include "ui/listtable.h"

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class Form15;
}

// "Sort Addresses": reorders the Email Addresses window's table by name or by mailing date.
// The option chosen last stays chosen for the rest of the run.
class Form15 : public QDialog {
    Q_OBJECT

public:
    explicit Form15(QWidget *parent = nullptr);
    ~Form15() override;

    // The table that OK sorts; set by the window before each showing.
    void setAddressTable(ListTable *table) { m_table = table; }

private:
    void sortNow();

    std::unique_ptr<Ui::Form15> ui;
    QPointer<ListTable> m_table;
};
