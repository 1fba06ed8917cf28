// SPDX-License-Identifier: MIT
#pragma once

#include "data/bookmarkfile.h"

#include <QString>

// Firefox's "places.sqlite": the bookmark tree of table moz_bookmarks, whose bookmarks name
// their address in moz_places.
namespace FirefoxBookmarks {

// The roots "Bookmarks Menu", "Bookmarks Toolbar" (the toolbar), "Other Bookmarks" and "Mobile
// Bookmarks" that hold anything, each followed by its folders; folder 0 stays empty. Separators
// and place: queries are left out. The database is read from a copy, so that a running Firefox's
// lock does not keep it closed and nothing is ever written to it. On a failure `error` says why.
[[nodiscard]] bool read(const QString &placesPath, BookmarkFile::Contents &contents,
                        QString &error);

} // namespace FirefoxBookmarks
