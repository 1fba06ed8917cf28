// SPDX-License-Identifier: MIT
#include "data/pagestore.h"

#include "data/appstate.h"
#include "data/ownfiles.h"
#include "data/textutil.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString Untitled = QStringLiteral("Untitled");

} // namespace

PageStore::PageStore(AppState &state)
    : m_state(state) {}

bool PageStore::fail(const FileError &error) {
    m_error = error;
    return false;
}

QList<UnloadedRecords> PageStore::takeUnloaded() {
    return std::exchange(m_unloaded, {});
}

void PageStore::noteUnloaded(const UnloadedRecords &unloaded) {
    if (NoteUnloadedRecords(m_state, unloaded))
        m_unloaded.append(unloaded);
}

QString PageStore::caption(int n) const {
    return caption(n, TrimTrailingBlanks(m_state.PageNames(n)));
}

QString PageStore::caption(int n, const QString &shownName) {
    return QCoreApplication::translate("PageStore", "Page %1 - %2").arg(n).arg(shownName);
}

void PageStore::setPageFilePath(int n) {
    m_state.PageFilePaths(n) = m_state.dataFilePath(AppState::pageFileName(n));
}

void PageStore::setUntitledPage() {
    m_state.PageCount = 1;
    m_state.PageNames(1) = FitToWidth(Untitled, AppState::PageNameWidth);
}

// ---- Names ----

bool PageStore::loadPageNames() {
    RecordFile file(m_state.PageNameFilePath, PageNameRecord::Size);
    QList<QByteArray> records;
    const bool opened = file.openForReading(!m_state.FolderReadOnly);
    const qint64 total = opened ? file.countRounded() : 0;
    bool loaded = opened && file.readRecords(qMin<qint64>(total, AppState::MaxPages), records);
    if (!loaded) {
        fail(file.error());
        if (m_state.PageCount == 0)
            setUntitledPage();
    } else {
        noteUnloaded(UnloadedRecords::of(file, total, records.size()));
        m_state.PageCount = int(records.size());
        for (int k = 1; k <= m_state.PageCount; ++k)
            m_state.PageNames(k) = PageNameRecord::fromBytes(records.at(k - 1)).PageName;
        if (m_state.PageCount == 0) {
            setUntitledPage();
            loaded = m_state.FolderReadOnly || writePageName(1);
        }
    }
    // The count may have been read afresh, so every page counted needs its file's path.
    for (int k = 1; k <= m_state.PageCount; ++k)
        setPageFilePath(k);
    return loaded;
}

bool PageStore::readPageName(int n, QString &name) {
    RecordFile file(m_state.PageNameFilePath, PageNameRecord::Size);
    QByteArray record;
    if (!file.readRecord(n, record))
        return fail(file.error());
    name = PageNameRecord::fromBytes(record).PageName;
    return true;
}

bool PageStore::writePageName(int n) {
    RecordFile file(m_state.PageNameFilePath, PageNameRecord::Size);
    const bool written = file.writeRecord(n, PageNameRecord{m_state.PageNames(n)}.toBytes());
    tellPageNamesWritten();
    return written || fail(file.error());
}

void PageStore::tellPageNamesWritten() const {
    if (m_pageNamesWritten)
        m_pageNamesWritten();
}

// ---- Page files ----

bool PageStore::readPage(int n, QList<UrlRecord> &records) {
    RecordFile file(m_state.PageFilePaths(n), UrlRecord::Size);
    QList<QByteArray> bytes;
    if (!file.openForReading(!m_state.FolderReadOnly) ||
        !file.readRecords(qMin<qint64>(file.count(), AppState::MaxRows), bytes))
        return fail(file.error());
    noteUnloaded(UnloadedRecords::of(file, file.count(), bytes.size()));
    records.clear();
    for (const QByteArray &record : std::as_const(bytes))
        records.append(UrlRecord::fromBytes(record));
    return true;
}

bool PageStore::savePage(int n, const QList<UrlRecord> &records) {
    const QString &path = m_state.PageFilePaths(n);
    FileError error;
    if (!BackUpUnloadedRecords(m_state, path, error))
        return fail(error);
    QList<QByteArray> bytes;
    bytes.reserve(records.size());
    for (const UrlRecord &record : records)
        bytes.append(record.toBytes());
    RecordFile file(path, UrlRecord::Size);
    if (!file.replaceWhole(bytes))
        return fail(file.error());
    return true;
}

