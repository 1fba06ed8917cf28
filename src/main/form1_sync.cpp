// SPDX-License-Identifier: MIT
#include "main/form1.h"

#include "data/conflictcopies.h"
#include "data/datafolderwatcher.h"
#include "data/records.h"
#include "data/textutil.h"
#include "main/folderlock.h"
#include "ui/bookwindow.h"
#include "ui/listtable.h"
#include "ui/messages.h"
#include "ui/outsidechanges.h"
#include "urls/urltable.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

// A file-sync service (Syncthing, Nextcloud, Dropbox) carries the data folder between machines:
// it replaces a data file with another machine's version, and leaves a conflict copy where both
// machines changed one. Neither may be lost, nor overwritten without the user's word.

namespace {

// While a dialog is open, a change waits; it is looked at again this often until none is.
constexpr int ModalRetryMs = 300;

QList<QByteArray> bytesOf(const QList<UrlRecord> &records) {
    QList<QByteArray> bytes;
    for (const UrlRecord &record : records)
        bytes.append(record.toBytes());
    return bytes;
}

QList<UrlRecord> urlRecordsOf(const QList<QByteArray> &bytes) {
    QList<UrlRecord> records;
    for (const QByteArray &record : bytes)
        records.append(UrlRecord::fromBytes(record));
    return records;
}

QString describeUrl(const QByteArray &record) {
    const UrlRecord url = UrlRecord::fromBytes(record);
    return TrimTrailingBlanks(url.Description) + QStringLiteral(": ") + TrimTrailingBlanks(url.Url);
}

} // namespace

bool Form1::failed(const FileError &error) {
    Messages::fileError(this, error);
    return false;
}

// A lock written on another machine came with the folder: both machines may work on it, the
// sync bringing each one's changes to the other.
bool Form1::openBesideOtherHost() {
    const QString since = QLocale().toString(m_lock->holderSince(), QLocale::ShortFormat);
    if (!Messages::askYesNo(nullptr, tr("Open Folder Here Too"),
                            tr("This folder is open in Linkfold on %1 (since %2). Open it here "
                               "too? Changes made at the same time on both are merged as above.")
                                .arg(m_lock->holderHost(), since),
                            QMessageBox::No))
        return false;
    m_lock->shareWithOtherHost();
    return true;
}

void Form1::watchDataFolder() {
    QStringList files{m_state.PageNameFilePath, m_state.PasswordFilePath, m_state.AddressFilePath};
    for (int k = 1; k <= AppState::MaxPages; ++k)
        files.append(m_state.dataFilePath(AppState::pageFileName(k)));
    m_watcher = std::make_unique<DataFolderWatcher>(m_state.WorkingDirectory, files);
    for (const QString &path :
         {m_state.PageNameFilePath, m_state.PasswordFilePath, m_state.AddressFilePath,
          m_state.PageFilePaths(m_state.CurrentPage)})
        m_watcher->note(path);
    connect(m_watcher.get(), &DataFolderWatcher::changed, this, &Form1::checkOutsideChanges);
    m_outsideRetry = new QTimer(this);
    m_outsideRetry->setSingleShot(true);
    m_outsideRetry->setInterval(ModalRetryMs);
    connect(m_outsideRetry, &QTimer::timeout, this, &Form1::checkOutsideChanges);
    m_pages.setPageNamesWritten([this] { m_watcher->note(m_state.PageNameFilePath); });
}

// The page on screen, the page names and the conflict copies; an open book looks at its own
// file. Anything else waits until no dialog is open.
void Form1::checkOutsideChanges() {
    if (!m_watcher || !m_shown || m_checkingOutside || m_ending)
        return;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *book = qobject_cast<BookWindow *>(modal))
            book->checkOutsideChange();
        m_outsideRetry->start();
        return;
    }
    m_checkingOutside = true;
    forgetStepsOfPagesChangedOutside();
    reloadPageNamesChangedOutside();
    reloadChoicesChangedOutside();
    settlePageChangedOutside(true);
    offerConflictCopies();
    m_checkingOutside = false;
}

// The steps Undo would take back name rows and pages by their places: once another machine has
// changed a page this program knows, or the pages themselves, those places may name something
// else, so the steps go. The page on screen is settled on its own.
void Form1::forgetStepsOfPagesChangedOutside() {
    for (int k = 1; k <= m_state.PageCount; ++k) {
        const QString path = m_state.PageFilePaths(k);
        if (k == m_state.CurrentPage || !m_watcher->isNoted(path) ||
            !m_watcher->changedSinceNoted(path))
            continue;
        m_undo.clear();
        m_watcher->note(path);
    }
}

