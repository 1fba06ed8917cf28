// SPDX-License-Identifier: MIT
#include "data/duplicateurls.h"

#include "data/urlsameness.h"

#include <QHash>

#include <algorithm>

// Groups the entries of all pages by normalized URL, and later finds chosen entries again in a
// page's current rows. Pages and rows in an entry count from 1, while RowsOfEntries() returns
// indexes from 0. It matches whole stored records, not URLs.
QList<DuplicateGroup> DuplicateUrlGroups(const QList<QList<UrlRecord>> &pages) {
    QList<DuplicateGroup> groups;
    QHash<QString, qsizetype> groupOfUrl;
    for (int page = 1; page <= pages.size(); ++page) {
        const QList<UrlRecord> &rows = pages.at(page - 1);
        for (int row = 1; row <= rows.size(); ++row) {
            const UrlRecord &record = rows.at(row - 1);
            const QString url = NormalizedUrl(record.Url);
            if (url.isEmpty())
                continue;
            auto group = groupOfUrl.constFind(url);
            if (group == groupOfUrl.cend()) {
                // An index stays valid when the list grows and moves its groups, and groups.size()
                // is read before the new group is appended.
                group = groupOfUrl.insert(url, groups.size());
                groups.append({url, {}});
            }
            groups[*group].entries.append({page, row, record});
        }
    }
    // Removed only now, because removing earlier would shift the indexes in the hash.
    groups.removeIf([](const DuplicateGroup &group) { return group.entries.size() < 2; });
    return groups;
}

QList<int> RowsOfEntries(const QList<UrlRecord> &rows, const QList<PageEntry> &entries, int page) {
    QList<QByteArray> stored;
    stored.reserve(rows.size());
    for (const UrlRecord &row : rows)
        stored.append(row.toBytes());
    QList<bool> taken(rows.size(), false);
    QList<const PageEntry *> lost;
    QList<int> found;
    const auto take = [&](int row) {
        taken[row] = true;
        found.append(row);
    };
    // Entries still in their own row claim it first, so that a moved entry with identical bytes
    // cannot take it. With two equal rows and entries for rows 5 and 2, the second takes index 1
    // and the first is left index 0.
    for (const PageEntry &entry : entries) {
        if (entry.page != page)
            continue;
        const int own = entry.row - 1;
        if (own >= 0 && own < rows.size() && !taken.at(own) &&
            stored.at(own) == entry.record.toBytes())
            take(own);
        else
            lost.append(&entry);
    }
    for (const PageEntry *entry : std::as_const(lost)) {
        const QByteArray bytes = entry->record.toBytes();
        for (int row = int(rows.size()) - 1; row >= 0; --row) {
            if (!taken.at(row) && stored.at(row) == bytes) {
                take(row);
                break;
            }
        }
    }
    // Highest first, so that removing rows in this order does not shift those still to come.
    std::sort(found.begin(), found.end(), std::greater<>());
    return found;
}
