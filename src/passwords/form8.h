// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Form8;
}
class QLineEdit;
class QPushButton;

// "Edit Password": shows the row given to setEntry() and, after OK, gives it as edited through
// entry().
class Form8 : public QDialog {
    Q_OBJECT

public:
    explicit Form8(QWidget *parent = nullptr);
    ~Form8() override;

    // The row as the table holds it.
    void setEntry(const PasswordRecord &entry) { m_entry = entry; }
    PasswordRecord entry() const { return m_entry; }
    // Whether the password box shows the password.
    void setPasswordShown(bool shown) { m_passwordShown = shown; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void activate();
    void acceptEdit();

    std::unique_ptr<Ui::Form8> ui;
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLineEdit *m_passwordBox = nullptr;
    QLineEdit *m_monthBox = nullptr;
    QLineEdit *m_dayBox = nullptr;
    QLineEdit *m_yearBox = nullptr;
    QLineEdit *m_loginBox = nullptr;
    PasswordRecord m_entry;
    bool m_passwordShown = false;
};