// Page names are written as soon as they change, so the file holds nothing unsaved of this
// window's: a file changed since this program last wrote it, and that differs from the names,
// was changed elsewhere.
void Form1::reloadPageNamesChangedOutside() {
    const QString path = m_state.PageNameFilePath;
    if (!m_watcher->changedSinceNoted(path))
        return;
    RecordFile file(path, PageNameRecord::Size);
    QList<QByteArray> stored;
    if (!file.openForReading(false) || !file.readRecords(file.count(), stored))
        return; // the next change, or the next save, looks again
    QList<QByteArray> shown;
    for (int k = 1; k <= m_state.PageCount; ++k)
        shown.append(PageNameRecord{m_state.PageNames(k)}.toBytes());
    m_watcher->note(path);
    if (stored == shown || stored.isEmpty())
        return;
    // Undo's page steps count on the pages as this program left them.
    m_undo.clear();
    // The page on screen stays, though the other machine removed it: its rows are not lost.
    const int current = m_state.CurrentPage;
    const QString currentName = m_state.PageNames(current);
    if (!loadPageNames())
        return;
    if (m_state.PageCount < current) {
        m_state.PageCount = current;
        m_state.PageNames(current) = currentName;
    }
    m_state.CurrentPage = current;
    setPageButtonCaption(current);
}

// The Add URL and Edit URL dialogs offer the books' entries as they are now; a book that cannot
// be read is told as at start-up.
void Form1::reloadChoicesChangedOutside() {
    if (!m_watcher->changedSinceNoted(m_state.PasswordFilePath) &&
        !m_watcher->changedSinceNoted(m_state.AddressFilePath))
        return;
    m_watcher->note(m_state.PasswordFilePath);
    m_watcher->note(m_state.AddressFilePath);
    loadBookChoices();
}

// With nothing unsaved the new version is shown; otherwise the user says which version the
// file keeps, asked once, and the answer is saved at once. Where nobody can be asked, both are
// kept.
void Form1::settlePageChangedOutside(bool canAsk) {
    const QString path = m_state.PageFilePaths(m_state.CurrentPage);
    if (m_state.FolderReadOnly || !m_watcher || !m_watcher->changedSinceNoted(path))
        return;
    // A file that cannot be read is told by the save that follows, or by the next look.
    QList<UrlRecord> stored;
    if (!m_pages.readPage(m_state.CurrentPage, stored))
        return;
    m_watcher->note(path);
    const QList<QByteArray> theirs = bytesOf(stored);
    if (theirs == m_recovery.savedRecords())
        return;
    if (!m_recovery.hasChanges()) {
        showRowsKeepingSelection(stored);
        return;
    }
    const OutsideChanges::Answer answer =
        canAsk ? OutsideChanges::ask(this, QFileInfo(path).fileName())
               : OutsideChanges::Answer::KeepBoth;
    ConflictCopies::Merge merge;
    const QList<QByteArray> kept = OutsideChanges::settle(
        answer, pageRecords(), theirs, AppState::MaxRows, ConflictCopies::urlKey, merge);
    if (answer == OutsideChanges::Answer::TakeNew) {
        m_recovery.discard();
        showRowsKeepingSelection(stored);
        return;
    }
    m_recovery.fileNowHolds(theirs);
    fillRowsKeepingSelection(urlRecordsOf(kept));
    if (canAsk) {
        OutsideChanges::reportLeftOut(this, merge, QFileInfo(path).fileName(), describeUrl);
        (void)SaveCurrentPage();
    }
}

void Form1::showRowsKeepingSelection(const QList<UrlRecord> &records) {
    fillRowsKeepingSelection(records);
    trackPage();
}

// The entry selected stays selected where it is found again, by its URL. The steps that Undo
// would take back refer to rows as they were, so they go.
void Form1::fillRowsKeepingSelection(const QList<UrlRecord> &records) {
    m_undo.clear();
    const int selected = m_table->selectedRow();
    const QString url = selected >= 0 ? m_table->text(selected, UrlTable::UrlColumn) : QString();
    fillRows(records);
    for (int row = 0; !url.isNull() && row < records.size(); ++row) {
        if (records.at(row).Url == url) {
            m_table->selectRow(row);
            break;
        }
    }
    UpdateRowButtons();
}

// ---- Conflict copies ----

// Each copy is offered once a run; one declined is offered again at the next start.
void Form1::offerConflictCopies() {
    if (m_state.FolderReadOnly)
        return;
    QStringList names{QFileInfo(m_state.PageNameFilePath).fileName(),
                      QFileInfo(m_state.PasswordFilePath).fileName(),
                      QFileInfo(m_state.AddressFilePath).fileName()};
    for (int k = 1; k <= m_state.PageCount; ++k)
        names.append(AppState::pageFileName(k));
    for (const ConflictCopies::Copy &copy : ConflictCopies::find(m_state.WorkingDirectory, names)) {
        if (m_declinedCopies.contains(copy.path))
            continue;
        if (!OutsideChanges::askMerge(this, QFileInfo(copy.path).fileName(), mergeTarget(copy))) {
            m_declinedCopies.append(copy.path);
            continue;
        }
        FileError error;
        if (!mergeConflictCopy(copy)) {
            m_declinedCopies.append(copy.path);
        } else if (!ConflictCopies::moveToMerged(copy.path, error)) {
            Messages::fileError(this, error);
            m_declinedCopies.append(copy.path);
        }
    }
}

