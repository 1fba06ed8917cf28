#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form16;
}
class Form1;

// Asks for the name of a page to add; its OK appends the page to the main window's pages.
class Form16 : public QDialog {
    Q_OBJECT

public:
    explicit Form16(Form1 *form1);
    ~Form16() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createPage();

    std::unique_ptr<Ui::Form16> ui;
    Form1 *m_form1;
};
