#pragma once

#include <QDate>
#include <QString>

// The mailing date of a row added or edited and not mailed to since.
extern const QString NoMailingDate;

// The mailing date given to a row when mail is sent to it: eight blanks, then the date as
// month/day/four-digit year without leading zeros, the same in every locale.
QString MailingDateText(const QDate &date);

// The key by which the mailing-date sort orders a row: the year part (prefixed so that two-digit
// years 90 to 99 come before 00 to 19), then the first and second parts brought to two
// characters. Blanks take no part in it; a text without "/" is its own key, blanks removed.
QString MailingDateKey(const QString &mailingDate);
