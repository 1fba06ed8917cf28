// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class PageStore;
struct AppState;

// The form in which two URLs that lead to the same place are equal: scheme and host in lower
// case, the scheme's default port dropped, an empty path written "/", escapes of unreserved
// characters decoded and the others in upper case. Query and fragment are kept as they are.
QString NormalizedUrl(const QString &url);

// Where an entry of a URL was found.
struct UrlPlace {
    int page = 0;
    int row = 0;
    QString description;
};

// The first entry of the same URL as `url`: among `shownRows`, the rows of the page on screen
// (`shownPage`), but for row `skippedRow`, then in the files of the other pages. A page whose
// file cannot be read is passed over.
std::optional<UrlPlace> FindSameUrl(PageStore &store, const AppState &state,
                                    const QList<UrlRecord> &shownRows, int shownPage,
                                    const QString &url, int skippedRow = -1);

// The URLs of every page, normalised: the rows of the page on screen, the files of the others.
QSet<QString> NormalizedUrlsOfPages(PageStore &store, const AppState &state,
                                    const QList<UrlRecord> &shownRows, int shownPage);