// The files of new numbers come first and those of pages already counted (the fresh page an
// import takes the place of) last, so that a counted page changes just before the names do.
int PageStore::writeImportedPageFiles(int first, const QList<NewPage> &pages) {
    const int replaced = qBound(0, m_state.PageCount - first + 1, int(pages.size()));
    QList<int> order;
    for (int k = replaced; k < pages.size(); ++k)
        order.append(k);
    for (int k = 0; k < replaced; ++k)
        order.append(k);
    int failedAt = int(pages.size());
    for (int k : std::as_const(order)) {
        if (k > failedAt)
            continue;
        QList<QByteArray> bytes;
        bytes.reserve(pages.at(k).rows.size());
        for (const UrlRecord &record : pages.at(k).rows)
            bytes.append(record.toBytes());
        RecordFile file(pagePath(first + k), UrlRecord::Size);
        if (!file.replaceWhole(bytes)) {
            fail(file.error());
            failedAt = k;
        }
    }
    return failedAt;
}

bool PageStore::writeImportedPages(int first, const QList<NewPage> &pages, int &written) {
    written = writeImportedPageFiles(first, pages);
    const bool filesWritten = written == pages.size();
    if (written == 0)
        return filesWritten;
    QList<QByteArray> names;
    for (int k = 1; k < first; ++k)
        names.append(PageNameRecord{m_state.PageNames(k)}.toBytes());
    for (int k = 0; k < written; ++k)
        names.append(PageNameRecord{pages.at(k).name}.toBytes());
    FileError error;
    if (!BackUpUnloadedRecords(m_state, m_state.PageNameFilePath, error) ||
        !writePageNames(names)) {
        if (!error.path.isEmpty())
            fail(error);
        written = 0;
        return false;
    }
    for (int k = 0; k < written; ++k) {
        m_state.PageNames(first + k) = FitToWidth(pages.at(k).name, AppState::PageNameWidth);
        setPageFilePath(first + k);
    }
    m_state.PageCount = first + written - 1;
    return filesWritten;
}

// ---- Adding and renaming ----

bool PageStore::addPage(const QString &typedName) {
    const int n = m_state.PageCount + 1;
    RecordFile leftOver(pagePath(n), UrlRecord::Size);
    if (leftOver.size() > 0 && !leftOver.replaceWhole({}))
        return fail(leftOver.error());
    m_state.PageNames(n) = FitToWidth(typedName, AppState::PageNameWidth);
    if (!writePageName(n))
        return false;
    m_state.PageCount = n;
    m_state.CurrentPage = n;
    setPageFilePath(n);
    return true;
}

bool PageStore::renameCurrentPage(const QString &typedName) {
    const int n = m_state.CurrentPage;
    const QString previous = m_state.PageNames(n);
    m_state.PageNames(n) =
        FitToWidth(typedName.isEmpty() ? Untitled : typedName, AppState::PageNameWidth);
    if (!writePageName(n)) {
        m_state.PageNames(n) = previous;
        return false;
    }
    return true;
}

// ---- Deleting ----
//
// Deleting page P of N moves the file of every later page K down to number K - 1 by renaming,
// after the deleted page's own file has been renamed aside. Before the first change a journal
// records P, N and the names as they will be; the deletion is done once the journal is gone.
// Every state between is one that start-up can finish from the journal and the files alone:
// the page file missing among P ... N tells how far the renaming got, since every one of them is
// made to exist before the journal is written.

namespace {

// "deletes" or "inserts"
QByteArray journalHeader(const char *change, int page, int count) {
    return QStringLiteral("Linkfold %1 page %2 of %3")
        .arg(QLatin1String(change))
        .arg(page)
        .arg(count)
        .toLatin1()
        .leftJustified(PageNameRecord::Size, ' ');
}

// A deletion's journal holds the header and the names left; an insertion's the header and the
// names with the inserted one, `count` being the number of pages before it.
bool parseJournalHeader(const QByteArray &record, int &page, int &count, bool &inserts) {
    const QRegularExpression header(
        QStringLiteral("^Linkfold (deletes|inserts) page (\\d+) of (\\d+) *$"));
    const QRegularExpressionMatch match = header.match(QString::fromLatin1(record));
    if (!match.hasMatch())
        return false;
    inserts = match.captured(1) == QStringLiteral("inserts");
    page = match.captured(2).toInt();
    count = match.captured(3).toInt();
    return page >= 1 && page <= count + (inserts ? 1 : 0) &&
           count + (inserts ? 1 : 0) <= AppState::MaxPages;
}

} // namespace

