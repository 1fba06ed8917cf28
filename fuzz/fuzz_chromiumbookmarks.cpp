#include "browserfolders.h"

#include "browsers/chromiumbookmarks.h"

// Any Bookmarks file of a Chromium-family browser, however damaged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray json = inputBytes(data, size).toByteArray();
    QList<BookmarkFile::Folder> folders;
    if (!ChromiumBookmarks::parse(json, folders)) {
        FUZZ_CHECK(folders.isEmpty());
        return 0;
    }
    checkBrowserFolders(folders,
                        {QStringLiteral("Bookmarks bar"), QStringLiteral("Other bookmarks"),
                         QStringLiteral("Mobile bookmarks")});
    return 0;
}
