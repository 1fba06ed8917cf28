// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The expiry date of a password: typed as month, day and a two-character or four-digit year, kept
// as display text ("      3/15/98") that the password book shows, stores and sorts by.

// The text of a row without an expiry date; the Add dialog writes it padded to the field's width.
inline const QString NoExpiryDate = QStringLiteral("       NONE");
inline const QString NoExpiryDatePadded = QStringLiteral("       NONE              ");

enum class ExpiryDateCheck { NoDate, Dated, InvalidDate, InvalidYear };

// Checks the three typed texts as they stand: all empty is no date; otherwise none may be empty,
// the month and day must read as numbers no greater than 12 and 31 (their integer parts), and
// the year must be exactly two characters, or four digits.
ExpiryDateCheck CheckExpiryDate(const QString &month, const QString &day, const QString &year);

// The two characters a typed year is kept as: a four-digit year gives its last two digits.
QString StoredExpiryYear(const QString &year);

// Six blanks, then month, day and the stored year, month and day as typed, joined by "/".
QString ExpiryDateText(const QString &month, const QString &day, const QString &year);

struct ExpiryDateParts {
    QString month;
    QString day;
    QString year;
};

// The parts of an expiry-date text split at its first two "/", every blank removed; the no-date
// text gives three empty parts, and a text with fewer "/" fills the parts as far as it goes.
ExpiryDateParts SplitExpiryDate(const QString &text);
