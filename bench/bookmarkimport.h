#pragma once

#include <QString>

constexpr int ImportedBookmarks = 20000;

// Import Bookmarks of a browser's file of 20 000 bookmarks in 200 folders into a fresh data
// folder under `root`: milliseconds from the file chosen to the summary shown.
double MeasureBookmarkImport(const QString &root);
