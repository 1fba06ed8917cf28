// SPDX-License-Identifier: MIT
#include "data/appstate.h"
#include "data/pagemodel.h"
#include "data/pagestore.h"
#include "data/records.h"
#include "pagefiles.h"
#include "tempworkdir.h"

#include <QDir>
#include <QPersistentModelIndex>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

UrlRecord entry(const QString &description, const QString &comment = {}) {
    return {description, "http://" + description.toLower(), comment, "NONE", "NONE"};
}

// Reading the whole column in row order lets one comparison check the number of rows as well as
// their order.
QStringList descriptions(const PageModel &page) {
    return page.columnTexts(PageColumns::Description);
}

QList<UrlRecord> entries(const QStringList &names) {
    QList<UrlRecord> records;
    for (const QString &name : names)
        records.append(entry(name));
    return records;
}

} // namespace

// Drives PageModel directly, without a view. The editing tests fill it from records in memory; the
// last two connect it to a PageStore on a temporary folder, where the page names have to be loaded
// before a page is.
class TestPageModel : public QObject {
    Q_OBJECT

private slots:
    void eachOperationChangesItsRowsAlone();
    void theColumnsAreTheFieldsCommentLast();
    void reorderingTakesTheSelectionAlong();
    void sortsKeepTiesInTheirOrder_data();
    void sortsKeepTiesInTheirOrder();
    void loadThenSaveWritesEveryByteAsRead();
    void aFailedLoadKeepsTheRows();
};

// One model goes through all the steps, so each expected list builds on the one before, and a step
// added in between changes those that follow. Rows count from 0.
void TestPageModel::eachOperationChangesItsRowsAlone() {
    PageModel page;
    page.setRecords(entries({"A", "B", "C"}));
    page.append(entry("D"));
    QCOMPARE(descriptions(page), QStringList({"A", "B", "C", "D"}));
    page.insert(1, entry("New"));
    QCOMPARE(descriptions(page), QStringList({"A", "New", "B", "C", "D"}));
    page.replace(2, entry("Bee", "a note"));
    QCOMPARE(descriptions(page), QStringList({"A", "New", "Bee", "C", "D"}));
    QCOMPARE(page.comment(2), QString("a note"));
    page.remove(0);
    QCOMPARE(descriptions(page), QStringList({"New", "Bee", "C", "D"}));
    // The second argument is the row the entry has after the move: "New" goes from 0 to 3, the
    // last of four rows. Qt's beginMoveRows counts differently and would take 4 as the destination
    // for this move.
    page.move(0, 3);
    QCOMPARE(descriptions(page), QStringList({"Bee", "C", "D", "New"}));
    // Moving up follows the same rule: "New" ends at row 1, and "C" and "D" each slip down by one.
    page.move(3, 1);
    QCOMPARE(descriptions(page), QStringList({"Bee", "New", "C", "D"}));
    page.setText(1, PageColumns::Url, "http://changed");
    QCOMPARE(page.record(1).Url, QString("http://changed"));
    QCOMPARE(page.record(1).Description, QString("New"));
    QCOMPARE(page.comment(0), QString("a note"));
    page.clear();
    QCOMPARE(page.rowCount(), 0);
}

// The record is built in field order, with the comment third, but the columns show it fifth, after
// the password and the last field.
void TestPageModel::theColumnsAreTheFieldsCommentLast() {
    PageModel page;
    page.append({"Desc", "http://u", "the comment", "pw", "Ann"});
    QCOMPARE(page.columnCount(), 5);
    QStringList shown;
    for (int c = 0; c < page.columnCount(); ++c)
        shown.append(page.data(page.index(0, c)).toString());
    QCOMPARE(shown, QStringList({"Desc", "http://u", "pw", "Ann", "the comment"}));
}

