#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form17;
}
class Form1;

// Asks for a new name of the current page; its OK renames the page.
class Form17 : public QDialog {
    Q_OBJECT

public:
    explicit Form17(Form1 *form1);
    ~Form17() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void renamePage();

    std::unique_ptr<Ui::Form17> ui;
    Form1 *m_form1;
};
