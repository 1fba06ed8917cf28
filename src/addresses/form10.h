#pragma once

#include "ui/listtable.h"

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class Form10;
}

// "Add New E-Mail Address": appends a name and an address as the new last row of the Email
// Addresses window's table.
class Form10 : public QDialog {
    Q_OBJECT

public:
    explicit Form10(QWidget *parent = nullptr);
    ~Form10() override;

    // The table that OK adds to; set by the window before each showing.
    void setAddressTable(ListTable *table) { m_table = table; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addNow();

    std::unique_ptr<Ui::Form10> ui;
    QPointer<ListTable> m_table;
};
