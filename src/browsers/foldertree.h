#pragma once

#include "data/bookmarkfile.h"

#include <QList>
#include <QSet>

// A browser's tree of folders flattened as the bookmark-file reader flattens its headings: in
// the order a person reads them, each named "Parent / Child", after the unnamed first folder.
class FolderTree {
public:
    FolderTree();

    // A top-level folder of the browser (its toolbar, its menu); left out when it stays empty.
    int addRoot(const QString &name);
    int addFolder(int parent, const QString &name);
    void addBookmark(int folder, const BookmarkFile::Bookmark &bookmark);

    QList<BookmarkFile::Folder> folders() const;

private:
    QList<BookmarkFile::Folder> m_folders;
    QSet<int> m_roots;
};
