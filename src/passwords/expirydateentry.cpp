// SPDX-License-Identifier: MIT
#include "passwords/expirydateentry.h"

#include "passwords/expirydate.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QLineEdit>

// Turns the result of CheckExpiryDate() into either a text for the caller or a message to the
// user. The boxes are read as typed and are not changed, and text is written only on the two paths
// that return true, so after a failure the caller still has its old value.
bool TakeExpiryDate(QWidget *dialog, const QLineEdit *month, const QLineEdit *day,
                    const QLineEdit *year, const QString &noDateText, QString &text) {
    switch (CheckExpiryDate(month->text(), day->text(), year->text())) {
    case ExpiryDateCheck::NoDate:
        // The caller decides how a missing date is written, for instance padded or not.
        text = noDateText;
        return true;
    case ExpiryDateCheck::Dated:
        text = ExpiryDateText(month->text(), day->text(), year->text());
        return true;
    case ExpiryDateCheck::InvalidDate:
        Messages::exclamation(
            dialog, QCoreApplication::translate("ExpiryDateEntry", "Invalid Date"),
            QCoreApplication::translate("ExpiryDateEntry", "You have inserted an invalid date."));
        return false;
    case ExpiryDateCheck::InvalidYear:
        Messages::exclamation(
            dialog, QCoreApplication::translate("ExpiryDateEntry", "Invalid Year"),
            QCoreApplication::translate("ExpiryDateEntry",
                                        "Please insert 2 numbers for the year, e.g. \"97\" "
                                        "represents year 1997 and \"02\" represents the "
                                        "year 2002."));
        return false;
    }
    // Reached only by a value outside the four cases; it counts as a refusal.
    return false;
}
