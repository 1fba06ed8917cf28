#include "passwords/passwordtable.h"

#include "data/datesortkey.h"
#include "data/rowsort.h"
#include "ui/listtable.h"

#include <QStringList>

namespace PasswordTable {
namespace {

void sortByColumn(ListTable &table, int column) {
    table.reorderRows(SortedOrder(table.columnTexts(column)));
}

void sortByExpiryDate(ListTable &table) {
    QStringList keys;
    keys.reserve(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row)
        keys.append(DateSortKey(table.text(row, ExpiryDateColumn), YearDigits::Two));
    table.reorderRows(SortedOrder(keys));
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
