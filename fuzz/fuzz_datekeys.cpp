// SPDX-License-Identifier: MIT
#include "fuzzcheck.h"

#include "addresses/mailingdate.h"
#include "data/cp1252.h"
#include "data/datesortkey.h"
#include "data/rowsort.h"
#include "passwords/expirydate.h"

#include <QDate>
#include <QStringList>

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

QString withoutBlanks(QString text) {
    return text.remove(QLatin1Char(' '));
}

// Any stored text: a key holds no blank and blanks take no part in it.
void checkAnyText(const QString &text) {
    for (YearDigits years : {YearDigits::Two, YearDigits::TwoOrFour}) {
        const QString key = DateSortKey(text, years);
        FUZZ_CHECK(!key.contains(QLatin1Char(' ')));
        FUZZ_CHECK(DateSortKey(withoutBlanks(text), years) == key);
    }
}

// Typed parts without blanks or "/" come back from the text the dialog composes of them.
void checkTypedParts(const QString &month, const QString &day, const QString &year) {
    if (CheckExpiryDate(month, day, year) != ExpiryDateCheck::Dated)
        return;
    const ExpiryDateParts parts = SplitExpiryDate(ExpiryDateText(month, day, year));
    FUZZ_CHECK(parts.month == withoutBlanks(month));
    FUZZ_CHECK(parts.day == withoutBlanks(day));
    FUZZ_CHECK(parts.year == withoutBlanks(StoredExpiryYear(year)));
}

struct Day {
    int year; // 1990 ... 2089 for an expiry date
    int month;
    int day;
};

Day dayOf(const uint8_t *bytes) {
    return {1990 + bytes[0] % 100, 1 + bytes[1] % 12, 1 + bytes[2] % 28};
}

int compareDays(const Day &a, const Day &b) {
    if (a.year != b.year)
        return a.year - b.year;
    if (a.month != b.month)
        return a.month - b.month;
    return a.day - b.day;
}

QString twoDigitYear(const Day &d) {
    return QStringLiteral("%1").arg(d.year % 100, 2, 10, QLatin1Char('0'));
}

QString expiryKey(const Day &d) {
    return DateSortKey(
        ExpiryDateText(QString::number(d.month), QString::number(d.day), twoDigitYear(d)),
        YearDigits::Two);
}

// Mail sent on the day; older files hold the year with two digits, which sorts the same.
QString mailingKey(const Day &d) {
    const QString key =
        DateSortKey(MailingDateText(QDate(d.year, d.month, d.day)), YearDigits::TwoOrFour);
    const QString older =
        QStringLiteral("        %1/%2/%3").arg(d.month).arg(d.day).arg(twoDigitYear(d));
    FUZZ_CHECK(DateSortKey(older, YearDigits::TwoOrFour) == key);
    return key;
}

// Dated keys sort as their days do, and before the key of no date.
void checkOrder(const Day &a, const Day &b) {
    const int byDay = sign(compareDays(a, b));
    FUZZ_CHECK(sign(CompareSortKeys(expiryKey(a), expiryKey(b))) == byDay);
    FUZZ_CHECK(CompareSortKeys(expiryKey(a), DateSortKey(NoExpiryDate, YearDigits::Two)) < 0);
    FUZZ_CHECK(sign(CompareSortKeys(mailingKey(a), mailingKey(b))) == byDay);
    FUZZ_CHECK(CompareSortKeys(mailingKey(a), DateSortKey(NoMailingDate, YearDigits::TwoOrFour)) <
               0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = Cp1252::decode(inputBytes(data, size));
    checkAnyText(text);
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() >= 3)
        checkTypedParts(parts.at(0), parts.at(1), parts.at(2));
    if (size >= 6)
        checkOrder(dayOf(data), dayOf(data + 3));
    return 0;
}
