// SPDX-License-Identifier: MIT
#include "data/rowmodel.h"
#include "listlines.h"
#include "ui/hiddenpassword.h"
#include "ui/listtable.h"

#include <QAccessible>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Makes rows that tell which set they belong to: for "new" and 2 the first column holds "new 0"
// and "new 1", each padded to 40 characters, and the second an unpadded address with the same
// number. A count of 0 gives no rows.
QList<QStringList> rowsNamed(const QString &name, int count) {
    QList<QStringList> rows;
    for (int row = 0; row < count; ++row)
        rows.append({QString("%1 %2").arg(name).arg(row).leftJustified(40),
                     QString("http://%1.example/%2").arg(name).arg(row)});
    return rows;
}

// Two columns short enough that forty rows scroll.
struct TwoColumns {
    TwoColumns() {
        for (QListView *list : {&first, &second}) {
            list->resize(160, 120);
            list->show();
        }
    }
    // The model and the lists are declared before the table, which is given pointers to them.
    // Members are destroyed in reverse, so the table goes while they still exist.
    AddressModel book;
    QListView first;
    QListView second;
    ListTable table{{&first, &second}, &book};
};

// What a screen reader hears for a line.
QString spokenLine(QListView *list, int row) {
    // A row beyond the end has no child and gives an empty string.
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(list)->child(row);
    return line ? line->text(QAccessible::Name) : QString();
}

// The whole height of the line is in view.
bool showsLine(const QListView *list, int row) {
    // QRect's bottom is the last pixel row inside the line, so a line ending exactly at the edge
    // has a bottom of height minus 1 and still counts as in view.
    const QRect line = lineRect(list, row);
    return line.top() >= 0 && line.bottom() < list->viewport()->height();
}

// The name and the address are padded to their record widths, as the fields of a stored row are;
// the date is left unpadded.
AddressRecord entry(const QString &name) {
    return {name.leftJustified(AddressRecord::NameWidth),
            QString("%1@example.org").arg(name).leftJustified(AddressRecord::EmailAddressWidth),
            QString("NONE")};
}

using Change = std::function<void(AddressModel &)>;

} // namespace

// Drives a ListTable over real list views from both sides: through the table's own methods and
// through changes made directly in its model.
class TestListTable : public QObject {
    Q_OBJECT

private slots:
    void settingRowsStartsAfresh_data();
    void settingRowsStartsAfresh();
    void listsFollowTheirModel_data();
    void listsFollowTheirModel();
    void hiddenLinesAreReadAsHidden_data();
    void hiddenLinesAreReadAsHidden();
};

// Every row begins with at least 30 lines, because the test selects row 25 and scrolls to row 20
// before it replaces them.
void TestListTable::settingRowsStartsAfresh_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("as many rows") << 40 << 40;
    QTest::newRow("fewer rows") << 40 << 30;
    QTest::newRow("more rows") << 30 << 40;
    QTest::newRow("no rows left") << 40 << 0;
}

// A page shown in place of another takes none of its selection or scrolling.
void TestListTable::settingRowsStartsAfresh() {
    QFETCH(int, before);
    QFETCH(int, after);
    TwoColumns columns;
    ListTable &table = columns.table;
    table.setRows(rowsNamed("old", before));
    table.selectRow(25);
    ListTable::setTopRow(&columns.first, 20);
    // Scrolling the first list must have taken the second along. This also shows that there was
    // scrolling to forget, without which the later check for top row 0 would prove nothing.
    QCOMPARE(ListTable::topRow(&columns.second), 20);

    const QList<QStringList> rows = rowsNamed("new", after);
    table.setRows(rows);
    // The lists lay out their new lines before the user sees them.
    QCoreApplication::processEvents();

    QCOMPARE(table.rowCount(), after);
    for (int c = 0; c < table.columnCount(); ++c) {
        QList<QString> texts;
        for (const QStringList &row : rows)
            texts.append(row.at(c));
        QCOMPARE(table.columnTexts(c), texts);
        // Qt keeps the selection and the current line apart, so both are checked. A current line
        // left over would be where the next arrow key starts from.
        QCOMPARE(ListTable::selectedRow(table.column(c)), -1);
        QCOMPARE(currentLine(table.column(c)), -1);
        QCOMPARE(ListTable::topRow(table.column(c)), 0);
    }
    // Without rows there is no line to read out or to select.
    if (after == 0)
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&columns.first);
    QCOMPARE(list->child(0)->text(QAccessible::Name), QString("new 0"));

    // The first Down of the user selects the first line, as in a list just filled.
    columns.second.setFocus();
    QTest::keyClick(&columns.second, Qt::Key_Down);
    QCOMPARE(table.selectedRow(), 0);
    QCOMPARE(ListTable::selectedRow(&columns.second), 0);
}

