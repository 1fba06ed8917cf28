#include "addresses/mailingdate.h"
#include "data/rowsort.h"

#include <QLocale>
#include <QTest>

class TestMailingDate : public QObject {
    Q_OBJECT

private slots:
    void keysFollowTheDateRule_data();
    void keysFollowTheDateRule();
    void keysOrderDatesChronologically_data();
    void keysOrderDatesChronologically();
    void todayIsWrittenTheSameInEveryLocale_data();
    void todayIsWrittenTheSameInEveryLocale();
};

void TestMailingDate::keysFollowTheDateRule_data() {
    QTest::addColumn<QString>("mailingDate");
    QTest::addColumn<QString>("key");
    QTest::newRow("12/21/97") << "12/21/97"
                              << "0971221";
    QTest::newRow("3/2/01") << "3/2/01"
                            << "1010302";
    QTest::newRow("1/5/98") << "1/5/98"
                            << "0980105";
    QTest::newRow("05 and 5 alike") << "05/5/98"
                                    << "0980505";
    QTest::newRow("NONE with its blanks") << "         NONE"
                                          << "NONE";
    QTest::newRow("as the file holds it") << QString("         NONE").leftJustified(25) << "NONE";
    QTest::newRow("written by a send") << "        12/22/2026"
                                       << "20261222";
    QTest::newRow("written by a send, padded")
        << QString("        1/5/2026").leftJustified(25) << "20260105";
    QTest::newRow("four-digit year of the 1900s") << "1/5/1998"
                                                  << "1199801"
                                                     "05";
    QTest::newRow("two-digit year 20 to 89 unchanged") << "7/4/45"
                                                       << "450704";
    QTest::newRow("blanks inside the parts") << " 1 / 2 / 0 3 "
                                             << "1030102";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks only") << "                         "
                                 << "";
    QTest::newRow("one slash: the whole text is the year") << "3/04"
                                                           << "3/0403";
    QTest::newRow("more slashes stay in the year") << "1/2/3/4"
                                                   << "3/40102";
    QTest::newRow("parts that are no number") << "ab/c/xyz"
                                              << "xyzab0c";
    QTest::newRow("long parts are kept") << "123/4567/99"
                                         << "09912345"
                                            "67";
    QTest::newRow("empty parts") << "//"
                                 << "";
}

void TestMailingDate::keysFollowTheDateRule() {
    QFETCH(QString, mailingDate);
    QFETCH(QString, key);
    QCOMPARE(MailingDateKey(mailingDate), key);
}

void TestMailingDate::keysOrderDatesChronologically_data() {
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("later");
    QTest::newRow("97 before 98") << "12/21/97"
                                  << "1/5/98";
    QTest::newRow("98 before 01") << "1/5/98"
                                  << "3/2/01";
    QTest::newRow("99 before 00") << "12/31/99"
                                  << "1/1/00";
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
    QTest::newRow("any date before NONE") << "        12/22/2026"
                                          << "         NONE";
    QTest::newRow("two-digit date before NONE") << "12/21/97"
                                                << "         NONE";
    QTest::newRow("blank before any date") << ""
                                           << "1/1/90";
}

void TestMailingDate::keysOrderDatesChronologically() {
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    QVERIFY(CompareSortKeys(MailingDateKey(earlier), MailingDateKey(later)) < 0);
    QVERIFY(CompareSortKeys(MailingDateKey(later), MailingDateKey(earlier)) > 0);
}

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
    QLocale::setDefault(previous);
    QCOMPARE(december, QString("        12/22/2026"));
    QCOMPARE(january, QString("        1/5/2027"));
}

QTEST_MAIN(TestMailingDate)
#include "test_mailingdate.moc"
