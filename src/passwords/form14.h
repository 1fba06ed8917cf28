#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class Form14;
}
class ListTable;

// "Sort Passwords": orders the password book's table by login name, password or expiry date.
// Kept for the run, so the option last chosen stays chosen.
class Form14 : public QDialog {
    Q_OBJECT

public:
    explicit Form14(QWidget *parent = nullptr);
    ~Form14() override;

    // The table that OK sorts.
    void setTable(ListTable *table);

private:
    void sortTable();

    std::unique_ptr<Ui::Form14> ui;
    QPointer<ListTable> m_table;
};
