#include "passwords/expirydate.h"

#include <QTest>

class TestExpiryDate : public QObject {
    Q_OBJECT

private slots:
    void splitsTheTextForEditing_data();
    void splitsTheTextForEditing();
    void sortKey_data();
    void sortKey();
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
    QTest::newRow("month with its zero") << "      03/15/98"
                                         << "03"
                                         << "15"
                                         << "98";
    QTest::newRow("inner blanks removed") << " 1 2/ 3 1/ 9 9 "
                                          << "12"
                                          << "31"
                                          << "99";
    QTest::newRow("no date, stored") << "       NONE              "
                                     << ""
                                     << ""
                                     << "";
    QTest::newRow("no date, from the dialog") << "       NONE"
                                              << ""
                                              << ""
                                              << "";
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

void TestExpiryDate::sortKey_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("97, month and day padded") << "      3/15/97"
                                              << "0970315";
    QTest::newRow("02 goes after the nineties") << "      11/5/02"
                                                << "1021105";
    QTest::newRow("25 stays") << "      1/1/25"
                              << "250101";
    QTest::newRow("19 is in the 2000s") << "      12/31/19"
                                        << "1191231";
    QTest::newRow("month 05 as 5") << "      05/1/98"
                                   << "0980501";
    QTest::newRow("stored with its padding") << "      3/15/97            "
                                             << "0970315";
    QTest::newRow("no date from the file") << "       NONE              "
                                           << "NONE";
    QTest::newRow("no date from the dialog") << "       NONE"
                                             << "NONE";
    QTest::newRow("two-letter year") << "      1/1/ab"
                                     << "ab0101";
    QTest::newRow("empty month and day parts") << "//98"
                                               << "098";
    QTest::newRow("one slash: the whole text is the year") << "3/15"
                                                           << "3/1503";
    QTest::newRow("empty") << ""
                           << "";
}

void TestExpiryDate::sortKey() {
    QFETCH(QString, text);
    QTEST(ExpiryDateSortKey(text), "key");
}

QTEST_APPLESS_MAIN(TestExpiryDate)
#include "test_expirydate.moc"
