#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form18;
}
class Form1;
class ListTable;

// The page picker: one row per page, named as the page button names it; a double-click on a
// row goes to that page.
class Form18 : public QDialog {
    Q_OBJECT

public:
    explicit Form18(Form1 *form1);
    ~Form18() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fill();
    void goToChosenPage();

    std::unique_ptr<Ui::Form18> ui;
    Form1 *m_form1;
    ListTable *m_table = nullptr;
};
