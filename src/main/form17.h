#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form17;
}

// Asks for a new name of the current page; OK hands the name on and the dialog stays until
// the page has been renamed.
class Form17 : public QDialog {
    Q_OBJECT

public:
    explicit Form17(QWidget *parent);
    ~Form17() override;

signals:
    void nameChosen(const QString &typedName);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::Form17> ui;
};
