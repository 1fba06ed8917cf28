// SPDX-License-Identifier: MIT
#include "urls/bookmarkentries.h"

#include "data/appstate.h"
#include "data/cp1252.h"
#include "data/textutil.h"
#include "data/urlsameness.h"
#include "urls/form4.h"
#include "urls/urlentry.h"
#include "urls/urlsearch.h"

#include <QCoreApplication>
#include <QSet>

#include <functional>
#include <utility>

using BookmarkFile::Bookmark;
using BookmarkFile::Folder;

namespace {

// The page for bookmarks that lie in no folder, those of the root at index 0.
const QString ImportedPageName = QStringLiteral("Imported");
const QString UntitledName = QStringLiteral("Untitled");
const QString PathSeparator = QStringLiteral(" / ");
const QString CutPathStart = QStringLiteral("… / ");
// A name or a title in the details is cut here: the list is for reading.
constexpr int DetailNameWidth = 100;

// Without the colon, and in lower case, though HasImportableScheme() compares them without regard
// to case.
constexpr QLatin1StringView ImportableSchemes[] = {
    QLatin1StringView("http"),   QLatin1StringView("https"), QLatin1StringView("ftp"),
    QLatin1StringView("mailto"), QLatin1StringView("news"),  QLatin1StringView("telnet"),
    QLatin1StringView("gopher"), QLatin1StringView("wais"),
};

// Compared exactly, case included, when pages are turned back into bookmark folders.
constexpr QLatin1StringView ToolbarFolderNames[] = {QLatin1StringView("Bookmarks Toolbar"),
                                                    QLatin1StringView("Bookmarks bar")};

enum class Refusal { None, Scheme, TooLong, UnstorableText };

QString quoted(const QString &text) {
    return QStringLiteral("\"%1\"").arg(
        text.size() > DetailNameWidth ? text.left(DetailNameWidth) + QStringLiteral("…") : text);
}

// Line breaks as CR LF, cut to the comment field without parting a CR from its LF.
QString commentOf(const QString &text, bool &cut) {
    QString comment = Form4::storedComment(Form4::displayedComment(text), QStringLiteral("\r\n"));
    cut = comment.size() > UrlRecord::CommentWidth;
    if (cut) {
        comment.truncate(UrlRecord::CommentWidth);
        if (comment.endsWith(u'\r'))
            comment.chop(1);
    }
    // A comment of nothing but blanks ends up empty here, so that entryOf() gives its description
    // no marker.
    comment = TrimTrailingBlanks(comment);
    return comment;
}

// The title without "*", cut so that the comment marker still fits the field.
QString descriptionOf(const QString &title, bool hasComment, bool &cut) {
    QString description = title;
    description.remove(CommentMarker);
    // The marker takes one character of the field, so a title with a comment is cut one character
    // earlier.
    const int width = UrlRecord::DescriptionWidth - (hasComment ? 1 : 0);
    cut = description.size() > width;
    description.truncate(width);
    // Tested after the markers are removed, so a title of "*" alone gets the placeholder too. The
    // comment marker, if any, still follows it.
    if (TrimTrailingBlanks(description).isEmpty())
        description = EmptyMarker;
    if (hasComment)
        description.append(CommentMarker);
    return description;
}

// The folder's own name without the characters that the page-name file cannot hold.
QString storableName(const QString &name, bool &renamed) {
    renamed = !Cp1252::canEncode(name);
    if (!renamed)
        return name;
    QString kept;
    // Goes by whole code points, so that a character stored as a surrogate pair is dropped as one
    // and never leaves half of itself.
    for (char32_t c : name.toUcs4()) {
        if (Cp1252::byteOf(c) >= 0)
            kept.append(QString::fromUcs4(&c, 1));
    }
    // Dropping a word leaves its space behind: "Книги Books" becomes " Books", then "Books". A
    // name with nothing left is "Untitled".
    kept = kept.trimmed();
    return kept.isEmpty() ? UntitledName : kept;
}

// The end of the folder's path that fits a page name, "… / " in front of what is left out.
QString pathName(const QList<Folder> &folders, const QStringList &names, int f) {
    const int width = AppState::PageNameWidth;
    QString name = names.at(f);
    int above = folders.at(f).parent;
    // Goes up from the folder and stops below the root, whose index is 0 and whose name is never
    // part of a path.
    while (above > 0) {
        const bool more = folders.at(above).parent > 0;
        // While folders remain above this one, the room for "… / " is kept free, as the next name
        // may not fit. With a width of 20, Cooking, Recipes, Cakes gives "Recipes / Cakes" (15 of
        // 16), then Cooking would make 25, so the result is "… / Recipes / Cakes".
        const qsizetype room = width - (more ? CutPathStart.size() : 0);
        if (name.size() + PathSeparator.size() + names.at(above).size() > room)
            break;
        name = names.at(above) + PathSeparator + name;
        above = folders.at(above).parent;
    }
    // left() shortens only a folder's own name that is too long by itself; names joined above
    // already left this room. A long name directly under the root is returned uncut, and
    // uniqueName() cuts it.
    if (above > 0)
        name = CutPathStart + name.left(width - CutPathStart.size());
    return name;
}

// The name of page `first` of a folder: its name, or that name with " (first)" for a later
// page; with " (k)" for the next k that no page has yet when the name is taken. Cut to fit.
QString uniqueName(const QString &base, int first, QSet<QString> &taken) {
    QString name = TrimTrailingBlanks(base.left(AppState::PageNameWidth));
    int k = first;
    // The first page comes in here only when its name is taken, a later page always. If "News" and
    // "News (2)" are taken, a first page becomes "News (3)". An empty name is let through as it is
    // and not recorded, so several pages may have it.
    while (k > 1 || (!name.isEmpty() && taken.contains(name))) {
        k = qMax(k, 2);
        const QString suffix = QStringLiteral(" (%1)").arg(k);
        // The base is cut again for each suffix, which grows from " (9)" to " (10)", so that the
        // number itself is never cut off.
        name = TrimTrailingBlanks(base.left(AppState::PageNameWidth - suffix.size())) + suffix;
        if (!taken.contains(name))
            break;
        ++k;
    }
    if (!name.isEmpty())
        taken.insert(name);
    return name;
}

// The count is of the rows that would have been imported; bookmarks refused earlier have lines of
// their own in the details.
QString leftOutLine(const BookmarkImport::Source &folder, bool chosenByUser) {
    const qsizetype rows = folder.rows.size();
    return QCoreApplication::translate("BookmarkEntries", "Folder %1 (%2 %3): left out, %4.")
        .arg(quoted(folder.name))
        .arg(rows)
        .arg(rows == 1 ? QCoreApplication::translate("BookmarkEntries", "URL")
                       : QCoreApplication::translate("BookmarkEntries", "URLs"))
        .arg(chosenByUser
                 ? QCoreApplication::translate("BookmarkEntries", "not chosen")
                 : QCoreApplication::translate("BookmarkEntries", "no page of the %1 was free")
                       .arg(AppState::MaxPages));
}

// Turns the folders of one file into sources of rows, with the counts and details of what was
// changed or left out. It is good for one run(), which moves the result out.
class Planner {
public:
    Planner(const BookmarkFile::Contents &contents, HeldAlready held)
        : m_folders(contents.folders)
        , m_held(std::move(held)) {
        for (const BookmarkFile::DamagedTag &tag : contents.damaged) {
            ++(tag.folder ? m_import.damagedFolders : m_import.damagedBookmarks);
            m_import.details.append(
                QCoreApplication::translate(
                    "BookmarkEntries", "Line %1: a %2 whose markup is damaged could not be read.")
                    .arg(tag.line)
                    .arg(tag.folder ? QCoreApplication::translate("BookmarkEntries", "folder")
                                    : QCoreApplication::translate("BookmarkEntries", "bookmark")));
        }
    }

