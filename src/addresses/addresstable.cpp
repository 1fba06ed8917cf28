// SPDX-License-Identifier: MIT
#include "addresses/addresstable.h"

#include "data/datesortkey.h"
#include "data/rowmodel.h"
#include "data/rowsort.h"

#include <QStringList>

QList<int> AddressSortOrder(const RowModel &book, AddressSortKey key) {
    if (key == AddressSortKey::Name)
        return SortedOrder(book.columnTexts(NameColumn));
    // The keys are made once, before any row moves.
    QStringList keys;
    keys.reserve(book.rows());
    for (const QString &date : book.columnTexts(MailingDateColumn))
        keys.append(DateSortKey(date, YearDigits::TwoOrFour));
    return SortedOrder(keys);
}
