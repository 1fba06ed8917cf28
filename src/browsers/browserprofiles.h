// SPDX-License-Identifier: MIT
#pragma once

#include "data/bookmarkfile.h"

#include <QList>
#include <QString>

// A profile of a browser on this machine whose bookmarks can be read where the browser keeps
// them.
struct BrowserProfile {
    enum class Store { FirefoxPlaces, ChromiumJson };

    // "Firefox", "Google Chrome (Flatpak)", ...
    QString browser;
    // The profile's name as the browser shows it.
    QString name;
    Store store = Store::ChromiumJson;
    // The places.sqlite or Bookmarks file.
    QString path;

    bool operator==(const BrowserProfile &other) const = default;
};

// Every profile found in the browsers' homes under `home`: Firefox's, Chromium's, Google
// Chrome's, Brave's, Vivaldi's and Edge's, each as installed from the distribution and as a
// Flatpak or Snap, in that order.
QList<BrowserProfile> FindBrowserProfiles(const QString &home);

// The profile's bookmarks as the bookmark-file reader gives a file's. On a failure `error`
// says why.
[[nodiscard]] bool ReadBrowserBookmarks(const BrowserProfile &profile,
                                        BookmarkFile::Contents &contents, QString &error);
