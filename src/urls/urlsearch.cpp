#include "urls/urlsearch.h"

#include "data/textutil.h"
#include "urls/urlentry.h"

QString ShownDescription(const QString &description) {
    QString shown = TrimTrailingBlanks(description);
    if (shown.endsWith(CommentMarker))
        shown.chop(1);
    return shown;
}

bool UrlRowContains(const UrlRecord &row, const QString &text) {
    for (const QString &field : {ShownDescription(row.Description), row.Url, row.Comment}) {
        if (field.contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
