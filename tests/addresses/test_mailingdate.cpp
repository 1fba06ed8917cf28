// SPDX-License-Identifier: MIT
#include "addresses/mailingdate.h"

#include <QLocale>
#include <QTest>

// Checks that the mailing date keeps its month/day/year form and Western digits whatever the
// default locale is, by switching that default around two conversions.
class TestMailingDate : public QObject {
    Q_OBJECT

private slots:
    void todayIsWrittenTheSameInEveryLocale_data();
    void todayIsWrittenTheSameInEveryLocale();
};

void TestMailingDate::todayIsWrittenTheSameInEveryLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("de_DE") << "de_DE";
    QTest::newRow("ar_EG") << "ar_EG";
    QTest::newRow("ja_JP") << "ja_JP";
}

void TestMailingDate::todayIsWrittenTheSameInEveryLocale() {
    QFETCH(QString, locale);
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    const QString december = MailingDateText(QDate(2026, 12, 22));
    const QString january = MailingDateText(QDate(2027, 1, 5));
    // Restored before the comparisons, because a failing QCOMPARE leaves the function and would
    // pass the foreign locale on to later rows.
    QLocale::setDefault(previous);
    QCOMPARE(december, QString("        12/22/2026"));
    QCOMPARE(january, QString("        1/5/2027"));
}

QTEST_MAIN(TestMailingDate)
#include "test_mailingdate.moc"
