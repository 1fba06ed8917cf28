// SPDX-License-Identifier: MIT
#pragma once

#include "fuzzcheck.h"

#include "data/bookmarkfile.h"

#include <QStringList>

// What every reader of a browser's own store gives, whatever the input: folder 0, empty; then
// each root by one of its names, at the top and never left empty, and every other folder after
// the folder that holds it, which is not folder 0.
inline void checkBrowserFolders(const BookmarkFile::Contents &contents, const QStringList &roots) {
    const QList<BookmarkFile::Folder> &folders = contents.folders;
    FUZZ_CHECK(!folders.isEmpty() && contents.damaged.isEmpty());
    FUZZ_CHECK(folders.first().parent == -1 && folders.first().bookmarks.isEmpty());
    FUZZ_CHECK(folders.first().hasSubfolders == (folders.size() > 1));
    for (qsizetype f = 1; f < folders.size(); ++f) {
        const BookmarkFile::Folder &folder = folders.at(f);
        FUZZ_CHECK(folder.parent >= 0 && folder.parent < f);
        FUZZ_CHECK(folders.at(folder.parent).hasSubfolders);
        if (folder.parent == 0) {
            FUZZ_CHECK(roots.contains(folder.name));
            FUZZ_CHECK(!folder.bookmarks.isEmpty() || folder.hasSubfolders);
        }
    }
}
