// SPDX-License-Identifier: MIT
#include "data/rowsort.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// The neighbour-swap sort the tables were specified with, an insertion sort that walks each
// misplaced row back to the top: the reference the program's own sort must match.
void SortRows(int n, const std::function<int(int, int)> &compare,
              const std::function<void(int, int)> &swap) {
    // The last pass has j equal to i and compares a row with itself, which gives 0 and moves
    // nothing. With n at 0 the loop does not run at all.
    for (int i = 0; i < n; ++i) {
        const int j = (i == n - 1) ? i : i + 1;
        // Equal rows count as being in order and are left alone, which is what keeps the sort
        // stable.
        if (compare(i, j) <= 0)
            continue;
        swap(i, j);
        // After the swap the smaller row stands at i, so the walk starts there. With b, c, d, a
        // the first swap comes at i = 2 and gives b, c, a, d; the walk then makes b, a, c, d and
        // a, b, c, d. It runs on to the top even when the row has found its place, but the rows
        // above are sorted already and no longer swap.
        for (int k = i; k >= 0; --k) {
            const int m = (k == 0) ? k : k - 1;
            if (compare(k, m) < 0)
                swap(k, m);
        }
    }
}

// The origin tells rows with equal keys apart, so a lost order among equals shows in the result.
struct Row {
    QString key;
    int origin;
};

// Sorts the keys through SortRows and returns the original positions in their new order;
// fails the test when the sort compares or swaps anything but two rows next to each other.
QList<int> sortedOrigins(const QStringList &keys, QString *misuse = nullptr) {
    QList<Row> rows;
    for (int i = 0; i < keys.size(); ++i)
        rows.append({keys.at(i), i});
    const int n = int(rows.size());
    auto inRange = [n](int i) {
        return i >= 0 && i < n;
    };
    SortRows(
        n,
        [&](int i, int j) {
            // Only the range is checked here, because SortRows also compares the last row and the
            // top row with themselves.
            if (misuse && (!inRange(i) || !inRange(j)))
                *misuse = QStringLiteral("compared %1 with %2").arg(i).arg(j);
            return CompareSortKeys(rows.at(i).key, rows.at(j).key);
        },
        [&](int i, int j) {
            // A swap has to be between neighbours, so swapping a row with itself is reported as
            // well. A later misuse overwrites an earlier one.
            if (misuse && (!inRange(i) || !inRange(j) || qAbs(i - j) != 1))
                *misuse = QStringLiteral("swapped %1 with %2").arg(i).arg(j);
            std::swap(rows[i], rows[j]);
        });
    // Entry p is the original position of the row that ended at position p: the keys b, a give 1,
    // 0.
    QList<int> origins;
    for (const Row &row : std::as_const(rows))
        origins.append(row.origin);
    return origins;
}

// Reduces a comparison to -1, 0 or 1, so that the tests depend on its sign and not on its size.
int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

// Builds up in steps: CompareSortKeys is checked pair by pair, then SortRows with that comparison
// on fixed lists and against std::stable_sort, and finally SortedOrder against SortRows. A fault
// in the comparison can therefore fail several tests at once, and compareKeys is the one to look
// at first.
class TestRowSort : public QObject {
    Q_OBJECT

private slots:
    void compareKeys_data();
    void compareKeys();
    void sortRows_data();
    void sortRows();
    void matchesAStableSort();
    void sortedOrderIsTheOrderOfTheRowSort();
};

