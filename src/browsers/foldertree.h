// SPDX-License-Identifier: MIT
#pragma once

#include "data/bookmarkfile.h"

#include <QList>
#include <QSet>

// A browser's tree of folders as the bookmark-file reader gives a file's: folder 0 for what lies
// outside every folder (here nothing), then every folder in the order a person reads them, each
// after the folder that holds it.
class FolderTree {
public:
    // A top-level folder of the browser (its toolbar, its menu); left out when it stays empty.
    int addRoot(const QString &name, bool toolbar = false);
    int addFolder(int parent, const QString &name);
    void addBookmark(int folder, const BookmarkFile::Bookmark &bookmark);

    BookmarkFile::Contents contents() const;

private:
    BookmarkFile::Contents m_contents;
    QSet<int> m_roots;
};
