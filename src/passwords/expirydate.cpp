#include "passwords/expirydate.h"

#include "data/textutil.h"

#include <cmath>

namespace {

QString withoutBlanks(QString text) {
    return text.remove(QLatin1Char(' '));
}

// The integer part (rounded down) of a text that reads as a number.
bool readWholeNumber(const QString &text, double &value) {
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = std::floor(number);
    return true;
}

QString twoCharacters(const QString &part) {
    return part.size() == 1 ? QLatin1Char('0') + part : part;
}

QString yearInCenturyOrder(const QString &year) {
    if (year.startsWith(QLatin1Char('0')) || year.startsWith(QLatin1Char('1')))
        return QLatin1Char('1') + year;
    if (year.startsWith(QLatin1Char('9')))
        return QLatin1Char('0') + year;
    return year;
}

} // namespace

ExpiryDateCheck CheckExpiryDate(const QString &month, const QString &day, const QString &year) {
    const int empty = int(month.isEmpty()) + int(day.isEmpty()) + int(year.isEmpty());
    if (empty == 3)
        return ExpiryDateCheck::NoDate;
    if (empty > 0)
        return ExpiryDateCheck::InvalidDate;
    double monthNumber = 0;
    double dayNumber = 0;
    if (!readWholeNumber(month, monthNumber) || !readWholeNumber(day, dayNumber) ||
        dayNumber > 31 || monthNumber > 12)
        return ExpiryDateCheck::InvalidDate;
    if (year.size() != 2)
        return ExpiryDateCheck::InvalidYear;
    return ExpiryDateCheck::Dated;
}

QString ExpiryDateText(const QString &month, const QString &day, const QString &year) {
    return QStringLiteral("      %1/%2/%3").arg(month, day, year);
}

ExpiryDateParts SplitExpiryDate(const QString &text) {
    if (TrimTrailingBlanks(text) == NoExpiryDate)
        return {};
    const qsizetype first = text.indexOf(QLatin1Char('/'));
    if (first < 0)
        return {withoutBlanks(text), {}, {}};
    const qsizetype second = text.indexOf(QLatin1Char('/'), first + 1);
    if (second < 0)
        return {withoutBlanks(text.left(first)), withoutBlanks(text.mid(first + 1)), {}};
    return {withoutBlanks(text.left(first)), withoutBlanks(text.mid(first + 1, second - first - 1)),
            withoutBlanks(text.mid(second + 1))};
}

QString ExpiryDateSortKey(const QString &text) {
    const qsizetype first = text.indexOf(QLatin1Char('/'));
    const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char('/'), first + 1);
    const QString month = first < 0 ? QString() : twoCharacters(withoutBlanks(text.left(first)));
    const QString day = second < 0
                            ? QString()
                            : twoCharacters(withoutBlanks(text.mid(first + 1, second - first - 1)));
    const QString year = withoutBlanks(second < 0 ? text : text.mid(second + 1));
    return yearInCenturyOrder(year) + month + day;
}