// Each change meets forty records with row 25 selected and row 20 at the top. The selected column
// is the row expected afterwards, with -1 for none.
void TestListTable::listsFollowTheirModel_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("top");

    const int kept = 20;
    // The row put in at 3 pushes the selected one from 25 to 26. The top stays at number 20,
    // although another record now stands there.
    QTest::newRow("row inserted above the selection")
        << Change([](AddressModel &m) { m.insert(3, entry("new")); }) << 26 << kept;
    QTest::newRow("row inserted below the selection")
        << Change([](AddressModel &m) { m.insert(30, entry("new")); }) << 25 << kept;
    QTest::newRow("selected row changed")
        << Change([](AddressModel &m) { m.replace(25, entry("new")); }) << 25 << kept;
    QTest::newRow("one field of the selected row changed")
        << Change([](AddressModel &m) { m.setText(25, 1, "new@example.org"); }) << 25 << kept;
    QTest::newRow("selected row removed")
        << Change([](AddressModel &m) { m.remove(25); }) << -1 << kept;
    // Removing a row clears the selection even when another row was selected: it does not move on
    // to 24.
    QTest::newRow("row above the selection removed")
        << Change([](AddressModel &m) { m.remove(3); }) << -1 << kept;
    QTest::newRow("selected row moved up, out of view")
        << Change([](AddressModel &m) { m.move(25, 2); }) << 2 << -1;
    // Row 30 goes to 10, which shifts rows 10 to 29 down by one, so the selection goes from 25 to
    // 26.
    QTest::newRow("row moved across the selection")
        << Change([](AddressModel &m) { m.move(30, 10); }) << 26 << -1;
    // The order names the old rows from 39 down to 0, so old row 25 ends at 39 - 25 = 14.
    QTest::newRow("rows put in reverse order") << Change([](AddressModel &m) {
        QList<int> order;
        for (int row = m.rows() - 1; row >= 0; --row)
            order.append(row);
        m.reorder(order);
    }) << 14 << -1;
    // With two rows left, neither the old selection nor the old scrolling has a row to stand on.
    QTest::newRow("rows replaced") << Change([](AddressModel &m) {
        m.setRecords({entry("one"), entry("two")});
    }) << -1 << 0;
}

// A change made in the model shows in every list at once, the selection staying with its row
// and a moved row scrolled into view (top -1); the lists keep their scrolling otherwise.
void TestListTable::listsFollowTheirModel() {
    QFETCH(Change, change);
    QFETCH(int, selected);
    QFETCH(int, top);
    TwoColumns columns;
    QList<AddressRecord> records;
    for (int row = 0; row < 40; ++row)
        records.append(entry(QString("name%1").arg(row)));
    columns.book.setRecords(records);
    columns.table.selectRow(25);
    ListTable::setTopRow(&columns.first, 20);
    // Made after the setup, so that it records only the signals of the change itself.
    QSignalSpy changed(&columns.table, &ListTable::rowsChanged);

    change(columns.book);
    QCoreApplication::processEvents();

    QVERIFY(!changed.isEmpty());
    for (int c = 0; c < columns.table.columnCount(); ++c) {
        QListView *list = columns.table.column(c);
        QCOMPARE(lineTexts(list), columns.book.columnTexts(c));
        QCOMPARE(ListTable::selectedRow(list), selected);
        // For a moved row the exact scrolling is left open; it is enough that the selected line is
        // wholly in view.
        if (top >= 0)
            QCOMPARE(ListTable::topRow(list), top);
        else
            QVERIFY(showsLine(list, selected));
    }
    // Covers the cases without a fixed top row too: the columns must stay level, or the fields of
    // one record would no longer stand side by side.
    QCOMPARE(ListTable::topRow(&columns.second), ListTable::topRow(&columns.first));
    QCOMPARE(spokenLine(&columns.second, 0), columns.book.text(0, 1).trimmed());
}

// In the expected lists, the first entry is for the row added before the hiding is set and the
// second for the one added after it.
void TestListTable::hiddenLinesAreReadAsHidden_data() {
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("shownAsItself");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("spoken");

    const QString bullets = HiddenPasswordText;
    QTest::newRow("shown") << false << QString() << QStringList{"s3cret", "NONE"}
                           << QStringList{"s3cret", "NONE"};
    // Without a text to be shown as itself, NONE is hidden like any password.
    QTest::newRow("hidden") << true << QString() << QStringList{bullets, bullets}
                            << QStringList{"hidden password", "hidden password"};
    // The row holds NONE padded to 50 characters, so the comparison with the marker has to leave
    // the padding out.
    QTest::newRow("hidden but for the empty marker")
        << true << QString("NONE") << QStringList{bullets, "NONE"}
        << QStringList{"hidden password", "NONE"};
}

// The model tells the lines that are hidden, to the drawing and to a screen reader alike;
// hiding them changes no row.
void TestListTable::hiddenLinesAreReadAsHidden() {
    QFETCH(bool, hidden);
    QFETCH(QString, shownAsItself);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, spoken);
    PasswordModel book;
    QListView login;
    QListView password;
    ListTable table({&login, &password}, &book);
    table.appendRow({"alice", QString("s3cret").leftJustified(50)});
    QSignalSpy changed(&table, &ListTable::rowsChanged);
    table.setTextHidden(1, hidden, shownAsItself);
    QVERIFY(changed.isEmpty());
    // A row that comes later is hidden as well.
    table.appendRow({"bob", QString("NONE").leftJustified(50)});

    for (int row = 0; row < table.rowCount(); ++row) {
        QCOMPARE(table.shownText(row, 1), shown.at(row));
        QCOMPARE(spokenLine(&password, row), spoken.at(row));
    }
    // Only column 1 is hidden: the login names are still read out, and text() still gives the real
    // password.
    QCOMPARE(spokenLine(&login, 1), QString("bob"));
    QCOMPARE(table.text(0, 1).trimmed(), QString("s3cret"));
}

QTEST_MAIN(TestListTable)
#include "test_listtable.moc"