// A view's selection is a persistent index: it stays with its record when the rows move.
void TestPageModel::reorderingTakesTheSelectionAlong() {
    PageModel page;
    page.setRecords(entries({"C", "A", "B"}));
    // Refers to "C", which sorting takes from row 0 to row 2.
    const QPersistentModelIndex selected(page.index(0, 0));
    QSignalSpy relaid(&page, &QAbstractItemModel::layoutChanged);
    // sortOrder works out the order and reorder applies it, so the sorting tests need both calls.
    page.reorder(page.sortOrder(PageColumns::Description));
    QCOMPARE(descriptions(page), QStringList({"A", "B", "C"}));
    QCOMPARE(selected.row(), 2);
    // The whole reordering is announced as one layout change. The count is taken before the move
    // below, which is thus left out of it.
    QCOMPARE(relaid.count(), 1);
    page.move(2, 0);
    QCOMPARE(selected.row(), 0);
}

void TestPageModel::sortsKeepTiesInTheirOrder_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<UrlRecord>>("rows");
    QTest::addColumn<QStringList>("urls");
    // The URLs number the rows as they stood at first, so the expected list tells entries apart
    // that are equal in the sorted column.
    const auto row = [](const QString &description, const QString &url, const QString &password) {
        return UrlRecord{description, url, "", password, "NONE"};
    };
    // With case ignored the three banks tie and stay in the order 1, 2, 3 after "atm". Comparing
    // by character code would give 3, 2, 1 for them.
    QTest::newRow("descriptions that differ in case alone")
        << int(PageColumns::Description)
        << QList<UrlRecord>{row("bank", "1", ""), row("Bank", "2", ""), row("BANK", "3", ""),
                            row("atm", "4", "")}
        << QStringList{"4", "1", "2", "3"};
    QTest::newRow("equal passwords") << int(PageColumns::Password)
                                     << QList<UrlRecord>{row("x", "1", "pw"), row("y", "2", "NONE"),
                                                         row("z", "3", "pw"), row("w", "4", "NONE")}
                                     << QStringList{"2", "4", "1", "3"};
}

void TestPageModel::sortsKeepTiesInTheirOrder() {
    QFETCH(int, column);
    QFETCH(QList<UrlRecord>, rows);
    QFETCH(QStringList, urls);
    PageModel page;
    page.setRecords(rows);
    page.reorder(page.sortOrder(PageColumns::Column(column)));
    QCOMPARE(page.columnTexts(PageColumns::Url), urls);
}

// Whatever bytes a page file holds, its rows are written back as they were read: comments lose
// their trailing blanks in the model and take them again in the file.
void TestPageModel::loadThenSaveWritesEveryByteAsRead() {
    TempWorkDir dir;
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(20261225);
    QByteArray bytes;
    for (int k = 0; k < 40; ++k) {
        QByteArray record(UrlRecord::Size, ' ');
        // Some fields end in blanks, some are full; every byte value appears.
        const int filled = int(random.bounded(UrlRecord::Size + 1));
        for (int i = 0; i < filled; ++i)
            record[i] = char(random.bounded(256));
        bytes += record;
    }
    dir.write(pageFile(1), bytes);
    AppState state;
    state.WorkingDirectory = dir.path();
    state.PageNameFilePath = dir.filePath("pageno.lf");
    PageStore store(state);
    // The folder holds no names file at this point, yet loading the names must succeed and leave
    // page 1 ready to load.
    QVERIFY(store.loadPageNames());
    PageModel page;
    QVERIFY(page.load(store, 1));
    QCOMPARE(page.rowCount(), 40);
    // Emptying the file first means that the bytes compared below must come from the model; a save
    // that wrote nothing would fail.
    dir.write(pageFile(1), QByteArray());
    QVERIFY(page.save(store, 1));
    QCOMPARE(dir.read(pageFile(1)), bytes);
}

void TestPageModel::aFailedLoadKeepsTheRows() {
    TempWorkDir dir;
    AppState state;
    state.WorkingDirectory = dir.path();
    state.PageNameFilePath = dir.filePath("pageno.lf");
    PageStore store(state);
    QVERIFY(store.loadPageNames());
    // A folder at the page file's path makes reading it fail. It is created after the names are
    // loaded, so the failure is the page's alone.
    QVERIFY(QDir(dir.path()).mkpath(pageFile(1) + "/inside"));
    PageModel page;
    page.setRecords(entries({"Kept"}));
    QVERIFY(!page.load(store, 1));
    QCOMPARE(descriptions(page), QStringList({"Kept"}));
}

QTEST_MAIN(TestPageModel)
#include "test_pagemodel.moc"
