#pragma once

#include "data/bookmarkfile.h"
#include "data/records.h"

#include <QList>
#include <QString>
#include <QStringView>

// The pages of URL entries that the folders of a bookmark file give, and what was left out.
struct BookmarkImport {
    struct Page {
        QString name;
        QList<UrlRecord> rows;
    };

    QList<Page> pages;
    int rows = 0;
    // Bookmarks beyond the rows a page holds.
    int rowsOverPageLimit = 0;
    // Folders beyond the pages left free, and their bookmarks.
    int foldersOverPageLimit = 0;
    int rowsOfFoldersOverPageLimit = 0;
    int urlsTooLong = 0;
    // Bookmarks whose title, URL or text holds characters the page files cannot store.
    int rowsWithUnstorableText = 0;
    int urlsOfOtherSchemes = 0;
};

// Every folder that holds a bookmark that can be stored, or nothing at all, becomes a page, in
// order, until `freePages` are made; the bookmarks outside every folder go to a page
// "Imported". Rows are made as the Add URL dialog and the comment editor would make them.
BookmarkImport ImportBookmarks(const QList<BookmarkFile::Folder> &folders, int freePages);

// Whether a URL is of a kind the Add URL dialog offers or a browser opens from a bookmark.
bool HasImportableScheme(QStringView url);

// A page as a folder of a bookmark file: title, URL and comment of each row, nothing of its
// associations.
BookmarkFile::Folder PageAsBookmarkFolder(const QString &pageName, const QList<UrlRecord> &rows);
