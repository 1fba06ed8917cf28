// SPDX-License-Identifier: MIT
#pragma once

#include "passwords/passwordtable.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Form14;
}
class QPushButton;
class QRadioButton;

// "Sort Passwords": after OK, key() tells by what the password book is to be sorted: login
// name, password or expiry date. Kept for the run, so the option last chosen stays chosen.
class Form14 : public QDialog {
    Q_OBJECT

public:
    explicit Form14(QWidget *parent = nullptr);
    ~Form14() override;

    PasswordTable::SortKey key() const;

private:
    std::unique_ptr<Ui::Form14> ui;
    // The controls by their part in the window, named once after setupUi().
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QRadioButton *m_byPasswordOption = nullptr;
    QRadioButton *m_byExpiryOption = nullptr;
};
