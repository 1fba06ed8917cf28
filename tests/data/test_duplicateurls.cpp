// SPDX-License-Identifier: MIT
#include "data/duplicateurls.h"
#include "data/records.h"

#include <QTest>

// Checks how bookmarks with the same URL are gathered across pages, and how chosen entries are
// found again in the rows a page holds now. The data rows give URLs as short strings, which the
// helpers turn into records for DuplicateUrlGroups or RowsOfEntries; the groups are turned back
// into strings for comparing. Page and row numbers in a PageEntry count from 1, while
// RowsOfEntries answers with indexes from 0. All input is built in memory, so the tests run
// without an application object.
class TestDuplicateUrls : public QObject {
    Q_OBJECT

private slots:
    void groupsEntriesOfOneUrl_data();
    void groupsEntriesOfOneUrl();
    void groupKeepsTheWholeEntry();
    void rowsOfEntries_data();
    void rowsOfEntries();
};

namespace {

using Pages = QList<QStringList>;

// Two calls with the same URL and description give records equal in every field, which the cases
// with rows that are alike depend on.
UrlRecord entry(const QString &url, const QString &description = QStringLiteral("NONE")) {
    return {description, url, {}, QStringLiteral("NONE"), QStringLiteral("NONE")};
}

// A page's number is its place in the outer list plus one. An empty inner list still adds a page,
// so the pages after it keep their numbers.
QList<QList<UrlRecord>> pagesOf(const Pages &urls) {
    QList<QList<UrlRecord>> pages;
    for (const QStringList &page : urls) {
        QList<UrlRecord> rows;
        for (const QString &url : page)
            rows.append(entry(url));
        pages.append(rows);
    }
    return pages;
}

// Each group as "page:row page:row ...".
QStringList placesOf(const QList<DuplicateGroup> &groups) {
    QStringList shown;
    for (const DuplicateGroup &group : groups) {
        QStringList places;
        for (const PageEntry &found : group.entries)
            places.append(QStringLiteral("%1:%2").arg(found.page).arg(found.row));
        // Nothing is sorted here, so the comparison also checks the order of the groups and of the
        // entries within them.
        shown.append(places.join(u' '));
    }
    return shown;
}

} // namespace

void TestDuplicateUrls::groupsEntriesOfOneUrl_data() {
    QTest::addColumn<Pages>("pages");
    QTest::addColumn<QStringList>("groups");
    // Page 2 row 1 differs from page 1 row 1 in the case of scheme and host and in the explicit
    // port 80, row 2 in writing "a" as %61. The b.org entry stands alone and forms no group.
    QTest::newRow("host case, default port and escapes, three ways")
        << Pages{{"http://Example.com/a", "http://b.org/"},
                 {"HTTP://example.COM:80/a", "http://example.com/%61"}}
        << QStringList{"1:1 2:1 2:2"};
    QTest::newRow("fragments and queries kept apart")
        << Pages{{"http://a.org/p", "http://a.org/p#top", "http://a.org/p?q=1"},
                 {"http://a.org/p?q=2", "http://a.org/p#end"}}
        << QStringList{};
    QTest::newRow("same query and fragment")
        << Pages{{"http://a.org/p?q=1#top"}, {"http://A.org:80/p?q=1#top"}}
        << QStringList{"1:1 2:1"};
    QTest::newRow("path case kept apart")
        << Pages{{"http://a.org/Path", "http://a.org/path"}} << QStringList{};
    // A missing path counts as "/", so rows 1 and 3 match.
    QTest::newRow("twice on one page")
        << Pages{{"http://a.org/", "http://b.org/", "http://a.org"}} << QStringList{"1:1 1:3"};
    // b.org is first met at 1:1 and a.org at 1:2, so b.org's group leads. The empty page 2 still
    // counts, which puts the later entries on page 3.
    QTest::newRow("groups in the order of their first entries")
        << Pages{{"http://b.org/", "http://a.org/"}, {}, {"http://a.org/", "http://b.org/"}}
        << QStringList{"1:1 3:2", "1:2 3:1"};
    QTest::newRow("padding as read from a file")
        << Pages{{"http://a.org/" + QString(UrlRecord::UrlWidth - 13, u' ')}, {"http://a.org/"}}
        << QStringList{"1:1 2:1"};
    // Once trimmed these URLs would all be equal, and would form one large group if blank ones
    // were not left out.
    QTest::newRow("rows without a URL belong to no group")
        << Pages{{"", QString(UrlRecord::UrlWidth, u' '), "http://a.org/"}, {"", "  "}}
        << QStringList{};
    QTest::newRow("no pages") << Pages{} << QStringList{};
}

