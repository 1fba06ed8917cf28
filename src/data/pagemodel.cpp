// SPDX-License-Identifier: MIT
#include "data/pagemodel.h"

#include "data/pagestore.h"
#include "data/rowsort.h"
#include "data/textutil.h"

// The list is taken by value, so trimming leaves the caller's records untouched.
QList<UrlRecord> PageModel::shown(QList<UrlRecord> records) {
    for (UrlRecord &record : records)
        record.Comment = TrimTrailingBlanks(record.Comment);
    return records;
}

bool PageModel::load(PageStore &store, int n) {
    QList<UrlRecord> read;
    if (!store.readPage(n, read))
        return false;
    setShownRecords(read);
    return true;
}

bool PageModel::save(PageStore &store, int n) const {
    // Comments go to the store as trimmed by shown(), without the trailing blanks that were read.
    return store.savePage(n, records());
}

QList<int> PageModel::sortOrder(PageColumns::Column column) const {
    // Only the order is worked out here; the rows stay where they are.
    return SortedOrder(columnTexts(column));
}