void TestRowSort::compareKeys_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    QTest::newRow("equal") << "abc"
                           << "abc" << 0;
    QTest::newRow("case is ignored") << "ABC"
                                     << "abc" << 0;
    QTest::newRow("both empty") << ""
                                << "" << 0;
    QTest::newRow("empty first") << ""
                                 << "a" << -1;
    QTest::newRow("alphabetical") << "apple"
                                  << "banana" << -1;
    QTest::newRow("alphabetical across case") << "apple"
                                              << "Banana" << -1;
    QTest::newRow("upper before lower of a later letter") << "Zebra"
                                                          << "apple" << 1;
    QTest::newRow("prefix first") << "ab"
                                  << "abc" << -1;
    QTest::newRow("prefix first, longer on the left") << "abc"
                                                      << "AB" << 1;
    QTest::newRow("leading blank before letter") << " zoo"
                                                 << "apple" << -1;
    QTest::newRow("digit before letter") << "9 lives"
                                         << "apple" << -1;
    // Digits have no numeric value here: "1" is 0x31 and "9" is 0x39, so "10" comes first.
    QTest::newRow("digits by code") << "10"
                                    << "9" << -1;
    // The signs from 0x5B to 0x60 lie between Z and a. They come before "A" only if letters are
    // compared in lower case, as 0x61 and up; in upper case "A" would be 0x41 and come first.
    QTest::newRow("square bracket before letters") << "[x]"
                                                   << "Apple" << -1;
    QTest::newRow("backslash before letters") << "\\x"
                                              << "A" << -1;
    QTest::newRow("caret before letters") << "^x"
                                          << "A" << -1;
    QTest::newRow("underscore before letters") << "_x"
                                               << "A" << -1;
    QTest::newRow("backquote before letters") << "`x"
                                              << "A" << -1;
    QTest::newRow("Z after the signs between Z and a") << "Z"
                                                       << "_" << 1;
    // The asterisk is 0x2A and the blank 0x20, so a marked name follows a padded one and still
    // precedes one that goes on with a letter.
    QTest::newRow("marker after blanks") << "Bank*"
                                         << "Bank   " << 1;
    QTest::newRow("marker before a letter") << "Bank*"
                                            << "Banks" << -1;
    QTest::newRow("marker after the bare text") << "Bank*"
                                                << "Bank" << 1;
    QTest::newRow("unpadded before padded") << "Bank"
                                            << "Bank      " << -1;
    // Trailing blanks are not trimmed before comparing: the longer padding comes later.
    QTest::newRow("padding counts") << "Bank  "
                                    << "Bank " << 1;
    // NONE is sorted as an ordinary word: after "no" the third letter decides, and n follows b.
    QTest::newRow("NONE among the n") << "NONE"
                                      << "nobody" << 1;
    QTest::newRow("NONE before later n") << "NONE"
                                         << "nz" << -1;
    QTest::newRow("NONE after m") << "NONE"
                                  << "mike" << 1;
    // By Unicode the euro sign, U+20AC, would come after U+00E9. The order expected here is that
    // of the Windows-1252 bytes.
    QTest::newRow("euro 0x80 before e acute 0xE9")
        << QString::fromUtf8("\u20AC") << QString::fromUtf8("\u00E9") << -1;
    QTest::newRow("curly quote 0x93 before a grave 0xE0")
        << QString::fromUtf8("\u201Cx") << QString::fromUtf8("\u00E0x") << -1;
    // The capital is 0x8A and the small letter 0x9A in the code page; both lie below 0xE9.
    QTest::newRow("S caron lower-cased 0x9A before e acute")
        << QString::fromUtf8("\u0160") << QString::fromUtf8("\u00E9") << -1;
    QTest::newRow("euro after every letter a to z") << QString::fromUtf8("\u20AC") << "Z" << 1;
    QTest::newRow("OE ligature ignores case")
        << QString::fromUtf8("\u0152uvre") << QString::fromUtf8("\u0153UVRE") << 0;
    QTest::newRow("outside the code page after y diaeresis 0xFF")
        << QString::fromUtf8("\u03B1") << QString::fromUtf8("\u00FF") << 1;
    // If characters outside the code page were all replaced by one substitute, these two would
    // compare equal.
    QTest::newRow("outside the code page by character, not all alike")
        << QString::fromUtf8("\u03B1") << QString::fromUtf8("\u03B2") << -1;
    QTest::newRow("accented letters ignore case")
        << QString::fromUtf8("\u00c9t\u00e9") << QString::fromUtf8("\u00e9T\u00c9") << 0;
}

void TestRowSort::compareKeys() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(sign(CompareSortKeys(a, b)), expected);
    // The swapped call has to give the opposite sign, since a sort relies on both directions
    // agreeing. For equal keys both are 0.
    QCOMPARE(sign(CompareSortKeys(b, a)), -expected);
}

