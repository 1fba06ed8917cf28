#include "addresses/addresstable.h"

#include "data/datesortkey.h"
#include "data/rowsort.h"
#include "ui/listtable.h"

#include <QStringList>

void SortAddressesByName(ListTable &table) {
    table.reorderRows(SortedOrder(table.columnTexts(NameColumn)));
}

void SortAddressesByMailingDate(ListTable &table) {
    // The keys are made once, before any row moves.
    QStringList keys;
    for (int row = 0; row < table.rowCount(); ++row)
        keys.append(DateSortKey(table.text(row, MailingDateColumn), YearDigits::TwoOrFour));
    table.reorderRows(SortedOrder(keys));
}
