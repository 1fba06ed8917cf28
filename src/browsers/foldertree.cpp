#include "browsers/foldertree.h"

FolderTree::FolderTree()
    : m_folders(1) {}

int FolderTree::addRoot(const QString &name) {
    m_roots.insert(int(m_folders.size()));
    return addFolder(0, name);
}

int FolderTree::addFolder(int parent, const QString &name) {
    BookmarkFile::Folder folder;
    folder.name = parent == 0 ? name : m_folders.at(parent).name + QStringLiteral(" / ") + name;
    m_folders[parent].hasSubfolders = true;
    m_folders.append(folder);
    return int(m_folders.size() - 1);
}

void FolderTree::addBookmark(int folder, const BookmarkFile::Bookmark &bookmark) {
    m_folders[folder].bookmarks.append(bookmark);
}

QList<BookmarkFile::Folder> FolderTree::folders() const {
    QList<BookmarkFile::Folder> kept = {m_folders.constFirst()};
    kept.first().hasSubfolders = false;
    for (int f = 1; f < m_folders.size(); ++f) {
        const BookmarkFile::Folder &folder = m_folders.at(f);
        if (m_roots.contains(f) && folder.bookmarks.isEmpty() && !folder.hasSubfolders)
            continue;
        kept.first().hasSubfolders = true;
        kept.append(folder);
    }
    return kept;
}
