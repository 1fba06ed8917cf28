#include "fuzzcheck.h"

#include "addresses/mailingdate.h"
#include "data/cp1252.h"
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
    const QString expiryKey = ExpiryDateSortKey(text);
    FUZZ_CHECK(!expiryKey.contains(QLatin1Char(' ')));
    FUZZ_CHECK(ExpiryDateSortKey(withoutBlanks(text)) == expiryKey);
    const QString mailingKey = MailingDateKey(text);
    FUZZ_CHECK(!mailingKey.contains(QLatin1Char(' ')));
    FUZZ_CHECK(MailingDateKey(withoutBlanks(text)) == mailingKey);
}

// Typed parts without blanks or "/" come back from the text the dialog composes of them.
void checkTypedParts(const QString &month, const QString &day, const QString &year) {
    if (CheckExpiryDate(month, day, year) != ExpiryDateCheck::Dated)
        return;
    const ExpiryDateParts parts = SplitExpiryDate(ExpiryDateText(month, day, year));
    FUZZ_CHECK(parts.month == withoutBlanks(month));
    FUZZ_CHECK(parts.day == withoutBlanks(day));
    FUZZ_CHECK(parts.year == withoutBlanks(year));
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

QString expiryText(const Day &d) {
    return ExpiryDateText(QString::number(d.month), QString::number(d.day),
                          QStringLiteral("%1").arg(d.year % 100, 2, 10, QLatin1Char('0')));
}

// Dated keys sort as their days do, and before the key of no date.
void checkOrder(const Day &a, const Day &b) {
    const int byDay = sign(compareDays(a, b));
    const QString expiryA = ExpiryDateSortKey(expiryText(a));
    FUZZ_CHECK(sign(CompareSortKeys(expiryA, ExpiryDateSortKey(expiryText(b)))) == byDay);
    FUZZ_CHECK(CompareSortKeys(expiryA, ExpiryDateSortKey(NoExpiryDate)) < 0);
    const QString mailingA = MailingDateKey(MailingDateText(QDate(a.year, a.month, a.day)));
    const QString mailingB = MailingDateKey(MailingDateText(QDate(b.year, b.month, b.day)));
    FUZZ_CHECK(sign(CompareSortKeys(mailingA, mailingB)) == byDay);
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
