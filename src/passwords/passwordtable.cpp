#include "passwords/passwordtable.h"

#include "data/datesortkey.h"
#include "data/rowsort.h"
#include "ui/listtable.h"

#include <QStringList>

namespace PasswordTable {
namespace {

void sortByColumn(ListTable &table, int column) {
    SortRows(
        table.rowCount(),
        [&](int i, int j) { return CompareSortKeys(table.text(i, column), table.text(j, column)); },
        [&](int i, int j) { table.swapRows(i, j); });
}

void sortByExpiryDate(ListTable &table) {
    QStringList keys;
    keys.reserve(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row)
        keys.append(DateSortKey(table.text(row, ExpiryDateColumn), YearDigits::Two));
    SortRows(
        table.rowCount(), [&](int i, int j) { return CompareSortKeys(keys.at(i), keys.at(j)); },
        [&](int i, int j) {
            table.swapRows(i, j);
            keys.swapItemsAt(i, j);
        });
}

} // namespace

void Sort(ListTable &table, SortKey key) {
    switch (key) {
    case SortKey::LoginName:
        sortByColumn(table, LoginNameColumn);
        break;
    case SortKey::Password:
        sortByColumn(table, PasswordColumn);
        break;
    case SortKey::ExpiryDate:
        sortByExpiryDate(table);
        break;
    }
}

} // namespace PasswordTable
