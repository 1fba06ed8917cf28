// SPDX-License-Identifier: MIT
#include "data/datesortkey.h"

#include "data/textutil.h"

#include <algorithm>

namespace {

// Builds date keys that sort correctly as plain strings. DateSortKey() cuts the text at its
// slashes, pads month and day, and puts the year's key in front; a four-digit year inside the span
// below is cut to two digits and then treated as a typed one.
constexpr int FirstYearOfSpan = 1990;
constexpr int LastYearOfSpan = 2089;

QString twoCharacters(const QString &part) {
    return part.size() == 1 ? QLatin1Char('0') + part : part;
}

QString twoCharacterYear(const QString &year) {
    // Strings compare from the left, so the extra "1" puts 00 to 19 after the "09" keys of the
    // nineties and before "20".
    if (year.startsWith(QLatin1Char('0')) || year.startsWith(QLatin1Char('1')))
        return QLatin1Char('1') + year;
    if (year.startsWith(QLatin1Char('9')))
        return QLatin1Char('0') + year;
    return year;
}

bool isFourDigitYear(const QString &year) {
    return year.size() == 4 && std::all_of(year.cbegin(), year.cend(), [](QChar c) {
               return c >= QLatin1Char('0') && c <= QLatin1Char('9');
           });
}

// Two-character year keys begin with "09", "1" or "2" to "8"; "00" sorts before all of them
// and "9" after all of them.
QString fourDigitYear(const QString &year) {
    const int value = year.toInt();
    // 1989 becomes "001989", below "090" for 1990; 2090 becomes "92090", above "89" for 2089.
    if (value < FirstYearOfSpan)
        return QStringLiteral("00") + year;
    if (value > LastYearOfSpan)
        return QLatin1Char('9') + year;
    return twoCharacterYear(year.right(2));
}

QString yearKey(const QString &year, YearDigits years) {
    if (years == YearDigits::TwoOrFour && isFourDigitYear(year))
        return fourDigitYear(year);
    return twoCharacterYear(year);
}

} // namespace

QString DateSortKey(const QString &text, YearDigits years) {
    const qsizetype first = text.indexOf(QLatin1Char('/'));
    const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char('/'), first + 1);
    const QString month = first < 0 ? QString() : twoCharacters(WithoutBlanks(text.left(first)));
    const QString day = second < 0
                            ? QString()
                            : twoCharacters(WithoutBlanks(text.mid(first + 1, second - first - 1)));
    const QString year = WithoutBlanks(second < 0 ? text : text.mid(second + 1));
    // "3/7/97" gives "097" + "03" + "07", so "0970307".
    return yearKey(year, years) + month + day;
}
