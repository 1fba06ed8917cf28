// SPDX-License-Identifier: MIT
#include "fuzzcheck.h"

#include "data/bookmarkfile.h"

using BookmarkFile::Bookmark;
using BookmarkFile::Folder;

namespace {

bool same(const Bookmark &a, const Bookmark &b) {
    return a.title == b.title && a.url == b.url && a.description == b.description;
}

bool same(const Folder &a, const Folder &b) {
    if (a.name != b.name || a.parent != b.parent || a.hasSubfolders != b.hasSubfolders ||
        a.toolbar != b.toolbar || a.bookmarks.size() != b.bookmarks.size())
        return false;
    for (qsizetype k = 0; k < a.bookmarks.size(); ++k) {
        if (!same(a.bookmarks.at(k), b.bookmarks.at(k)))
            return false;
    }
    return true;
}

bool same(const QList<Folder> &a, const QList<Folder> &b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype k = 0; k < a.size(); ++k) {
        if (!same(a.at(k), b.at(k)))
            return false;
    }
    return true;
}

bool holdsZero(const QString &text) {
    return text.contains(QChar(0));
}

// Folder 0 first; every other folder after the one that holds it, which says it has folders.
void checkTree(const QList<Folder> &folders) {
    FUZZ_CHECK(!folders.isEmpty());
    FUZZ_CHECK(folders.first().parent == -1);
    FUZZ_CHECK(folders.first().name.isEmpty());
    for (qsizetype f = 0; f < folders.size(); ++f) {
        const Folder &folder = folders.at(f);
        if (f > 0) {
            FUZZ_CHECK(folder.parent >= 0 && folder.parent < f);
            FUZZ_CHECK(folders.at(folder.parent).hasSubfolders);
        }
        FUZZ_CHECK(!holdsZero(folder.name));
        for (const Bookmark &bookmark : folder.bookmarks)
            FUZZ_CHECK(!holdsZero(bookmark.title) && !holdsZero(bookmark.url) &&
                       !holdsZero(bookmark.description));
    }
}

} // namespace

// Whatever a file holds is read without a crash into a tree of folders, and what write() makes
// of that tree reads back as the same tree, with nothing damaged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input = inputBytes(data, size).toByteArray();
    const BookmarkFile::Contents contents = BookmarkFile::parse(input);
    checkTree(contents.folders);
    int line = 1;
    for (const BookmarkFile::DamagedTag &tag : contents.damaged) {
        FUZZ_CHECK(tag.line >= line);
        line = tag.line;
    }

    const QByteArray written = BookmarkFile::write(contents.folders);
    const BookmarkFile::Contents back = BookmarkFile::parse(written);
    FUZZ_CHECK(back.damaged.isEmpty());
    FUZZ_CHECK(same(back.folders, contents.folders));
    return 0;
}