QString PageStore::journalPath() const {
    return m_state.dataFilePath(
        OwnFiles::journalName(QFileInfo(m_state.PageNameFilePath).fileName()));
}

// Where earlier versions kept the journal and the set-aside file: after the data files' names.
QString PageStore::legacyJournalPath() const {
    return m_state.PageNameFilePath + QStringLiteral(".journal");
}

QString PageStore::legacySetAsidePath(int page) const {
    return pagePath(page) + QStringLiteral(".deleted");
}

QString PageStore::pagePath(int n) const {
    return m_state.dataFilePath(AppState::pageFileName(n));
}

QString PageStore::setAsidePath(int page) const {
    return m_state.dataFilePath(OwnFiles::setAsideName(AppState::pageFileName(page)));
}

PageStore::Deletion PageStore::deleteCurrentPage() {
    const int page = m_state.CurrentPage;
    const int count = m_state.PageCount;
    QList<QByteArray> names;
    for (int k = 1; k <= count; ++k) {
        if (k != page)
            names.append(PageNameRecord{m_state.PageNames(k)}.toBytes());
    }
    if (!backUpBeforeDeletion(page) || !makePageFiles(page, count) ||
        !writeJournal(page, count, names))
        return Deletion::NothingChanged;
    if (!writePageNames(names)) {
        (void)RecordFile(journalPath(), PageNameRecord::Size).remove(); // nothing has changed
        return Deletion::NothingChanged;
    }
    int done = 0;
    if (!movePages(page, count, 0, done)) {
        undoDeletion(page, count, done);
        return Deletion::NothingChanged;
    }
    // What is left is tidying that start-up also does from the journal.
    (void)finishDeletion(page, journalPath());
    for (int k = page; k < count; ++k)
        m_state.PageNames(k) = m_state.PageNames(k + 1);
    if (page == count)
        --m_state.CurrentPage;
    --m_state.PageCount;
    return Deletion::Deleted;
}

bool PageStore::finishInterruptedDeletion() {
    const bool legacy = !QFileInfo::exists(journalPath()) && QFileInfo::exists(legacyJournalPath());
    RecordFile journal(legacy ? legacyJournalPath() : journalPath(), PageNameRecord::Size);
    if (!QFileInfo::exists(journal.path()))
        return true;
    QList<QByteArray> records;
    int page = 0;
    int count = 0;
    bool inserts = false;
    if (!journal.readRecords(journal.count(), records))
        return fail(journal.error());
    if (records.isEmpty() || !parseJournalHeader(records.first(), page, count, inserts) ||
        records.size() != count + (inserts ? 2 : 0))
        return fail({journal.path(),
                     QCoreApplication::translate("PageStore", "Not an unfinished page deletion.")});
    records.removeFirst();
    if (inserts) {
        int done = 0;
        return movePagesUp(page, count, movesUpDone(page, count), done) &&
               finishInsertion(records, journal.path());
    }
    if (legacy && !adoptLegacySetAside(page))
        return false;
    int done = 0;
    return writePageNames(records) && movePages(page, count, movesDone(page, count), done) &&
           finishDeletion(page, journal.path());
}

// The set-aside file of a deletion that an earlier version began takes today's name, so that
// the rest of the deletion goes on as one of today's.
bool PageStore::adoptLegacySetAside(int page) {
    RecordFile setAside(legacySetAsidePath(page), UrlRecord::Size);
    if (QFileInfo::exists(setAside.path()) && !setAside.moveOver(setAsidePath(page)))
        return fail(setAside.error());
    return true;
}

