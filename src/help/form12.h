// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form12;
}
class QLabel;

// The About box: the program's icon, name, version and a line about it, in a borderless box
// that a click anywhere on it closes.
class Form12 : public QDialog {
    Q_OBJECT

public:
    explicit Form12(QWidget *parent = nullptr);
    ~Form12() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::Form12> ui;
    // The controls by their part in the window, named once after setupUi().
    QLabel *m_picture = nullptr;
};
