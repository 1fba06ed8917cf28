// SPDX-License-Identifier: MIT
#include "passwords/expirydate.h"

#include <QTest>

// Checks how SplitExpiryDate cuts a stored expiry text into month, day and year for editing. Each
// data row holds one text and the three parts expected from it, and a single test function
// compares them. The parts stay text throughout, so nothing here requires them to form a real
// date.
class TestExpiryDate : public QObject {
    Q_OBJECT

private slots:
    void splitsTheTextForEditing_data();
    void splitsTheTextForEditing();
};

void TestExpiryDate::splitsTheTextForEditing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("year");
    QTest::newRow("as written, padded") << "      3/15/98            "
                                        << "3"
                                        << "15"
                                        << "98";
    // The leading zero must survive, which shows that the month is not turned into a number on the
    // way.
    QTest::newRow("month with its zero") << "      03/15/98"
                                         << "03"
                                         << "15"
                                         << "98";
    // Blanks go from inside the parts as well as from the ends, so " 1 2" becomes "12".
    QTest::newRow("inner blanks removed") << " 1 2/ 3 1/ 9 9 "
                                          << "12"
                                          << "31"
                                          << "99";
    // Seven blanks and NONE mean no date, with or without the padding to 25 characters, and all
    // three parts are empty.
    QTest::newRow("no date, stored") << "       NONE              "
                                     << ""
                                     << ""
                                     << "";
    QTest::newRow("no date, from the dialog") << "       NONE"
                                              << ""
                                              << ""
                                              << "";
    // Without the seven blanks it is ordinary text with no slash, so all of it lands in the month.
    QTest::newRow("NONE without its blanks is no no-date text") << "NONE"
                                                                << "NONE"
                                                                << ""
                                                                << "";
    QTest::newRow("one slash") << "      3/15  "
                               << "3"
                               << "15"
                               << "";
    QTest::newRow("no slash") << "   12  "
                              << "12"
                              << ""
                              << "";
    QTest::newRow("blank") << QString(25, ' ') << ""
                           << ""
                           << "";
    // Only the first two slashes separate; the rest is kept whole as the year.
    QTest::newRow("third slash stays in the year") << "1/2/3/4"
                                                   << "1"
                                                   << "2"
                                                   << "3/4";
}

void TestExpiryDate::splitsTheTextForEditing() {
    QFETCH(QString, text);
    const ExpiryDateParts parts = SplitExpiryDate(text);
    QTEST(parts.month, "month");
    QTEST(parts.day, "day");
    QTEST(parts.year, "year");
}

// Splitting works on text alone, so no application object is created.
QTEST_APPLESS_MAIN(TestExpiryDate)
#include "test_expirydate.moc"
