// SPDX-License-Identifier: MIT
#include "data/datesortkey.h"
#include "data/rowsort.h"

#include <QTest>

// Tests the text keys by which dates of the form month/day/year are sorted. The first table fixes
// the key itself under both year rules, YearDigits::Two and YearDigits::TwoOrFour. The second
// takes pairs of dates, builds their keys under TwoOrFour and passes them to CompareSortKeys, so
// it tests that the keys and the comparison together give the order in time. A change to the form
// of a key has to satisfy both tables.
class TestDateSortKey : public QObject {
    Q_OBJECT

private slots:
    void keyOfEachYearRule_data();
    void keyOfEachYearRule();
    void mailingDatesSortInDateOrder_data();
    void mailingDatesSortInDateOrder();
};

// Each row gives the key with two-character years (the expiry date) and with four-digit years
// read as well (the mailing date); where the two agree the rule is the same for both books.
void TestDateSortKey::keyOfEachYearRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("twoDigitKey");
    QTest::addColumn<QString>("fourDigitKey");
    // For texts whose key does not depend on the year rule; it enters the same key in both
    // columns.
    auto same = [](const char *name, const QString &text, const QString &key) {
        QTest::newRow(name) << text << key << key;
    };
    // A key is the year, then month and day padded to two characters. A year beginning with 9 gets
    // a 0 in front, so 97 becomes "097" and sorts before the years from 00 on.
    same("97, month and day padded", "      3/15/97", "0970315");
    // A year beginning with 0 or 1 gets a 1 in front: 02 becomes "102", after "097" and before a
    // plain "25".
    same("02 goes after the nineties", "      11/5/02", "1021105");
    same("25 stays", "      1/1/25", "250101");
    same("19 is in the 2000s", "      12/31/19", "1191231");
    same("month 05 as 5", "      05/1/98", "0980501");
    same("stored with its padding", "      3/15/97            ", "0970315");
    same("no expiry date from the file", "       NONE              ", "NONE");
    same("no expiry date from the dialog", "       NONE", "NONE");
    same("no mailing date", "         NONE", "NONE");
    same("two-letter year", "      1/1/ab", "ab0101");
    // Blanks go from inside the parts too, so "0 3" is the year 03 and gives "103".
    same("blanks inside the parts", " 1 / 2 / 0 3 ", "1030102");
    same("empty month and day parts", "//98", "098");
    same("empty parts", "//", "");
    // With one slash the year is the whole "3/15", and the month 3 follows as "03".
    same("one slash: the whole text is the year", "3/15", "3/1503");
    // The first two slashes split the text and the rest is the year: "3/4", then "01" and "02".
    same("more slashes stay in the year", "1/2/3/4", "3/40102");
    same("parts that are no number", "ab/c/xyz", "xyzab0c");
    same("long parts are kept", "123/4567/99", "0991234567");
    same("four characters, not all digits", "1/1/20a6", "20a60101");
    // The first digit decides here as well: 12345 begins with 1 and gets a 1 in front.
    same("five digits", "1/1/12345", "1123450101");
    same("empty", "", "");
    same("blanks only", QString(25, ' '), "");
    // Under TwoOrFour 2026 is cut to 26, so the date sorts among those stored with two digits.
    QTest::newRow("written by a send") << "        12/22/2026"
                                       << "20261222"
                                       << "261222";
    QTest::newRow("written by a send, padded")
        << QString("        1/5/2026").leftJustified(25) << "20260105"
        << "260105";
    // The two literals join to "119980105". Under Two the year 1998 is taken whole and gets the 1
    // of a year beginning with 1; under TwoOrFour it becomes 98 and then "098".
    QTest::newRow("1998 as 98") << "1/5/1998"
                                << "1199801"
                                   "05"
                                << "0980105";
    QTest::newRow("first year of the span") << "1/1/1990"
                                            << "1199001"
                                               "01"
                                            << "0900101";
    QTest::newRow("last year of the span") << "12/31/2089"
                                           << "20891231"
                                           << "891231";
    // Years from 1990 to 2089 have a two-digit form. An earlier one keeps its four digits behind
    // "00", which puts it before "090", the key of 1990.
    QTest::newRow("before the span") << "12/31/1989"
                                     << "1198912"
                                        "31"
                                     << "0019891231";
    // A later year keeps its four digits behind a 9, which puts it after "89", the key of 2089,
    // and still before the N of NONE.
    QTest::newRow("after the span") << "1/1/2090"
                                    << "20900101"
                                    << "920900101";
}

void TestDateSortKey::keyOfEachYearRule() {
    QFETCH(QString, text);
    // QTEST compares with the named column of the current row.
    QTEST(DateSortKey(text, YearDigits::Two), "twoDigitKey");
    QTEST(DateSortKey(text, YearDigits::TwoOrFour), "fourDigitKey");
}

void TestDateSortKey::mailingDatesSortInDateOrder_data() {
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("later");
    QTest::newRow("97 before 98") << "12/21/97"
                                  << "1/5/98";
    QTest::newRow("98 before 01") << "1/5/98"
                                  << "3/2/01";
    QTest::newRow("99 before 00") << "12/31/99"
                                  << "1/1/00";
    // The keys are "1191231" and "200101"; the 1 in front of 19 keeps it below the plain 20.
    QTest::newRow("19 before 20") << "12/31/19"
                                  << "1/1/20";
    QTest::newRow("month before day") << "2/1/05"
                                      << "10/1/05";
    QTest::newRow("day within month") << "10/2/05"
                                      << "10/12/05";
    QTest::newRow("1998 before 2026") << "12/31/1998"
                                      << "1/1/2026";
    QTest::newRow("within 2026") << "        9/30/2026"
                                 << "        10/1/2026";
    QTest::newRow("across years of four digits") << "        12/22/2026"
                                                 << "        1/3/2027";
    // 25 and 2026 give "250601" and "261222", so both ways of writing a year sort together.
    QTest::newRow("two digits before four") << "6/1/25"
                                            << "        12/22/2026";
    QTest::newRow("four digits before two") << "        12/22/2026"
                                            << "1/3/27";
    QTest::newRow("98 before 1999") << "12/31/98"
                                    << "1/1/1999";
    QTest::newRow("1999 before 00") << "12/31/1999"
                                    << "1/1/00";
    // A two-digit 90 means 1990: "0019891231" comes before "0900101".
    QTest::newRow("1989 before 90") << "12/31/1989"
                                    << "1/1/90";
    // A two-digit 89 means 2089: "891231" comes before "920900101".
    QTest::newRow("89 before 2090") << "12/31/89"
                                    << "1/1/2090";
    QTest::newRow("any date before NONE") << "        12/22/2026"
                                          << "         NONE";
    QTest::newRow("a date after the span before NONE") << "1/1/2090"
                                                       << "         NONE";
    QTest::newRow("two-digit date before NONE") << "12/21/97"
                                                << "         NONE";
    QTest::newRow("blank before any date") << ""
                                           << "1/1/1900";
}

void TestDateSortKey::mailingDatesSortInDateOrder() {
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    const QString earlierKey = DateSortKey(earlier, YearDigits::TwoOrFour);
    const QString laterKey = DateSortKey(later, YearDigits::TwoOrFour);
    // Checked in both directions, since a comparison that gave the same sign whichever key came
    // first would pass one check alone.
    QVERIFY(CompareSortKeys(earlierKey, laterKey) < 0);
    QVERIFY(CompareSortKeys(laterKey, earlierKey) > 0);
}

QTEST_APPLESS_MAIN(TestDateSortKey)
#include "test_datesortkey.moc"
