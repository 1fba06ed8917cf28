#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class Form7;
}
class ListTable;

// "Add New Password": appends a new row to the password book's table. Starts empty at every
// showing.
class Form7 : public QDialog {
    Q_OBJECT

public:
    explicit Form7(QWidget *parent = nullptr);
    ~Form7() override;

    // The table that OK appends its row to.
    void setTable(ListTable *table);
    // Whether the password box starts showing what is typed.
    void setPasswordShown(bool shown);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void activate();
    void addPassword();

    std::unique_ptr<Ui::Form7> ui;
    QPointer<ListTable> m_table;
};