    BookmarkImport run() {
        // All names come first, because the path of a folder is built from the names of the
        // folders above it.
        nameFolders();
        for (int f = 1; f < m_folders.size(); ++f)
            addFolder(f, pathName(m_folders, m_names, f));
        // The root goes last, so a URL that is both in a folder and in the root stays in the
        // folder, and the "Imported" page is the last to be given a free page.
        if (!m_folders.isEmpty())
            addFolder(0, ImportedPageName);
        return std::move(m_import);
    }

private:
    // Adds one name for each folder, the root included, so that an index means the same in m_names
    // and m_folders.
    void nameFolders() {
        m_names.reserve(m_folders.size());
        for (const Folder &folder : m_folders) {
            bool renamed = false;
            m_names.append(storableName(folder.name, renamed));
            if (renamed) {
                ++m_import.foldersRenamed;
                m_import.details.append(
                    QCoreApplication::translate(
                        "BookmarkEntries",
                        "Folder %1 is named %2: the data files cannot hold some of "
                        "its characters.")
                        .arg(quoted(folder.name), quoted(m_names.last())));
            }
        }
    }

    void addFolder(int f, const QString &name) {
        const Folder &folder = m_folders.at(f);
        QList<UrlRecord> rows;
        for (const Bookmark &bookmark : folder.bookmarks)
            addRow(bookmark, name, rows);
        // A folder that is empty in the file still becomes a page, unless a page of that name is
        // held already. One whose bookmarks were all left out does not, nor does one that only
        // holds subfolders.
        const bool emptyFolder = f > 0 && folder.bookmarks.isEmpty() && !folder.hasSubfolders &&
                                 !m_held.pageNames.contains(name);
        if (!rows.isEmpty() || emptyFolder)
            m_import.folders.append({name, rows});
    }

