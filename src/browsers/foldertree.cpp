// SPDX-License-Identifier: MIT
#include "browsers/foldertree.h"

#include <QHash>

// Builds the folder list of a browser's tree, linked by index: the add functions return the index
// that later calls pass as parent, so a folder is always added after its parent. Nothing is
// removed while building; contents() drops the empty roots from a copy and renumbers the rest.
int FolderTree::addRoot(const QString &name, bool toolbar) {
    m_roots.insert(int(m_contents.folders.size()));
    const int root = addFolder(0, name);
    m_contents.folders[root].toolbar = toolbar;
    return root;
}

int FolderTree::addFolder(int parent, const QString &name) {
    BookmarkFile::Folder folder;
    folder.name = name;
    folder.parent = parent;
    m_contents.folders[parent].hasSubfolders = true;
    m_contents.folders.append(folder);
    return int(m_contents.folders.size() - 1);
}

void FolderTree::addBookmark(int folder, const BookmarkFile::Bookmark &bookmark) {
    m_contents.folders[folder].bookmarks.append(bookmark);
}

BookmarkFile::Contents FolderTree::contents() const {
    BookmarkFile::Contents kept;
    // An empty root holds no folder, so only the folders after it move up.
    QHash<int, int> keptIndex = {{0, 0}};
    for (int f = 1; f < m_contents.folders.size(); ++f) {
        BookmarkFile::Folder folder = m_contents.folders.at(f);
        if (m_roots.contains(f) && folder.bookmarks.isEmpty() && !folder.hasSubfolders)
            continue;
        // The parent was handled earlier, so its new index is known. With root 1 empty, root 2
        // becomes 1, and its subfolder 3 becomes 2 with parent 1.
        folder.parent = keptIndex.value(folder.parent);
        keptIndex.insert(f, int(kept.folders.size()));
        kept.folders.first().hasSubfolders = true;
        kept.folders.append(folder);
    }
    return kept;
}
