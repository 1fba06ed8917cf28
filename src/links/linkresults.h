// SPDX-License-Identifier: MIT
#pragma once

#include "links/linkresult.h"

#include <QHash>
#include <QString>

struct FileError;

// The results of the link checks, one per URL, as kept in the data folder's results file.
// A result belongs to the URL, not to a row: rows are sorted, moved and renumbered with their
// pages, and one URL on two pages is one site. An entry whose URL was edited since its check
// thus finds no result and counts as not checked.
class LinkResults {
public:
    // The URL as entries and results compare it: without surrounding blanks.
    static QString key(const QString &url);

    LinkResult result(const QString &url) const;
    void set(const QString &url, const LinkResult &result);
    int count() const { return int(m_results.size()); }

    // A missing file gives no results; an unreadable or malformed one fails with its reason.
    [[nodiscard]] bool load(const QString &path, FileError &error);
    // Replaces the file whole, atomically.
    [[nodiscard]] bool save(const QString &path, FileError &error) const;

private:
    QHash<QString, LinkResult> m_results;
};