    void addRow(const Bookmark &bookmark, const QString &folderName, QList<UrlRecord> &rows) {
        // Told only when something is to be said of the bookmark.
        const auto which = [&] {
            // One arg() call puts in all three texts: with a call for each, an escape such as %20
            // in a URL put in earlier could be taken for a place marker.
            return QCoreApplication::translate("BookmarkEntries", "In %1: %2 (%3)")
                .arg(quoted(folderName), quoted(bookmark.title), quoted(bookmark.url));
        };
        UrlRecord row;
        bool titleCut = false;
        bool commentCut = false;
        switch (entryOf(bookmark, row, titleCut, commentCut)) {
        case Refusal::None:
            // Asked only of a bookmark that passed the other tests. One refused for its text does
            // not claim its URL, and a later bookmark with the same URL can still come in.
            if (!isNew(row.Url)) {
                note(m_import.urlsAlreadyThere, which,
                     QCoreApplication::translate("BookmarkEntries",
                                                 "left out, already in Linkfold"));
                break;
            }
            rows.append(row);
            // Cuts are told only for rows that are kept. A row with both its title and its comment
            // cut gets two lines and raises both counts.
            if (titleCut)
                note(m_import.titlesCut, which,
                     QCoreApplication::translate("BookmarkEntries", "title cut to %1 characters")
                         .arg(UrlRecord::DescriptionWidth));
            if (commentCut)
                note(m_import.commentsCut, which,
                     QCoreApplication::translate("BookmarkEntries", "comment cut to %1 characters")
                         .arg(UrlRecord::CommentWidth));
            break;
        case Refusal::Scheme:
            note(m_import.urlsOfOtherSchemes, which,
                 QCoreApplication::translate(
                     "BookmarkEntries", "left out, a kind of URL that Linkfold does not open"));
            break;
        case Refusal::TooLong:
            note(m_import.urlsTooLong, which,
                 QCoreApplication::translate("BookmarkEntries",
                                             "left out, longer than %1 characters")
                     .arg(UrlRecord::UrlWidth));
            break;
        case Refusal::UnstorableText:
            note(m_import.rowsWithUnstorableText, which,
                 QCoreApplication::translate(
                     "BookmarkEntries", "left out, characters that the data files cannot hold"));
            break;
        }
    }

