// SPDX-License-Identifier: MIT
#include "browserfolders.h"

#include "browsers/chromiumbookmarks.h"

// Any Bookmarks file of a Chromium-family browser, however damaged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray json = inputBytes(data, size).toByteArray();
    BookmarkFile::Contents contents;
    // A failed parse must leave exactly one folder in the list, so no folders gathered before the
    // failure may remain.
    if (!ChromiumBookmarks::parse(json, contents)) {
        FUZZ_CHECK(contents.folders.size() == 1);
        return 0;
    }
    // The root names are matched exactly, so "Bookmarks Bar" would fail here.
    checkBrowserFolders(contents,
                        {QStringLiteral("Bookmarks bar"), QStringLiteral("Other bookmarks"),
                         QStringLiteral("Mobile bookmarks")});
    return 0;
}