bool PageStore::backUpBeforeDeletion(int page) {
    FileError error;
    if (BackUpUnloadedRecords(m_state, m_state.PageNameFilePath, error) &&
        BackUpUnloadedRecords(m_state, m_state.PageFilePaths(page), error))
        return true;
    return fail(error);
}

// A page added and never saved has no file; an empty one shows the same page.
bool PageStore::makePageFiles(int page, int count) {
    for (int k = page; k <= count; ++k) {
        RecordFile file(pagePath(k), UrlRecord::Size);
        if (!file.ensureExists())
            return fail(file.error());
    }
    return true;
}

bool PageStore::writeJournal(int page, int count, const QList<QByteArray> &names) {
    RecordFile journal(journalPath(), PageNameRecord::Size);
    if (!journal.replaceWhole(QList<QByteArray>{journalHeader("deletes", page, count)} + names))
        return fail(journal.error());
    return true;
}

bool PageStore::writePageNames(const QList<QByteArray> &names) {
    RecordFile file(m_state.PageNameFilePath, PageNameRecord::Size);
    const bool written = file.replaceWhole(names);
    tellPageNamesWritten();
    return written || fail(file.error());
}

// Step 0 sets the deleted page's file aside; step s moves page `page + s` down by one.
bool PageStore::movePages(int page, int count, int from, int &done) {
    done = from;
    for (int step = from; step <= count - page; ++step) {
        const int k = page + step;
        RecordFile file(pagePath(k), UrlRecord::Size);
        if (!file.moveOver(step == 0 ? setAsidePath(page) : pagePath(k - 1)))
            return fail(file.error());
        done = step + 1;
    }
    return true;
}

// After s steps the file of number `page + s - 1` is the one missing; after the last the
// set-aside file may be gone too.
int PageStore::movesDone(int page, int count) const {
    if (!QFileInfo::exists(setAsidePath(page)))
        return QFileInfo::exists(pagePath(count)) ? 0 : count - page + 1;
    for (int k = page; k <= count; ++k) {
        if (!QFileInfo::exists(pagePath(k)))
            return k - page + 1;
    }
    return 0;
}

bool PageStore::finishDeletion(int page, const QString &journalFile) {
    RecordFile setAside(setAsidePath(page), UrlRecord::Size);
    RecordFile journal(journalFile, PageNameRecord::Size);
    if (!setAside.remove())
        return fail(setAside.error());
    if (!journal.remove())
        return fail(journal.error());
    return true;
}

// Moves back what had moved and writes the names as they were; the error reported is the one
// that stopped the deletion. Should the way back fail too, the journal stays, and start-up
// finishes the deletion.
void PageStore::undoDeletion(int page, int count, int done) {
    const FileError cause = m_error;
    QList<QByteArray> names;
    for (int k = 1; k <= count; ++k)
        names.append(PageNameRecord{m_state.PageNames(k)}.toBytes());
    bool undone = true;
    for (int step = done - 1; undone && step >= 0; --step) {
        const int k = page + step;
        RecordFile file(step == 0 ? setAsidePath(page) : pagePath(k - 1), UrlRecord::Size);
        undone = file.moveOver(pagePath(k));
    }
    if (undone && writePageNames(names))
        (void)RecordFile(journalPath(), PageNameRecord::Size).remove();
    m_error = cause;
}

// ---- Inserting ----
//
// Inserting page P among N pages first writes its rows to the set-aside file of number P, then
// the journal with the names as they will be. Each page K from N down to P then moves up to
// K + 1 by renaming, and the set-aside file takes number P; the names follow. The number missing
// among P ... N + 1 tells how far the renaming got, since the files of P ... N are made to exist
// and no file of N + 1 is left before the journal is written.

