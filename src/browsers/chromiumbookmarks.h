#pragma once

#include "data/bookmarkfile.h"

#include <QByteArray>
#include <QList>

// The "Bookmarks" file of Chromium and the browsers built on it (Google Chrome, Brave, Vivaldi,
// Edge): a JSON tree under the roots bookmark_bar, other and synced.
namespace ChromiumBookmarks {

// The roots "Bookmarks bar", "Other bookmarks" and "Mobile bookmarks", each with its folders
// after it, after an unnamed first folder that stays empty. False for what is no such file.
[[nodiscard]] bool parse(const QByteArray &json, QList<BookmarkFile::Folder> &folders);

} // namespace ChromiumBookmarks
