// SPDX-License-Identifier: MIT
#include "addresses/mailingdate.h"

// Supplies the texts of the mailing date column: a fixed marker or a date, both led by blanks.
const QString NoMailingDate = QStringLiteral("         NONE");

// 5 March 2024 gives eight blanks and 3/5/2024. Only the year is padded, so the year 987 would
// give 0987.
QString MailingDateText(const QDate &date) {
    return QStringLiteral("        %1/%2/%3")
        .arg(date.month())
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}
