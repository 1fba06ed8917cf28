#pragma once

#include "fuzzcheck.h"

#include "data/bookmarkfile.h"

#include <QStringList>

// What every reader of a browser's own store gives, whatever the input: the unnamed first
// folder, empty; then each root by one of its names, never left empty, or a folder named after
// one read before it.
inline void checkBrowserFolders(const QList<BookmarkFile::Folder> &folders,
                                const QStringList &roots) {
    FUZZ_CHECK(!folders.isEmpty());
    FUZZ_CHECK(folders.first().name.isEmpty() && folders.first().bookmarks.isEmpty());
    FUZZ_CHECK(folders.first().hasSubfolders == (folders.size() > 1));
    QStringList earlier;
    for (qsizetype f = 1; f < folders.size(); ++f) {
        const BookmarkFile::Folder &folder = folders.at(f);
        if (roots.contains(folder.name)) {
            FUZZ_CHECK(!folder.bookmarks.isEmpty() || folder.hasSubfolders);
        } else {
            const qsizetype cut = folder.name.lastIndexOf(QStringLiteral(" / "));
            FUZZ_CHECK(cut > 0);
            bool parentFound = false;
            // A folder's own name may hold " / " too: any earlier folder may be its parent.
            for (const QString &name : earlier)
                parentFound = parentFound || folder.name.startsWith(name + QStringLiteral(" / "));
            FUZZ_CHECK(parentFound);
        }
        earlier.append(folder.name);
    }
}
