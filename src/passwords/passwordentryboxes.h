// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

// The controls of a dialog that takes one row of the password book (Add New Password, Edit
// Password), named by their part once after setupUi(), and the checks a row passes on OK.
struct PasswordEntryBoxes {
    PasswordEntryBoxes() = default;
    template <typename Ui>
    explicit PasswordEntryBoxes(const Ui &ui)
        : okButton(ui.Command1)
        , cancelButton(ui.Command2)
        , passwordBox(ui.Text1)
        , monthBox(ui.Text3)
        , dayBox(ui.Text4)
        , yearBox(ui.Text5)
        , loginBox(ui.Text6) {}

    void clear() const;
    void show(const PasswordRecord &entry) const;
    // The row as typed, its expiry date noDateText when none is typed. When the row cannot be
    // taken, says why over the dialog (`incomplete` for a missing password) and gives false.
    bool take(QWidget *dialog, const QString &noDateText, const QString &incomplete,
              PasswordRecord &entry) const;

    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QLineEdit *passwordBox = nullptr;
    QLineEdit *monthBox = nullptr;
    QLineEdit *dayBox = nullptr;
    QLineEdit *yearBox = nullptr;
    QLineEdit *loginBox = nullptr;
};
