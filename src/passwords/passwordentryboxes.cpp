// SPDX-License-Identifier: MIT
#include "passwords/passwordentryboxes.h"

#include "data/textutil.h"
#include "passwords/expirydate.h"
#include "passwords/expirydateentry.h"
#include "ui/messages.h"
#include "ui/storabletext.h"

#include <QCoreApplication>
#include <QLineEdit>

// Moves one password row between a dialog's boxes and a PasswordRecord. show() drops trailing
// blanks and turns EmptyMarker into an empty login box; take() checks the boxes and turns an empty
// login back into the marker.
void PasswordEntryBoxes::clear() const {
    for (QLineEdit *box : {passwordBox, monthBox, dayBox, yearBox, loginBox})
        box->clear();
}

void PasswordEntryBoxes::show(const PasswordRecord &entry) const {
    const QString login = TrimTrailingBlanks(entry.LoginName);
    // Compared after trimming, so that blanks after the marker do not hide it.
    loginBox->setText(login == EmptyMarker ? QString() : login);
    passwordBox->setText(TrimTrailingBlanks(entry.Password));
    const ExpiryDateParts date = SplitExpiryDate(entry.ExpiryDate);
    monthBox->setText(date.month);
    dayBox->setText(date.day);
    yearBox->setText(date.year);
}

bool PasswordEntryBoxes::take(QWidget *dialog, const QString &noDateText, const QString &incomplete,
                              PasswordRecord &entry) const {
    QString expiryDate;
    if (!TakeExpiryDate(dialog, monthBox, dayBox, yearBox, noDateText, expiryDate))
        return false;
    // Only the password is required, and one made of blanks alone passes, as the text is not
    // trimmed.
    if (passwordBox->text().isEmpty()) {
        Messages::exclamation(dialog,
                              QCoreApplication::translate("PasswordEntryBoxes", "Incomplete Entry"),
                              incomplete);
        passwordBox->setFocus();
        return false;
    }
    if (!TextCanBeStored(dialog, {loginBox, passwordBox, monthBox, dayBox, yearBox}))
        return false;
    const QString login = loginBox->text();
    // Assigned only after the last check, so a refused row leaves the caller's record as it was.
    entry = {login.isEmpty() ? EmptyMarker : login, passwordBox->text(), expiryDate};
    return true;
}
