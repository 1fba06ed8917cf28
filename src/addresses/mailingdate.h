// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QString>

// The mailing date of a row added or edited and not mailed to since.
extern const QString NoMailingDate;

// The mailing date given to a row when mail is sent to it: eight blanks, then the date as
// month/day/four-digit year without leading zeros, the same in every locale.
QString MailingDateText(const QDate &date);