QString Form1::mergeTarget(const ConflictCopies::Copy &copy) const {
    if (copy.dataFileName == QFileInfo(m_state.PasswordFilePath).fileName())
        return tr("the password book");
    if (copy.dataFileName == QFileInfo(m_state.AddressFilePath).fileName())
        return tr("the e-mail address book");
    if (copy.dataFileName == QFileInfo(m_state.PageNameFilePath).fileName())
        return tr("the page names (the pages only it names are added)");
    return tr("page %1").arg(pageOfFile(copy.dataFileName));
}

int Form1::pageOfFile(const QString &fileName) const {
    for (int k = 1; k <= AppState::MaxPages; ++k) {
        if (AppState::pageFileName(k) == fileName)
            return k;
    }
    return 0;
}

// A failure is told here; the copy then stays where it is.
bool Form1::mergeConflictCopy(const ConflictCopies::Copy &copy) {
    const int page = pageOfFile(copy.dataFileName);
    const QString dataPath = m_state.dataFilePath(copy.dataFileName);
    if (page == 0 && dataPath == m_state.PageNameFilePath)
        return mergePageNames(copy.path);
    const int recordSize = page > 0                               ? UrlRecord::Size
                           : dataPath == m_state.PasswordFilePath ? PasswordRecord::Size
                                                                  : AddressRecord::Size;
    RecordFile copyFile(copy.path, recordSize);
    QList<QByteArray> theirs;
    if (!copyFile.readRecords(copyFile.count(), theirs))
        return failed(copyFile.error());
    if (page > 0)
        return mergeIntoPage(page, theirs);
    const bool passwords = dataPath == m_state.PasswordFilePath;
    RecordFile book(dataPath, recordSize);
    QList<QByteArray> ours;
    if (!book.openForReading(true) || !book.readRecords(book.count(), ours))
        return failed(book.error());
    const ConflictCopies::Merge merge =
        ConflictCopies::merge(ours, theirs, AppState::MaxBookRows,
                              passwords ? ConflictCopies::passwordKey : ConflictCopies::addressKey);
    if (!book.replaceWhole(merge.records))
        return failed(book.error());
    OutsideChanges::reportLeftOut(this, merge, copy.dataFileName, [passwords](const QByteArray &r) {
        return passwords ? TrimTrailingBlanks(PasswordRecord::fromBytes(r).LoginName)
                         : TrimTrailingBlanks(AddressRecord::fromBytes(r).Name);
    });
    return true;
}

// Into the page on screen the rows are added as rows of the table, and saved; another page's
// file is merged on disk.
bool Form1::mergeIntoPage(int page, const QList<QByteArray> &theirs) {
    const bool onScreen = page == m_state.CurrentPage;
    QList<UrlRecord> ours;
    if (onScreen) {
        settlePageChangedOutside(true);
        ours = tableRecords();
    } else if (!reported(m_pages.readPage(page, ours))) {
        return false;
    }
    const ConflictCopies::Merge merge =
        ConflictCopies::merge(bytesOf(ours), theirs, AppState::MaxRows, ConflictCopies::urlKey);
    if (onScreen) {
        fillRowsKeepingSelection(urlRecordsOf(merge.records));
        if (!SaveCurrentPage())
            return false;
    } else if (!reported(m_pages.savePage(page, urlRecordsOf(merge.records)))) {
        return false;
    } else {
        m_undo.clear(); // its steps name that page's rows by places the merge has moved
    }
    OutsideChanges::reportLeftOut(this, merge, AppState::pageFileName(page), describeUrl);
    return true;
}

// A conflict copy of the page names differs from the file in the names of pages it has: the
// pages beyond the folder's last are added with its names, up to the most the program holds.
// Names it gives to pages the folder has too stay as the folder has them.
bool Form1::mergePageNames(const QString &copyPath) {
    RecordFile copyFile(copyPath, PageNameRecord::Size);
    QList<QByteArray> theirs;
    if (!copyFile.readRecords(qMin<qint64>(copyFile.count(), AppState::MaxPages), theirs))
        return failed(copyFile.error());
    if (theirs.size() <= m_state.PageCount)
        return true;
    for (int k = m_state.PageCount + 1; k <= theirs.size(); ++k)
        m_state.PageNames(k) = PageNameRecord::fromBytes(theirs.at(k - 1)).PageName;
    // Undoing Add New Page would now take away a page of the other machine's.
    m_undo.clear();
    const int count = m_state.PageCount;
    m_state.PageCount = int(theirs.size());
    for (int k = count + 1; k <= m_state.PageCount; ++k) {
        if (!writePageName(k)) {
            m_state.PageCount = k - 1;
            return false;
        }
    }
    const bool loaded = loadPageNames();
    m_watcher->note(m_state.PageNameFilePath);
    setPageButtonCaption(m_state.CurrentPage);
    return loaded;
}
