// SPDX-License-Identifier: MIT
#include "main/form1.h"
#include "ui_form1.h"

#include "data/bookmarkfile.h"
#include "data/datafolderwatcher.h"
#include "data/durablefile.h"
#include "data/ownfiles.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "data/textutil.h"
#include "data/urlsameness.h"
#include "main/form20.h"
#include "main/form21.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "ui/undostep.h"
#include "urls/bookmarkentries.h"
#include "urls/urlsearch.h"
#include "urls/urltable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSet>

#include <utility>

using namespace UrlTable;

namespace {

const char *const ImportTitle = QT_TRANSLATE_NOOP("Form1", "Import Bookmarks");
const char *const ExportTitle = QT_TRANSLATE_NOOP("Form1", "Export Bookmarks");

QString counted(int n, const QString &one, const QString &many) {
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QString urls(int n) {
    return counted(n, QCoreApplication::translate("Form1", "URL"),
                   QCoreApplication::translate("Form1", "URLs"));
}

QString pagesText(int n) {
    return counted(n, QCoreApplication::translate("Form1", "page"),
                   QCoreApplication::translate("Form1", "pages"));
}

void note(QStringList &lines, int n, const QString &text) {
    if (n > 0)
        lines.append(QStringLiteral("- ") + text);
}

QStringList leftOutLines(const BookmarkImport &import, int unwritten) {
    QStringList skipped;
    note(skipped, unwritten,
         QCoreApplication::translate("Form1", "%1 that could not be written")
             .arg(pagesText(unwritten)));
    const QString folders =
        counted(import.foldersLeftOut, QCoreApplication::translate("Form1", "folder"),
                QCoreApplication::translate("Form1", "folders"));
    note(skipped, import.foldersLeftOut,
         import.chosenByUser
             ? QCoreApplication::translate("Form1", "%1 with %2 that were not chosen")
                   .arg(folders, urls(import.rowsOfFoldersLeftOut))
             : QCoreApplication::translate("Form1",
                                           "%1 with %2 beyond the %3 pages that Linkfold holds")
                   .arg(folders, urls(import.rowsOfFoldersLeftOut))
                   .arg(AppState::MaxPages));
    note(skipped, import.urlsTooLong,
         QCoreApplication::translate("Form1", "%1 longer than %2 characters")
             .arg(urls(import.urlsTooLong))
             .arg(UrlRecord::UrlWidth));
    note(skipped, import.rowsWithUnstorableText,
         QCoreApplication::translate("Form1", "%1 with characters that the data files cannot hold")
             .arg(urls(import.rowsWithUnstorableText)));
    note(skipped, import.urlsAlreadyThere,
         QCoreApplication::translate("Form1", "%1 already in Linkfold")
             .arg(urls(import.urlsAlreadyThere)));
    note(skipped, import.urlsOfOtherSchemes,
         QCoreApplication::translate(
             "Form1", "%1 of a kind that Linkfold does not open (such as javascript:, data:, "
                      "place: or file:)")
             .arg(urls(import.urlsOfOtherSchemes)));
    note(skipped, import.damagedBookmarks,
         QCoreApplication::translate("Form1", "%1 whose markup is damaged")
             .arg(counted(import.damagedBookmarks, QCoreApplication::translate("Form1", "bookmark"),
                          QCoreApplication::translate("Form1", "bookmarks"))));
    note(skipped, import.damagedFolders,
         QCoreApplication::translate("Form1", "%1 whose markup is damaged")
             .arg(counted(import.damagedFolders, QCoreApplication::translate("Form1", "folder"),
                          QCoreApplication::translate("Form1", "folders"))));
    return skipped;
}

QStringList changedLines(const BookmarkImport &import) {
    QStringList changed;
    note(changed, import.titlesCut,
         QCoreApplication::translate("Form1", "%1 cut to %2 characters")
             .arg(counted(import.titlesCut, QCoreApplication::translate("Form1", "title"),
                          QCoreApplication::translate("Form1", "titles")))
             .arg(UrlRecord::DescriptionWidth));
    note(changed, import.commentsCut,
         QCoreApplication::translate("Form1", "%1 cut to %2 characters")
             .arg(counted(import.commentsCut, QCoreApplication::translate("Form1", "comment"),
                          QCoreApplication::translate("Form1", "comments")))
             .arg(UrlRecord::CommentWidth));
    note(
        changed, import.foldersRenamed,
        QCoreApplication::translate("Form1",
                                    "%1 without the characters that the data files cannot hold")
            .arg(counted(import.foldersRenamed, QCoreApplication::translate("Form1", "folder name"),
                         QCoreApplication::translate("Form1", "folder names"))));
    return changed;
}

QString importSummary(const BookmarkImport &import, const QList<NewPage> &pages, int written) {
    int rows = 0;
    for (int k = 0; k < written; ++k)
        rows += int(pages.at(k).rows.size());
    const QStringList skipped = leftOutLines(import, int(pages.size()) - written);
    const QStringList changed = changedLines(import);
    QString text = QCoreApplication::translate("Form1", "Imported %1 with %2.")
                       .arg(pagesText(written), urls(rows));
    if (!skipped.isEmpty())
        text += QStringLiteral("\n\n") + QCoreApplication::translate("Form1", "Not imported:") +
                u'\n' + skipped.join(u'\n');
    if (!changed.isEmpty())
        text += QStringLiteral("\n\n") + QCoreApplication::translate("Form1", "Changed:") + u'\n' +
                changed.join(u'\n');
    return text;
}

} // namespace

void Form1::connectBookmarkCommands() {
    connect(ui->importbookmarks, &QAction::triggered, this, changing(&Form1::importBookmarks));
    connect(ui->exportbookmarks, &QAction::triggered, this, &Form1::exportBookmarks);
    connect(ui->find, &QAction::triggered, this, &Form1::openFind);
}

QString Form1::chooseBookmarkFile(bool forSaving) {
    QFileDialog dialog(this, tr(forSaving ? ExportTitle : ImportTitle), QDir::homePath(),
                       tr("Bookmark files (*.html *.htm);;All files (*)"));
    dialog.setObjectName(forSaving ? QStringLiteral("exportfile") : QStringLiteral("importfile"));
    if (forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("html"));
        dialog.selectFile(QStringLiteral("bookmarks.html"));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// ---- Import ----

void Form1::importBookmarks() {
    const QString path = chooseBookmarkFile(false);
    QByteArray bytes;
    FileError error;
    if (path.isEmpty())
        return;
    if (!BookmarkFile::read(path, bytes, error)) {
        Messages::fileError(this, error);
        return;
    }
    const BookmarkFile::Contents contents = BookmarkFile::parse(bytes);
    if (!BookmarkFile::holdsBookmarks(contents)) {
        Messages::exclamation(
            this, tr(ImportTitle),
            tr("The file \"%1\" holds no bookmarks.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    importBookmarkContents(contents);
}

void Form1::importBookmarkContents(const BookmarkFile::Contents &contents) {
    if (!LeavePage())
        return;
    const int first = reusesFreshPage() ? 1 : m_state.PageCount + 1;
    BookmarkImport import = ImportBookmarks(contents, heldAlready());
    QList<NewPage> pages;
    if (!choosePages(import, first, pages))
        return;
    int written = 0;
    // A failure has been told; the summary counts what was written.
    (void)writeImport(first, pages, written);
    if (written > 0) {
        const QList<NewPage> imported = pages.mid(0, written);
        (void)PerformStep(m_undo,
                          new FunctionStep(
                              tr(ImportTitle), [this, first] { return removeImport(first); },
                              [this, first, imported, again = false]() mutable {
                                  int done = 0;
                                  return !std::exchange(again, true) ||
                                         (LeavePage() && writeImport(first, imported, done));
                              }));
    }
    Messages::information(this, tr(ImportTitle), importSummary(import, pages, written),
                          import.details.join(u'\n'));
}

HeldAlready Form1::heldAlready() {
    HeldAlready held{NormalizedUrlsOfPages(m_pages, m_state, m_page.records(), m_state.CurrentPage),
                     {}};
    for (int k = 1; k <= m_state.PageCount; ++k)
        held.pageNames.insert(TrimTrailingBlanks(m_state.PageNames(k)));
    return held;
}

// The pages of the folders that fit in the free pages; when not all of them fit, the folders
// that the user chooses. False when the user cancels.
bool Form1::choosePages(BookmarkImport &import, int first, QList<NewPage> &pages) {
    const int freePages = AppState::MaxPages - first + 1;
    QList<bool> chosen = import.firstChoice(freePages);
    const bool asked = import.pagesNeeded() > freePages && freePages > 0;
    if (asked) {
        Form21 chooser(import, freePages, this);
        runModal(&chooser);
        if (chooser.result() != QDialog::Accepted)
            return false;
        chosen = chooser.chosen();
    }
    QStringList taken;
    for (int k = 1; k < first; ++k)
        taken.append(m_state.PageNames(k));
    pages = import.pagesOf(chosen, taken, asked);
    return true;
}

// Writes the pages and shows the first of them.
bool Form1::writeImport(int first, const QList<NewPage> &pages, int &written) {
    const bool done = reported(m_pages.writeImportedPages(first, pages, written));
    if (written > 0 && ShowPage(first))
        UpdateRowButtons();
    return done;
}

// Takes the pages of an import away again; the page on screen is left first.
bool Form1::removeImport(int first) {
    if (!LeavePage() || !reported(m_pages.removePagesFrom(first)))
        return false;
    // On a read failure, already reported, the page on screen stays.
    (void)ShowPage(m_state.CurrentPage);
    return true;
}

// A program that has never been used has one empty page named "Untitled": the first imported
// page takes its place rather than leave it empty in front of the imported ones.
bool Form1::reusesFreshPage() const {
    return m_state.PageCount == 1 && m_table->rowCount() == 0 &&
           TrimTrailingBlanks(m_state.PageNames(1)) == QStringLiteral("Untitled");
}

// ---- Export ----

// A data file, its backup or its journal, or any file of Linkfold's own in the data folder,
// named directly or through links, whether the file at the end of the links exists yet or not.
bool Form1::isOwnDataFile(const QString &path) const {
    // A file that does not exist yet is told by its folder and name.
    const auto whereItIs = [](const QFileInfo &file) {
        return QDir(QFileInfo(file.absolutePath()).canonicalFilePath()).filePath(file.fileName());
    };
    QSet<QString> own;
    for (const QString &ownPath : ownFilePaths())
        own.insert(whereItIs(QFileInfo(ownPath)));
    const QString dataFolder = QFileInfo(m_state.WorkingDirectory).canonicalFilePath();
    for (const QString &step : DurableFile::linkChain(path)) {
        const QFileInfo where(whereItIs(QFileInfo(step)));
        if (own.contains(where.filePath()) ||
            (where.path() == dataFolder && OwnFiles::isOwnName(where.fileName())))
            return true;
    }
    return false;
}

void Form1::exportBookmarks() {
    const QString path = chooseBookmarkFile(true);
    if (path.isEmpty())
        return;
    if (isOwnDataFile(path)) {
        Messages::exclamation(this, tr(ExportTitle),
                              tr("\"%1\" is one of Linkfold's own data files. Please "
                                 "choose another name for the bookmark file.")
                                  .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!LeavePage())
        return;
    QStringList names;
    QList<QList<UrlRecord>> pages;
    int rows = 0;
    for (int k = 1; k <= m_state.PageCount; ++k) {
        QList<UrlRecord> records;
        if (!readPageRecords(k, records))
            return;
        rows += int(records.size());
        names.append(m_state.PageNames(k));
        pages.append(records);
    }
    FileError error;
    if (!RecordFile::replaceFile(path, BookmarkFile::write(PagesAsBookmarkFolders(names, pages)),
                                 error)) {
        Messages::fileError(this, error);
        return;
    }
    Messages::information(
        this, tr(ExportTitle),
        tr("Exported %1 with %2 to \"%3\".")
            .arg(pagesText(m_state.PageCount), urls(rows), QDir::toNativeSeparators(path)));
}

// ---- Find ----

void Form1::openFind() {
    if (!LeavePage())
        return;
    if (!m_form20)
        m_form20 = new Form20([this](const QString &text) { return findUrls(text); }, this);
    runModal(m_form20);
    if (m_form20->result() == QDialog::Accepted)
        showFoundUrl(m_form20->chosen());
}

QList<FoundUrl> Form1::findUrls(const QString &text) {
    const UrlQuery query(text);
    QList<FoundUrl> found;
    for (int k = 1; k <= m_state.PageCount; ++k) {
        QList<UrlRecord> records;
        if (!readPageRecords(k, records))
            continue;
        for (int r = 1; r <= records.size(); ++r) {
            const UrlRecord &row = records.at(r - 1);
            QString commentLine;
            if (query.matches(row, &commentLine))
                found.append({k, r, PageCaption(k), ShownDescription(row.Description),
                              TrimTrailingBlanks(row.Url), commentLine});
        }
    }
    return found;
}

void Form1::showFoundUrl(const FoundUrl &found) {
    if (!goToPage(found.page) || found.row > m_table->rowCount())
        return;
    m_table->selectRow(found.row - 1);
    m_table->showRow(found.row - 1);
    UpdateRowButtons();
}

// ---- Pages on disk ----

bool Form1::readPageRecords(int n, QList<UrlRecord> &records) {
    if (!reported(m_pages.readPage(n, records)))
        return false;
    for (UrlRecord &record : records)
        record.Comment = TrimTrailingBlanks(record.Comment);
    return true;
}

bool Form1::writePageRecords(int n, const QList<UrlRecord> &records) {
    if (!reported(m_pages.savePage(n, records)))
        return false;
    if (m_watcher)
        m_watcher->note(m_state.PageFilePaths(n));
    return true;
}