void TestDuplicateUrls::groupsEntriesOfOneUrl() {
    QFETCH(Pages, pages);
    QFETCH(QStringList, groups);
    QCOMPARE(placesOf(DuplicateUrlGroups(pagesOf(pages))), groups);
}

void TestDuplicateUrls::groupKeepsTheWholeEntry() {
    const UrlRecord first{"News*", "http://news.example/", "daily\nmorning", "pw", "Ann"};
    const UrlRecord second{"Other news", "HTTP://NEWS.example:80", {}, "NONE", "Bob"};
    const QList<DuplicateGroup> groups =
        DuplicateUrlGroups({{entry("http://x.example/"), first}, {second}});
    // A failed QCOMPARE leaves the test function, so first() below is not reached on an empty
    // list.
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().normalizedUrl, QString("http://news.example/"));
    QCOMPARE(groups.first().entries.size(), 2);
    // Comparing the stored bytes covers all the fields at once and shows that the URL is kept as
    // spelled, not in its normalized form.
    QCOMPARE(groups.first().entries.at(0).record.toBytes(), first.toBytes());
    QCOMPARE(groups.first().entries.at(1).record.toBytes(), second.toBytes());
}

void TestDuplicateUrls::rowsOfEntries_data() {
    // The rows of page 2 and the chosen entries as "page:row:url".
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("found");
    const QStringList four{"a", "b", "c", "d"};
    // Rows 2, 4 and 1 become indexes 1, 3 and 0, given in descending order: removing them in that
    // order shifts none still to be removed.
    QTest::newRow("at their own rows, highest first")
        << four << QStringList{"2:2:b", "2:4:d", "2:1:a"} << QList<int>{3, 1, 0};
    QTest::newRow("other pages' entries left alone")
        << four << QStringList{"1:2:b", "3:3:c", "2:3:c"} << QList<int>{2};
    QTest::newRow("moved since") << QStringList{"x", "a", "b"} << QStringList{"2:1:a"}
                                 << QList<int>{1};
    QTest::newRow("gone since") << QStringList{"x"} << QStringList{"2:1:a"} << QList<int>{};
    // Each chosen entry claims a row of its own; the same index must not come out twice.
    QTest::newRow("two alike, both chosen")
        << QStringList{"a", "a"} << QStringList{"2:1:a", "2:2:a"} << QList<int>{1, 0};
    QTest::newRow("moved, the last of those alike")
        << QStringList{"x", "a", "a"} << QStringList{"2:1:a"} << QList<int>{2};
    // The entry from row 3 is still in place and holds index 2. The one from row 2 finds "x" there
    // and has to take index 0, although index 2 is the last row alike.
    QTest::newRow("moved, not onto a row taken by another")
        << QStringList{"a", "x", "a"} << QStringList{"2:2:a", "2:3:a"} << QList<int>{2, 0};
    // Row 5 would be index 4 in a list of one, so the recorded place cannot be looked at and the
    // entry is searched for instead.
    QTest::newRow("beyond the page's end")
        << QStringList{"a"} << QStringList{"2:5:a"} << QList<int>{0};
}

void TestDuplicateUrls::rowsOfEntries() {
    QFETCH(QStringList, rows);
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, found);
    QList<UrlRecord> records;
    for (const QString &url : rows)
        records.append(entry("http://" + url + ".example/"));
    QList<PageEntry> chosen;
    for (const QString &text : entries) {
        const QStringList parts = text.split(u':');
        chosen.append({parts.at(0).toInt(), parts.at(1).toInt(),
                       entry("http://" + parts.at(2) + ".example/")});
    }
    QCOMPARE(RowsOfEntries(records, chosen, 2), found);
}

QTEST_APPLESS_MAIN(TestDuplicateUrls)
#include "test_duplicateurls.moc"
