// SPDX-License-Identifier: MIT
#include "ui/listtable.h"

#include <QAccessible>
#include <QListWidget>
#include <QTest>

namespace {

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
        for (QListWidget *list : {&first, &second}) {
            list->resize(160, 120);
            list->show();
        }
    }
    QListWidget first;
    QListWidget second;
    ListTable table{{&first, &second}};
};

} // namespace

class TestListTable : public QObject {
    Q_OBJECT

private slots:
    void settingRowsStartsAfresh_data();
    void settingRowsStartsAfresh();
};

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
        QCOMPARE(ListTable::selectedRow(table.column(c)), -1);
        QCOMPARE(table.column(c)->currentRow(), -1);
        QCOMPARE(ListTable::topRow(table.column(c)), 0);
    }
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

QTEST_MAIN(TestListTable)
#include "test_listtable.moc"
