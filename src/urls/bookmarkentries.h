// SPDX-License-Identifier: MIT
#pragma once

#include "data/bookmarkfile.h"
#include "data/pagestore.h"
#include "data/records.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

// What the folders of a bookmark file give as pages of URL entries, and what is left out or
// changed on the way.
struct BookmarkImport {
    // A folder that takes pages: every folder with a bookmark that can be stored, or with
    // nothing at all, in order; the bookmarks outside every folder come last, as "Imported".
    struct Source {
        // The name its first page takes, before it is made unique.
        QString name;
        QList<UrlRecord> rows;
        // A page holds 100 rows: the rest go on to pages "Name (2)", "Name (3)", ...
        int pageCount() const;
    };
    using Page = NewPage;

    QList<Source> folders;
    int urlsTooLong = 0;
    // Bookmarks whose title, URL or text holds characters the page files cannot store.
    int rowsWithUnstorableText = 0;
    int urlsOfOtherSchemes = 0;
    // Bookmarks of a URL that Linkfold holds already, or that came earlier in the file.
    int urlsAlreadyThere = 0;
    // Tags of the file that could not be read.
    int damagedBookmarks = 0;
    int damagedFolders = 0;
    int titlesCut = 0;
    int commentsCut = 0;
    // Folders whose names lost the characters the page-name file cannot hold.
    int foldersRenamed = 0;
    // Folders that were not made pages, and their rows; whether the user chose them so.
    int foldersLeftOut = 0;
    int rowsOfFoldersLeftOut = 0;
    bool chosenByUser = false;
    // One line for every folder and bookmark left out, cut or renamed, and why.
    QStringList details;

    int pagesNeeded() const;
    // Each folder in order that still fits in the free pages.
    QList<bool> firstChoice(int freePages) const;
    // The pages of the chosen folders, each named apart from `takenNames` and from each other;
    // the other folders are counted and listed as left out, not chosen by the user or for want
    // of free pages.
    QList<Page> pagesOf(const QList<bool> &chosen, const QStringList &takenNames,
                        bool chosenByUser);
};

// Rows are made as the Add URL dialog and the comment editor would make them.
// What Linkfold holds already, which an import does not bring in again: the URLs, normalised,
// and the names of the pages, which an empty folder of the same name would only repeat.
struct HeldAlready {
    QSet<QString> urls;
    QSet<QString> pageNames;
};

BookmarkImport ImportBookmarks(const BookmarkFile::Contents &contents, HeldAlready held = {});

// Whether a URL is of a kind the Add URL dialog offers or a browser opens from a bookmark.
bool HasImportableScheme(QStringView url);

// A page as a folder of a bookmark file: title, URL and comment of each row, nothing of its
// associations.
BookmarkFile::Folder PageAsBookmarkFolder(const QString &pageName, const QList<UrlRecord> &rows);
// The pages in order as nested folders: a page named "A / B" that follows the pages of "A" goes
// into folder "A", as an import named it; a page named as a browser's toolbar folder is marked
// as one.
QList<BookmarkFile::Folder> PagesAsBookmarkFolders(const QStringList &pageNames,
                                                   const QList<QList<UrlRecord>> &pages);
