// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Form7;
}
class QLineEdit;
class QPushButton;

// "Add New Password": after OK, entry() is the new row of the password book. Starts empty at
// every showing.
class Form7 : public QDialog {
    Q_OBJECT

public:
    explicit Form7(QWidget *parent = nullptr);
    ~Form7() override;

    PasswordRecord entry() const { return m_entry; }
    // Whether the password box starts showing what is typed.
    void setPasswordShown(bool shown);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void activate();
    void addPassword();

    std::unique_ptr<Ui::Form7> ui;
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLineEdit *m_passwordBox = nullptr;
    QLineEdit *m_monthBox = nullptr;
    QLineEdit *m_dayBox = nullptr;
    QLineEdit *m_yearBox = nullptr;
    QLineEdit *m_loginBox = nullptr;
    PasswordRecord m_entry;
};