    // A URL held neither by Linkfold nor by an earlier bookmark of the file; it is held from now.
    bool isNew(const QString &url) {
        // The URLs in m_held must be normalized in the same way, or those already held would not
        // be recognised.
        const QString normalized = NormalizedUrl(url);
        if (m_held.urls.contains(normalized))
            return false;
        m_held.urls.insert(normalized);
        return true;
    }

    // The count must be one of m_import's own; each call raises it by one and adds one line to the
    // details.
    void note(int &count, const std::function<QString()> &which, const QString &what) {
        ++count;
        m_import.details.append(which() + QStringLiteral(": ") + what + u'.');
    }

    // The first refusal that applies is the one told. The row is complete only when None is
    // returned; after a refusal it may be partly filled and must not be used.
    static Refusal entryOf(const Bookmark &bookmark, UrlRecord &row, bool &titleCut,
                           bool &commentCut) {
        if (!HasImportableScheme(bookmark.url))
            return Refusal::Scheme;
        // A URL is refused rather than cut, since a shortened one would lead elsewhere.
        if (bookmark.url.size() > UrlRecord::UrlWidth)
            return Refusal::TooLong;
        // The comment comes before the description, whose width and marker depend on whether there
        // is one.
        row.Comment = commentOf(bookmark.description, commentCut);
        row.Description = descriptionOf(bookmark.title, !row.Comment.isEmpty(), titleCut);
        row.Url = bookmark.url;
        row.AssociatedPassword = EmptyMarker;
        row.AssociatedEmail = EmptyMarker;
        // Tested after the cuts, so a character that was cut off does not cause a refusal.
        if (!Cp1252::canEncode(row.Description) || !Cp1252::canEncode(row.Url) ||
            !Cp1252::canEncode(row.Comment))
            return Refusal::UnstorableText;
        return Refusal::None;
    }

    // A reference into the caller's contents, which must outlive the planner.
    const QList<Folder> &m_folders;
    // Grows during the run by the URL of each row taken.
    HeldAlready m_held;
    QStringList m_names;
    BookmarkImport m_import;
};

} // namespace

int BookmarkImport::Source::pageCount() const {
    // Rounds up: at 100 rows to a page, 250 rows give 349 / 100 = 3 pages. No rows give 0, raised
    // to 1, as an empty folder takes a page too.
    return qMax(1, int((rows.size() + AppState::MaxRows - 1) / AppState::MaxRows));
}

int BookmarkImport::pagesNeeded() const {
    int pages = 0;
    for (const Source &folder : folders)
        pages += folder.pageCount();
    return pages;
}

// Takes folders in order, each whole or not at all. One that does not fit is passed over and
// smaller ones after it may still fit: with 3 free pages, folders of 2, 2 and 1 pages give true,
// false, true.
QList<bool> BookmarkImport::firstChoice(int freePages) const {
    QList<bool> chosen;
    int left = freePages;
    for (const Source &folder : folders) {
        chosen.append(folder.pageCount() <= left);
        if (chosen.last())
            left -= folder.pageCount();
    }
    return chosen;
}