bool PageStore::insertPage(int page, const QString &name, const QList<UrlRecord> &rows) {
    const int count = m_state.PageCount;
    Q_ASSERT(page >= 1 && page <= count + 1 && count < AppState::MaxPages);
    QList<QByteArray> names;
    for (int k = 1; k <= count; ++k) {
        if (k == page)
            names.append(PageNameRecord{name}.toBytes());
        names.append(PageNameRecord{m_state.PageNames(k)}.toBytes());
    }
    if (page == count + 1)
        names.append(PageNameRecord{name}.toBytes());
    QList<QByteArray> bytes;
    for (const UrlRecord &record : rows)
        bytes.append(record.toBytes());
    FileError error;
    if (!BackUpUnloadedRecords(m_state, m_state.PageNameFilePath, error))
        return fail(error);
    RecordFile leftOver(pagePath(count + 1), UrlRecord::Size);
    RecordFile setAside(setAsidePath(page), UrlRecord::Size);
    if (!makePageFiles(page, count))
        return false;
    if (!leftOver.remove())
        return fail(leftOver.error());
    if (!setAside.replaceWhole(bytes))
        return fail(setAside.error());
    RecordFile journal(journalPath(), PageNameRecord::Size);
    if (!journal.replaceWhole(QList<QByteArray>{journalHeader("inserts", page, count)} + names)) {
        fail(journal.error());
        (void)setAside.remove(); // nothing else has changed
        return false;
    }
    int done = 0;
    if (!movePagesUp(page, count, 0, done) || !finishInsertion(names, journalPath())) {
        undoInsertion(page, count, done);
        return false;
    }
    for (int k = count; k >= page; --k)
        m_state.PageNames(k + 1) = m_state.PageNames(k);
    m_state.PageNames(page) = FitToWidth(name, AppState::PageNameWidth);
    m_state.PageCount = count + 1;
    setPageFilePath(count + 1);
    return true;
}

// Step s < N - P + 1 moves page N - s up by one; the last step brings the set-aside file in.
bool PageStore::movePagesUp(int page, int count, int from, int &done) {
    done = from;
    for (int step = from; step <= count - page + 1; ++step) {
        const int k = count - step;
        RecordFile file(k >= page ? pagePath(k) : setAsidePath(page), UrlRecord::Size);
        if (!file.moveOver(pagePath(k + 1)))
            return fail(file.error());
        done = step + 1;
    }
    return true;
}

int PageStore::movesUpDone(int page, int count) const {
    if (!QFileInfo::exists(setAsidePath(page)))
        return count - page + 2;
    for (int k = count + 1; k > page; --k) {
        if (!QFileInfo::exists(pagePath(k)))
            return count + 1 - k;
    }
    return count - page + 1;
}

bool PageStore::finishInsertion(const QList<QByteArray> &names, const QString &journalFile) {
    if (!writePageNames(names))
        return false;
    RecordFile journal(journalFile, PageNameRecord::Size);
    if (!journal.remove())
        return fail(journal.error());
    return true;
}

// Moves back what had moved; the journal goes once all is back, else start-up finishes.
void PageStore::undoInsertion(int page, int count, int done) {
    const FileError cause = m_error;
    bool undone = true;
    for (int step = done - 1; undone && step >= 0; --step) {
        const int k = count - step;
        RecordFile file(pagePath(k + 1), UrlRecord::Size);
        undone = file.moveOver(k >= page ? pagePath(k) : setAsidePath(page));
    }
    QList<QByteArray> names;
    for (int k = 1; k <= count; ++k)
        names.append(PageNameRecord{m_state.PageNames(k)}.toBytes());
    if (undone && writePageNames(names)) {
        (void)RecordFile(journalPath(), PageNameRecord::Size).remove();
        (void)RecordFile(setAsidePath(page), UrlRecord::Size).remove();
    }
    m_error = cause;
}

// ---- Removing the last pages ----

bool PageStore::removePagesFrom(int first) {
    const int count = m_state.PageCount;
    QList<QByteArray> names;
    for (int k = 1; k < first; ++k)
        names.append(PageNameRecord{m_state.PageNames(k)}.toBytes());
    if (first == 1)
        names.append(PageNameRecord{Untitled}.toBytes());
    FileError error;
    if (!BackUpUnloadedRecords(m_state, m_state.PageNameFilePath, error))
        return fail(error);
    if (!writePageNames(names))
        return false;
    m_state.PageCount = int(names.size());
    if (first == 1)
        setUntitledPage();
    m_state.CurrentPage = qMin(m_state.CurrentPage, m_state.PageCount);
    for (int k = count; k >= first; --k) {
        RecordFile file(pagePath(k), UrlRecord::Size);
        const bool removed = k == 1 ? file.replaceWhole({}) : file.remove();
        if (!removed)
            return fail(file.error());
    }
    return true;
}
