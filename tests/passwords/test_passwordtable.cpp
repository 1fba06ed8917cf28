// SPDX-License-Identifier: MIT
#include "data/datesortkey.h"
#include "data/rowsort.h"
#include "passwordfixture.h"
#include "passwords/expirydate.h"
#include "passwords/passwordtable.h"

#include <QTest>

using PasswordTable::SortKey;

namespace {

using Row = QStringList;

// Checks that the password table can be reordered by login, password or expiry date with each
// row's three fields staying together. Rows are loaded into a PasswordLists, reorderRows()
// arranges them by a PasswordTable::SortOrder built on the same model, and the rows read back are
// compared. Short cases pin down the comparison rules, and a table of 150 rows checks that nothing
// is lost and that ties keep their order.
const QString Dated = QStringLiteral("      %1");
const QString NoDate = QStringLiteral("       NONE              ");

} // namespace

// Lets SortKey travel through a test data column and QFETCH; it must stand at global scope, ahead
// of those uses.
Q_DECLARE_METATYPE(SortKey)

class TestPasswordTable : public QObject {
    Q_OBJECT

private slots:
    void sortsRowsWhole_data();
    void sortsRowsWhole();
    void keepsEveryRowOfALongTable();
};

void TestPasswordTable::sortsRowsWhole_data() {
    QTest::addColumn<SortKey>("key");
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<QList<Row>>("sorted");

    // Passwords run against the logins, so the two keys give opposite orders. "Ben" falls between
    // "ann" and "carl" only when case is ignored.
    const Row a{"ann", "zz", NoDate}, b{"Ben", "yy", NoDate}, c{"carl", "xx", NoDate};
    QTest::newRow("empty") << SortKey::LoginName << QList<Row>{} << QList<Row>{};
    QTest::newRow("one row") << SortKey::ExpiryDate << QList<Row>{a} << QList<Row>{a};
    QTest::newRow("by login, rows move whole")
        << SortKey::LoginName << QList<Row>{c, b, a} << QList<Row>{a, b, c};
    QTest::newRow("by password") << SortKey::Password << QList<Row>{a, c, b} << QList<Row>{c, b, a};

    // Equal but for case, so the incoming order 2, 3, 1 must survive.
    const Row bob{"Bob", "1", NoDate}, bob2{"bob", "2", NoDate}, bob3{"BOB", "3", NoDate};
    QTest::newRow("case only: order kept")
        << SortKey::LoginName << QList<Row>{bob2, bob3, bob} << QList<Row>{bob2, bob3, bob};

    // The padding counts in the comparison: "dave" with 46 blanks is longer than "dave" and
    // follows it.
    const Row fromFile{QString("dave").leftJustified(50), "p", NoDate};
    const Row typed{"dave", "q", NoDate};
    QTest::newRow("read from the file sorts after typed")
        << SortKey::LoginName << QList<Row>{fromFile, typed} << QList<Row>{typed, fromFile};
    const Row blank{"a b", "r", NoDate}, letter{"aab", "s", NoDate};
    QTest::newRow("blank before letters")
        << SortKey::LoginName << QList<Row>{letter, blank} << QList<Row>{blank, letter};

    // Two-digit years run from 90 through 99 and then 00 to 89, so 12/31/99 precedes 1/1/02, and
    // 89 is the latest. Rows without a date come last and tie whatever their padding.
    const Row y99{"a", "1", Dated.arg("12/31/99")}, y02{"b", "2", Dated.arg("1/1/02")};
    const Row y19{"c", "3", Dated.arg("12/31/19")}, y25{"d", "4", Dated.arg("1/1/25")};
    const Row y89{"e", "5", Dated.arg("6/1/89")}, y90{"f", "6", Dated.arg("6/1/90")};
    const Row none1{"g", "7", NoDate}, none2{"h", "8", "       NONE"};
    QTest::newRow("by expiry: 90s, 00-19, 20-89, then no date")
        << SortKey::ExpiryDate << QList<Row>{none1, y89, y25, none2, y19, y02, y99, y90}
        << QList<Row>{y90, y99, y02, y19, y25, y89, none1, none2};
    QTest::newRow("by expiry: no-date rows keep their order")
        << SortKey::ExpiryDate << QList<Row>{none2, y02, none1} << QList<Row>{y02, none2, none1};

    const Row may{"m", "1", Dated.arg("5/20/98")}, may0{"n", "2", Dated.arg("05/10/98")};
    const Row june{"o", "3", Dated.arg("6/1/98")}, mayStored{"p", "4", Dated.arg("5/15/98 ")};
    QTest::newRow("by expiry: 5 and 05 are one month")
        << SortKey::ExpiryDate << QList<Row>{june, may, mayStored, may0}
        << QList<Row>{may0, mayStored, may, june};
    // As text "12" would precede "3"; days compare as numbers.
    const Row day3{"q", "1", Dated.arg("1/3/98")}, day12{"r", "2", Dated.arg("1/12/98")};
    QTest::newRow("by expiry: day 3 before day 12")
        << SortKey::ExpiryDate << QList<Row>{day12, day3} << QList<Row>{day3, day12};
}

void TestPasswordTable::sortsRowsWhole() {
    QFETCH(SortKey, key);
    QFETCH(QList<Row>, rows);
    PasswordLists table(rows);
    table.table().reorderRows(PasswordTable::SortOrder(table.table().model(), key));
    QTEST(table.rows(), "sorted");
}

void TestPasswordTable::keepsEveryRowOfALongTable() {
    QList<Row> rows;
    // The year is k modulo 100, so 00 to 49 occur twice: rows 7 and 107 both hold 1/1/07 and form
    // a tie.
    for (int k = 0; k < 150; ++k)
        rows.append({QString::number(k), QString::number(k),
                     Dated.arg("1/1/%1").arg(k % 100, 2, 10, QChar('0'))});
    PasswordLists table(rows);
    table.table().reorderRows(PasswordTable::SortOrder(table.table().model(), SortKey::ExpiryDate));
    const QList<Row> sorted = table.rows();
    QCOMPARE(sorted.size(), 150);
    QCOMPARE(sorted.first().at(2), Dated.arg("1/1/90"));
    QCOMPARE(sorted.last().at(2), Dated.arg("1/1/89"));
    for (int k = 1; k < sorted.size(); ++k) {
        // Neighbours must ascend by date, or by original number on a tie. No row can then appear
        // twice, so with 150 rows none has been lost.
        const int order = CompareSortKeys(DateSortKey(sorted.at(k - 1).at(2), YearDigits::Two),
                                          DateSortKey(sorted.at(k).at(2), YearDigits::Two));
        QVERIFY(order < 0 ||
                (order == 0 && sorted.at(k - 1).at(0).toInt() < sorted.at(k).at(0).toInt()));
    }
}

QTEST_MAIN(TestPasswordTable)
#include "test_passwordtable.moc"
