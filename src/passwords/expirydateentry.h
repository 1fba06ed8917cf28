// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The date check of the password dialogs on their month, day and year boxes. When the entry
// cannot be taken it shows "Invalid Date" or "Invalid Year" over the dialog and returns false,
// every box keeping its text. Otherwise text becomes the expiry-date text, or noDateText when
// all three boxes are empty.
bool TakeExpiryDate(QWidget *dialog, const QLineEdit *month, const QLineEdit *day,
                    const QLineEdit *year, const QString &noDateText, QString &text);