// Adds to the counts and details of the folders left out, so a second call would count them twice.
QList<BookmarkImport::Page> BookmarkImport::pagesOf(const QList<bool> &chosen,
                                                    const QStringList &takenNames,
                                                    bool chosenByUser) {
    this->chosenByUser = chosenByUser;
    QSet<QString> taken;
    // Trimmed because uniqueName() looks up trimmed names; a padded one would never match.
    for (const QString &name : takenNames)
        taken.insert(TrimTrailingBlanks(name));
    QList<Page> pages;
    for (qsizetype f = 0; f < folders.size(); ++f) {
        const Source &folder = folders.at(f);
        // value() gives false past the end of a shorter list, so folders without a choice are left
        // out.
        if (!chosen.value(f)) {
            ++foldersLeftOut;
            rowsOfFoldersLeftOut += int(folder.rows.size());
            details.append(leftOutLine(folder, chosenByUser));
            continue;
        }
        // Page k + 1 starts at row k * MaxRows: at 100 rows to a page, 250 rows are split into
        // 100, 100 and 50. The first keeps the plain name and the next asks for " (2)".
        for (int k = 0; k < folder.pageCount(); ++k)
            pages.append({uniqueName(folder.name, k + 1, taken),
                          folder.rows.mid(k * AppState::MaxRows, AppState::MaxRows)});
    }
    return pages;
}

BookmarkImport ImportBookmarks(const BookmarkFile::Contents &contents, HeldAlready held) {
    return Planner(contents, std::move(held)).run();
}

bool HasImportableScheme(QStringView url) {
    const qsizetype colon = url.indexOf(u':');
    // Covers both no colon (-1) and a colon in front (0). "localhost:8080" has the scheme
    // "localhost" here and is refused.
    if (colon <= 0)
        return false;
    const QStringView scheme = url.first(colon);
    for (QLatin1StringView importable : ImportableSchemes) {
        if (scheme.compare(importable, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

BookmarkFile::Folder PageAsBookmarkFolder(const QString &pageName, const QList<UrlRecord> &rows) {
    BookmarkFile::Folder folder;
    folder.name = TrimTrailingBlanks(pageName);
    for (const UrlRecord &row : rows) {
        QString title = ShownDescription(row.Description);
        // The placeholder that stands for a missing title is turned back into no title.
        if (title == EmptyMarker)
            title.clear();
        folder.bookmarks.append(
            {title, TrimTrailingBlanks(row.Url), TrimTrailingBlanks(row.Comment)});
    }
    return folder;
}

// Rebuilds the folder tree from page names joined by " / ", as pathName() makes them. The result
// starts with a nameless root, and each parent is an index into the list.
QList<BookmarkFile::Folder> PagesAsBookmarkFolders(const QStringList &pageNames,
                                                   const QList<QList<UrlRecord>> &pages) {
    QList<Folder> folders{Folder{}};
    // The folders open around the next page, outermost first, with their names.
    QList<std::pair<QString, int>> open;
    // At most one folder is marked as the toolbar: the first directly under the root with one of
    // the known names.
    bool toolbarMarked = false;
    const auto addFolder = [&](Folder folder) {
        folder.parent = open.isEmpty() ? 0 : open.last().second;
        folders[folder.parent].hasSubfolders = true;
        if (folder.parent == 0 && !toolbarMarked) {
            for (QLatin1StringView toolbarName : ToolbarFolderNames)
                folder.toolbar = folder.toolbar || folder.name == toolbarName;
            toolbarMarked = folder.toolbar;
        }
        // The size before the append is the index the new folder is about to get, so this has to
        // come first.
        open.append({folder.name, int(folders.size())});
        folders.append(std::move(folder));
    };
    for (qsizetype k = 0; k < pages.size(); ++k) {
        Folder page = PageAsBookmarkFolder(pageNames.value(k), pages.at(k));
        QStringList path = page.name.split(PathSeparator);
        page.name = path.takeLast();
        qsizetype shared = 0;
        // Only folders still open from the page just before are shared. After "A / B", the page "A
        // / C" shares A, closes B and puts C beside it, while "A / B / D" goes into B, which then
        // holds both bookmarks and a subfolder.
        while (shared < path.size() && shared < open.size() &&
               open.at(shared).first == path.at(shared))
            ++shared;
        open.resize(shared);
        // Folders of the path that have no open counterpart are made without bookmarks;
        // addFolder() sets their parent.
        for (qsizetype p = shared; p < path.size(); ++p)
            addFolder(Folder{path.at(p), 0, {}, false, false});
        addFolder(std::move(page));
    }
    return folders;
}
