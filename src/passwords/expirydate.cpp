// SPDX-License-Identifier: MIT
#include "passwords/expirydate.h"

#include "data/textutil.h"

#include <algorithm>
#include <cmath>

namespace {

// The integer part (rounded down) of a text that reads as a number.
bool readWholeNumber(const QString &text, double &value) {
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = std::floor(number);
    return true;
}

// Compares with '0' to '9' because QChar::isDigit() would let digits of other scripts through.
bool isFourDigitYear(const QString &year) {
    return year.size() == 4 && std::all_of(year.cbegin(), year.cend(), [](QChar c) {
               return c >= QLatin1Char('0') && c <= QLatin1Char('9');
           });
}

} // namespace

ExpiryDateCheck CheckExpiryDate(const QString &month, const QString &day, const QString &year) {
    // Counts the empty boxes: three mean no date was wanted, one or two mean it was left
    // incomplete.
    const int empty = int(month.isEmpty()) + int(day.isEmpty()) + int(year.isEmpty());
    if (empty == 3)
        return ExpiryDateCheck::NoDate;
    if (empty > 0)
        return ExpiryDateCheck::InvalidDate;
    double monthNumber = 0;
    double dayNumber = 0;
    // Because of the rounding down, "12.9" passes as month 12 while "13" fails. The year is looked
    // at last, so a wrong month or day is reported first.
    if (!readWholeNumber(month, monthNumber) || !readWholeNumber(day, dayNumber) ||
        dayNumber > 31 || monthNumber > 12)
        return ExpiryDateCheck::InvalidDate;
    if (year.size() != 2 && !isFourDigitYear(year))
        return ExpiryDateCheck::InvalidYear;
    return ExpiryDateCheck::Dated;
}

QString StoredExpiryYear(const QString &year) {
    return isFourDigitYear(year) ? year.right(2) : year;
}

QString ExpiryDateText(const QString &month, const QString &day, const QString &year) {
    // Month "3", day "15" and year "1998" give "      3/15/98". Passing the three texts in one
    // arg() call keeps a "%" typed in one from being taken as a place marker.
    return QStringLiteral("      %1/%2/%3").arg(month, day, StoredExpiryYear(year));
}

ExpiryDateParts SplitExpiryDate(const QString &text) {
    // The leading blanks count in this comparison; a bare "NONE" would end up as the month.
    if (TrimTrailingBlanks(text) == NoExpiryDate)
        return {};
    const qsizetype first = text.indexOf(QLatin1Char('/'));
    if (first < 0)
        return {WithoutBlanks(text), {}, {}};
    const qsizetype second = text.indexOf(QLatin1Char('/'), first + 1);
    if (second < 0)
        return {WithoutBlanks(text.left(first)), WithoutBlanks(text.mid(first + 1)), {}};
    // In "      3/15/98" the slashes are at 7 and 10, so the day is the 10 - 7 - 1 = 2 characters
    // from position 8. A third slash would stay in the year.
    return {WithoutBlanks(text.left(first)), WithoutBlanks(text.mid(first + 1, second - first - 1)),
            WithoutBlanks(text.mid(second + 1))};
}
