#include "main/form1.h"
#include "ui_form1.h"

#include "data/bookmarkfile.h"
#include "data/durablefile.h"
#include "data/ownfiles.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "data/textutil.h"
#include "main/form20.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "urls/bookmarkentries.h"
#include "urls/urlsearch.h"
#include "urls/urltable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QSet>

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

QString pages(int n) {
    return counted(n, QCoreApplication::translate("Form1", "page"),
                   QCoreApplication::translate("Form1", "pages"));
}

QString importSummary(const BookmarkImport &import, int pagesWritten) {
    int rows = 0;
    for (int k = 0; k < pagesWritten; ++k)
        rows += int(import.pages.at(k).rows.size());
    QStringList skipped;
    const auto note = [&skipped](int n, const QString &text) {
        if (n > 0)
            skipped.append(QStringLiteral("- ") + text);
    };
    const int unwritten = int(import.pages.size()) - pagesWritten;
    note(
        unwritten,
        QCoreApplication::translate("Form1", "%1 that could not be written").arg(pages(unwritten)));
    note(import.rowsOverPageLimit,
         QCoreApplication::translate("Form1", "%1 beyond the %2 that a page holds")
             .arg(urls(import.rowsOverPageLimit))
             .arg(AppState::MaxRows));
    note(import.foldersOverPageLimit,
         QCoreApplication::translate("Form1", "%1 with %2 beyond the %3 pages that Linkfold holds")
             .arg(counted(import.foldersOverPageLimit,
                          QCoreApplication::translate("Form1", "folder"),
                          QCoreApplication::translate("Form1", "folders")),
                  urls(import.rowsOfFoldersOverPageLimit))
             .arg(AppState::MaxPages));
    note(import.urlsTooLong, QCoreApplication::translate("Form1", "%1 longer than %2 characters")
                                 .arg(urls(import.urlsTooLong))
                                 .arg(UrlRecord::UrlWidth));
    note(import.rowsWithUnstorableText,
         QCoreApplication::translate("Form1", "%1 with characters that the data files cannot hold")
             .arg(urls(import.rowsWithUnstorableText)));
    note(import.urlsOfOtherSchemes,
         QCoreApplication::translate(
             "Form1", "%1 of a kind that Linkfold does not open (such as javascript:, data:, "
                      "place: or file:)")
             .arg(urls(import.urlsOfOtherSchemes)));
    QString text = QCoreApplication::translate("Form1", "Imported %1 with %2.")
                       .arg(pages(pagesWritten), urls(rows));
    if (!skipped.isEmpty())
        text += QCoreApplication::translate("Form1", "\n\nNot imported:\n") + skipped.join(u'\n');
    return text;
}

bool holdsBookmarks(const QList<BookmarkFile::Folder> &folders) {
    for (const BookmarkFile::Folder &folder : folders) {
        if (!folder.bookmarks.isEmpty())
            return true;
    }
    return folders.size() > 1;
}

} // namespace

void Form1::connectBookmarkCommands() {
    connect(ui->importbookmarks, &QAction::triggered, this, &Form1::importBookmarks);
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
    if (path.isEmpty() || !readBookmarkFile(path, bytes))
        return;
    const QList<BookmarkFile::Folder> folders = BookmarkFile::parse(bytes);
    if (!holdsBookmarks(folders)) {
        Messages::exclamation(
            this, tr(ImportTitle),
            tr("The file \"%1\" holds no bookmarks.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    importBookmarkFolders(folders);
}

void Form1::importBookmarkFolders(const QList<BookmarkFile::Folder> &folders) {
    if (!LeavePage())
        return;
    const int first = reusesFreshPage() ? 1 : m_state.PageCount + 1;
    const BookmarkImport import = ImportBookmarks(folders, AppState::MaxPages - first + 1);
    const int written = writeImportedPages(first, import);
    if (written > 0 && ShowPage(first))
        UpdateRowButtons();
    Messages::information(this, tr(ImportTitle), importSummary(import, written));
}

bool Form1::readBookmarkFile(const QString &path, QByteArray &bytes) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        Messages::fileError(
            this, {path, QFileInfo(path).isFile() ? file.errorString() : tr("not a file")});
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Messages::fileError(this, {path, file.errorString()});
        return false;
    }
    return true;
}

// A program that has never been used has one empty page named "Untitled": the first imported
// page takes its place rather than leave it empty in front of the imported ones.
bool Form1::reusesFreshPage() const {
    return m_state.PageCount == 1 && m_table->rowCount() == 0 &&
           TrimTrailingBlanks(m_state.PageNames(1)) == QStringLiteral("Untitled");
}

// The number of pages written before the first failure, if any.
int Form1::writeImportedPages(int first, const BookmarkImport &import) {
    int written = 0;
    for (const BookmarkImport::Page &page : import.pages) {
        if (!writeImportedPage(first + written, page.name, page.rows))
            break;
        ++written;
    }
    return written;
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
    QList<BookmarkFile::Folder> folders;
    int rows = 0;
    for (int k = 1; k <= m_state.PageCount; ++k) {
        QList<UrlRecord> records;
        if (!readPageRecords(k, records))
            return;
        folders.append(PageAsBookmarkFolder(m_state.PageNames(k), records));
        rows += int(records.size());
    }
    FileError error;
    if (!RecordFile::replaceFile(path, BookmarkFile::write(folders), error)) {
        Messages::fileError(this, error);
        return;
    }
    Messages::information(
        this, tr(ExportTitle),
        tr("Exported %1 with %2 to \"%3\".")
            .arg(pages(int(folders.size())), urls(rows), QDir::toNativeSeparators(path)));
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
    m_table->column(DescriptionColumn)
        ->scrollToItem(m_table->column(DescriptionColumn)->item(found.row - 1));
    m_table->alignOn(DescriptionColumn);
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

bool Form1::writeImportedPage(int n, const QString &name, const QList<UrlRecord> &rows) {
    return reported(m_pages.writeImportedPage(n, name, rows));
}
