// SPDX-License-Identifier: MIT
#include "browserfolders.h"

#include "browsers/firefoxbookmarks.h"

// Any file in the place of Firefox's places.sqlite: read from a copy, it is never written.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView input = inputBytes(data, size);
    const QString path = scratchFile(QStringLiteral("places.sqlite"), input);
    BookmarkFile::Contents contents;
    QString error;
    const bool read = FirefoxBookmarks::read(path, contents, error);
    // Compared before the result is looked at, so a failed read must leave the file byte for byte
    // unchanged just as a successful one must.
    FUZZ_CHECK(readScratchFile(path) == input);
    if (!read) {
        FUZZ_CHECK(!error.isEmpty() && contents.folders.size() == 1);
        return 0;
    }
    checkBrowserFolders(contents,
                        {QStringLiteral("Bookmarks Menu"), QStringLiteral("Bookmarks Toolbar"),
                         QStringLiteral("Other Bookmarks"), QStringLiteral("Mobile Bookmarks")});
    for (const BookmarkFile::Folder &folder : contents.folders) {
        // Firefox keeps saved queries as place: addresses, which are not web pages, so the reader
        // has to drop them in any letter case; "PLACE:sort=8" would fail the check too.
        for (const BookmarkFile::Bookmark &bookmark : folder.bookmarks)
            FUZZ_CHECK(!bookmark.url.isEmpty() &&
                       !bookmark.url.startsWith(QLatin1String("place:"), Qt::CaseInsensitive));
    }
    return 0;
}
