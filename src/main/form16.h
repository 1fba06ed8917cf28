#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form16;
}

// Asks for the name of a page to add; OK hands the name on and the dialog stays until
// the page has been added.
class Form16 : public QDialog {
    Q_OBJECT

public:
    explicit Form16(QWidget *parent);
    ~Form16() override;

signals:
    void nameChosen(const QString &typedName);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::Form16> ui;
};
