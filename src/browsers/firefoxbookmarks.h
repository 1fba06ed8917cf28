#pragma once

#include "data/bookmarkfile.h"

#include <QList>
#include <QString>

// Firefox's "places.sqlite": the bookmark tree of table moz_bookmarks, whose bookmarks name
// their address in moz_places.
namespace FirefoxBookmarks {

// The roots "Bookmarks Menu", "Bookmarks Toolbar", "Other Bookmarks" and "Mobile Bookmarks",
// each with its folders after it, after an unnamed first folder that stays empty; separators and
// place: queries are left out. The database is read from a copy, so that a running Firefox's
// lock does not keep it closed and nothing is ever written to it. On a failure `error` says why.
[[nodiscard]] bool read(const QString &placesPath, QList<BookmarkFile::Folder> &folders,
                        QString &error);

} // namespace FirefoxBookmarks
