// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"

#include <QList>
#include <QString>

// An entry of a page: its page and row, both counted from 1, and its record.
struct PageEntry {
    int page = 0;
    int row = 0;
    UrlRecord record;
};

// Entries that share a URL, as NormalizedUrl() compares URLs, in the order of their pages and
// rows.
struct DuplicateGroup {
    QString normalizedUrl;
    QList<PageEntry> entries;
};

// The groups of two or more entries of one URL among the pages, `pages[k]` holding the rows of
// page k + 1, in the order of each group's first entry. A row without a URL belongs to none.
QList<DuplicateGroup> DuplicateUrlGroups(const QList<QList<UrlRecord>> &pages);

// The rows, counted from 0, that hold the entries of page `page` among `entries`, highest first,
// for taking them out one by one. An entry is looked for at its own row, and where that row holds
// something else (the page changed), at the last other row that is the entry field for field;
// an entry the page holds no more is left out.
QList<int> RowsOfEntries(const QList<UrlRecord> &rows, const QList<PageEntry> &entries, int page);
