// SPDX-License-Identifier: MIT
#include "urls/urltable.h"

#include "data/textutil.h"
#include "urls/urlentry.h"

namespace UrlTable {

// `row` must be a valid index. The list is taken by value, so the caller's own stays as it was.
QList<UrlRecord> WithComment(QList<UrlRecord> rows, int row, const QString &comment) {
    rows[row].Comment = comment;
    for (UrlRecord &record : rows) {
        record.Comment = TrimTrailingBlanks(record.Comment);
        const QString description = TrimTrailingBlanks(record.Description);
        const bool marked = description.endsWith(CommentMarker);
        // A row with neither comment nor marker meets neither branch and keeps its description,
        // padding included.
        if (record.Comment.isEmpty() && marked)
            record.Description = description.chopped(1);
        else if (!record.Comment.isEmpty())
            record.Description = marked ? description : description + CommentMarker;
    }
    return rows;
}

} // namespace UrlTable
