// SPDX-License-Identifier: MIT
#pragma once

#include "data/bookmarkfile.h"

#include <QByteArray>

// The "Bookmarks" file of Chromium and the browsers built on it (Google Chrome, Brave, Vivaldi,
// Edge): a JSON tree under the roots bookmark_bar, other and synced.
namespace ChromiumBookmarks {

// The roots "Bookmarks bar" (the toolbar), "Other bookmarks" and "Mobile bookmarks" that hold
// anything, each followed by its folders; folder 0 stays empty. False for what is no such file.
[[nodiscard]] bool parse(const QByteArray &json, BookmarkFile::Contents &contents);

} // namespace ChromiumBookmarks
