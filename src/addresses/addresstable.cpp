#include "addresses/addresstable.h"

#include "data/datesortkey.h"
#include "data/rowsort.h"
#include "ui/listtable.h"

#include <QStringList>

void SortAddressesByName(ListTable &table) {
    SortRows(
        table.rowCount(),
        [&table](int i, int j) {
            return CompareSortKeys(table.text(i, NameColumn), table.text(j, NameColumn));
        },
        [&table](int i, int j) { table.swapRows(i, j); });
}

void SortAddressesByMailingDate(ListTable &table) {
    // The keys are made once, before any row moves, and travel with their rows.
    QStringList keys;
    for (int row = 0; row < table.rowCount(); ++row)
        keys.append(DateSortKey(table.text(row, MailingDateColumn), YearDigits::TwoOrFour));
    SortRows(
        table.rowCount(), [&keys](int i, int j) { return CompareSortKeys(keys.at(i), keys.at(j)); },
        [&table, &keys](int i, int j) {
            table.swapRows(i, j);
            keys.swapItemsAt(i, j);
        });
}