void TestRowSort::sortRows_data() {
    QTest::addColumn<QStringList>("keys");
    // Holds original positions in their sorted order, not the rank of each key: "last row
    // smallest" expects 3, 0, 1, 2 because row 3 comes out on top.
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("empty") << QStringList{} << QList<int>{};
    QTest::newRow("one row") << QStringList{"only"} << QList<int>{0};
    QTest::newRow("two in order") << QStringList{"a", "b"} << QList<int>{0, 1};
    QTest::newRow("two reversed") << QStringList{"b", "a"} << QList<int>{1, 0};
    QTest::newRow("already sorted") << QStringList{"alpha", "Beta", "gamma"} << QList<int>{0, 1, 2};
    QTest::newRow("reversed") << QStringList{"e", "D", "c", "B", "a"} << QList<int>{4, 3, 2, 1, 0};
    QTest::newRow("last row smallest") << QStringList{"b", "c", "d", "a"} << QList<int>{3, 0, 1, 2};
    QTest::newRow("equal up to case keep their order")
        << QStringList{"Mail", "mail", "MAIL", "aa", "mAiL"} << QList<int>{3, 0, 1, 2, 4};
    // The three x come from rows 0, 2 and 4 and have to stay in that order behind a (row 3) and b
    // (row 1).
    QTest::newRow("equal keys keep their order among others")
        << QStringList{"x", "b", "x", "a", "x"} << QList<int>{3, 1, 0, 2, 4};
    QTest::newRow("marker, padding and letter")
        << QStringList{"Bank*", "Banks", "Bank   ", "Bank"} << QList<int>{3, 2, 0, 1};
    QTest::newRow("NONE among the n")
        << QStringList{"zed", "NONE", "mike", "nancy", "Oscar"} << QList<int>{2, 3, 1, 4, 0};
    QTest::newRow("signs and digits before letters")
        << QStringList{"apple", "_under", " blank", "7up", "[tag]", "`tick"}
        << QList<int>{2, 3, 4, 1, 5, 0};
    // The first characters are z 0x7A, euro 0x80, trade mark 0x99 and e acute 0xE9, which gives
    // rows 2, 1, 3, 0.
    QTest::newRow("by the codes the files hold")
        << QStringList{QString::fromUtf8("\u00E9t\u00E9"), QString::fromUtf8("\u20AC uro"), "zed",
                       QString::fromUtf8("\u2122 mark")}
        << QList<int>{2, 1, 3, 0};
}

void TestRowSort::sortRows() {
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, expected);
    QString misuse;
    // When the order is wrong the test ends here, and a recorded misuse is not reported.
    QCOMPARE(sortedOrigins(keys, &misuse), expected);
    QVERIFY2(misuse.isEmpty(), qPrintable(misuse));
}

// Keys drawn from a few letters in both cases, so that many compare equal.
void TestRowSort::matchesAStableSort() {
    // The fixed seed gives the same lists on every run, so a failing round can be repeated.
    QRandomGenerator random(20261222);
    const QString letters = QStringLiteral("aAbB *");
    for (int round = 0; round < 300; ++round) {
        QStringList keys;
        // The upper bound is exclusive: up to 29 keys of at most 3 characters, empty keys and
        // empty lists included.
        const int n = int(random.bounded(0, 30));
        for (int i = 0; i < n; ++i) {
            QString key;
            for (int length = int(random.bounded(0, 4)); length > 0; --length)
                key += letters.at(int(random.bounded(int(letters.size()))));
            keys.append(key);
        }
        QList<int> expected;
        for (int i = 0; i < n; ++i)
            expected.append(i);
        // Positions are sorted instead of keys. They start in ascending order, so a stable sort
        // leaves equal keys in ascending position, in the same form that sortedOrigins returns.
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b) { return CompareSortKeys(keys.at(a), keys.at(b)) < 0; });
        QString misuse;
        QCOMPARE(sortedOrigins(keys, &misuse), expected);
        QVERIFY2(misuse.isEmpty(), qPrintable(misuse));
    }
}

// The order a table is rearranged by is the one the neighbour swaps give its rows.
void TestRowSort::sortedOrderIsTheOrderOfTheRowSort() {
    // Another seed than in matchesAStableSort, so the two tests see different lists.
    QRandomGenerator random(20261223);
    const QString letters = QStringLiteral("aAbB *");
    for (int round = 0; round < 300; ++round) {
        QStringList keys;
        for (int i = int(random.bounded(0, 30)); i > 0; --i) {
            QString key;
            for (int length = int(random.bounded(0, 4)); length > 0; --length)
                key += letters.at(int(random.bounded(int(letters.size()))));
            keys.append(key);
        }
        // No misuse is asked for here; the neighbour rule is covered by the other two sorting
        // tests.
        QCOMPARE(SortedOrder(keys), sortedOrigins(keys));
    }
}

QTEST_APPLESS_MAIN(TestRowSort)
#include "test_rowsort.moc"
