// SPDX-License-Identifier: MIT
#include "passwords/passwordtable.h"

#include "data/datesortkey.h"
#include "data/rowmodel.h"
#include "data/rowsort.h"

#include <QStringList>

namespace PasswordTable {

// Works out the row order for a sort without moving a row. Login names and passwords are sorted
// directly, expiry dates through keys made from them.
QList<int> SortOrder(const RowModel &book, SortKey key) {
    switch (key) {
    case SortKey::LoginName:
        return SortedOrder(book.columnTexts(LoginNameColumn));
    case SortKey::Password:
        return SortedOrder(book.columnTexts(PasswordColumn));
    case SortKey::ExpiryDate:
        break;
    }
    // Key i is made from row i, so the order found for the keys holds for the rows.
    QStringList keys;
    keys.reserve(book.rows());
    for (const QString &date : book.columnTexts(ExpiryDateColumn))
        keys.append(DateSortKey(date, YearDigits::Two));
    return SortedOrder(keys);
}

} // namespace PasswordTable
