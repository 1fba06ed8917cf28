#include "urls/bookmarkentries.h"

#include "data/appstate.h"
#include "data/cp1252.h"
#include "data/textutil.h"
#include "urls/form4.h"
#include "urls/urlentry.h"
#include "urls/urlsearch.h"

namespace {

const QString ImportedPageName = QStringLiteral("Imported");

constexpr QLatin1StringView ImportableSchemes[] = {
    QLatin1StringView("http"),   QLatin1StringView("https"), QLatin1StringView("ftp"),
    QLatin1StringView("mailto"), QLatin1StringView("news"),  QLatin1StringView("telnet"),
    QLatin1StringView("gopher"), QLatin1StringView("wais"),
};

enum class Refusal { None, Scheme, TooLong, UnstorableText };

// Line breaks as CR LF, cut to the comment field without parting a CR from its LF.
QString commentOf(const QString &text) {
    QString comment = Form4::storedComment(Form4::displayedComment(text), QStringLiteral("\r\n"));
    if (comment.size() > UrlRecord::CommentWidth) {
        comment.truncate(UrlRecord::CommentWidth);
        if (comment.endsWith(u'\r'))
            comment.chop(1);
    }
    comment = TrimTrailingBlanks(comment);
    return comment;
}

// The title without "*", cut so that the comment marker still fits the field.
QString descriptionOf(const QString &title, bool hasComment) {
    QString description = title;
    description.remove(CommentMarker);
    description.truncate(UrlRecord::DescriptionWidth - (hasComment ? 1 : 0));
    if (TrimTrailingBlanks(description).isEmpty())
        description = EmptyMarker;
    if (hasComment)
        description.append(CommentMarker);
    return description;
}

Refusal entryOf(const BookmarkFile::Bookmark &bookmark, UrlRecord &row) {
    if (!HasImportableScheme(bookmark.url))
        return Refusal::Scheme;
    if (bookmark.url.size() > UrlRecord::UrlWidth)
        return Refusal::TooLong;
    row.Comment = commentOf(bookmark.description);
    row.Description = descriptionOf(bookmark.title, !row.Comment.isEmpty());
    row.Url = bookmark.url;
    row.AssociatedPassword = EmptyMarker;
    row.AssociatedEmail = EmptyMarker;
    if (!Cp1252::canEncode(row.Description) || !Cp1252::canEncode(row.Url) ||
        !Cp1252::canEncode(row.Comment))
        return Refusal::UnstorableText;
    return Refusal::None;
}

QString pageNameOf(const BookmarkFile::Folder &folder, bool outsideEveryFolder) {
    const QString name = outsideEveryFolder ? ImportedPageName : folder.name;
    return Cp1252::decode(Cp1252::encode(name.left(AppState::PageNameWidth)));
}

QList<UrlRecord> rowsOf(const BookmarkFile::Folder &folder, BookmarkImport &import) {
    QList<UrlRecord> rows;
    for (const BookmarkFile::Bookmark &bookmark : folder.bookmarks) {
        UrlRecord row;
        switch (entryOf(bookmark, row)) {
        case Refusal::None:
            rows.append(row);
            break;
        case Refusal::Scheme:
            ++import.urlsOfOtherSchemes;
            break;
        case Refusal::TooLong:
            ++import.urlsTooLong;
            break;
        case Refusal::UnstorableText:
            ++import.rowsWithUnstorableText;
            break;
        }
    }
    return rows;
}

} // namespace

bool HasImportableScheme(QStringView url) {
    const qsizetype colon = url.indexOf(u':');
    if (colon <= 0)
        return false;
    const QStringView scheme = url.first(colon);
    for (QLatin1StringView importable : ImportableSchemes) {
        if (scheme.compare(importable, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

BookmarkImport ImportBookmarks(const QList<BookmarkFile::Folder> &folders, int freePages) {
    BookmarkImport import;
    for (qsizetype f = 0; f < folders.size(); ++f) {
        const BookmarkFile::Folder &folder = folders.at(f);
        QList<UrlRecord> rows = rowsOf(folder, import);
        const bool emptyFolder = f > 0 && folder.bookmarks.isEmpty() && !folder.hasSubfolders;
        if (rows.isEmpty() && !emptyFolder)
            continue;
        if (import.pages.size() >= freePages) {
            ++import.foldersOverPageLimit;
            import.rowsOfFoldersOverPageLimit += int(rows.size());
            continue;
        }
        if (rows.size() > AppState::MaxRows) {
            import.rowsOverPageLimit += int(rows.size()) - AppState::MaxRows;
            rows.resize(AppState::MaxRows);
        }
        import.rows += int(rows.size());
        import.pages.append({pageNameOf(folder, f == 0), rows});
    }
    return import;
}

BookmarkFile::Folder PageAsBookmarkFolder(const QString &pageName, const QList<UrlRecord> &rows) {
    BookmarkFile::Folder folder;
    folder.name = TrimTrailingBlanks(pageName);
    for (const UrlRecord &row : rows) {
        QString title = ShownDescription(row.Description);
        if (title == EmptyMarker)
            title.clear();
        folder.bookmarks.append(
            {title, TrimTrailingBlanks(row.Url), TrimTrailingBlanks(row.Comment)});
    }
    return folder;
}
