#include "data/pagestore.h"

#include "data/appstate.h"
#include "data/textutil.h"

namespace {

const QString Untitled = QStringLiteral("Untitled");

} // namespace

PageStore::PageStore(AppState &state)
    : m_state(state) {}

bool PageStore::fail(const FileError &error) {
    m_error = error;
    return false;
}

QList<PageStore::Overflow> PageStore::takeOverflows() {
    return std::exchange(m_overflows, {});
}

void PageStore::noteOverflow(const QString &path, qint64 total, qint64 loaded) {
    if (total <= loaded || m_state.FilesWithUnloadedRecords.contains(path))
        return;
    m_state.FilesWithUnloadedRecords.insert(path);
    m_overflows.append({path, total, loaded});
}

QString PageStore::caption(int n) const {
    return QStringLiteral("Page %1 - %2").arg(n).arg(TrimTrailingBlanks(m_state.PageNames(n)));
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
    const bool opened = file.ensureExists();
    const qint64 total = opened ? file.countRounded() : 0;
    bool loaded = opened && file.readRecords(qMin<qint64>(total, AppState::MaxPages), records);
    if (!loaded) {
        fail(file.error());
        if (m_state.PageCount == 0)
            setUntitledPage();
    } else {
        noteOverflow(file.path(), total, records.size());
        m_state.PageCount = int(records.size());
        for (int k = 1; k <= m_state.PageCount; ++k)
            m_state.PageNames(k) = PageNameRecord::fromBytes(records.at(k - 1)).PageName;
        if (m_state.PageCount == 0) {
            setUntitledPage();
            loaded = writePageName(1);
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
    if (!file.writeRecord(n, PageNameRecord{m_state.PageNames(n)}.toBytes()))
        return fail(file.error());
    return true;
}

// ---- Page files ----

bool PageStore::readPage(int n, QList<UrlRecord> &records) {
    RecordFile file(m_state.PageFilePaths(n), UrlRecord::Size);
    QList<QByteArray> bytes;
    if (!file.ensureExists() ||
        !file.readRecords(qMin<qint64>(file.count(), AppState::MaxRows), bytes))
        return fail(file.error());
    noteOverflow(file.path(), file.count(), bytes.size());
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

// ---- Adding and renaming ----

bool PageStore::addPage(const QString &typedName) {
    const int n = m_state.PageCount + 1;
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

// The names are written first, so that a page-name file that cannot be written stops the
// deletion before any page file moves; after a later failure the names are written again as the
// page files then stand.
PageStore::Deletion PageStore::deleteCurrentPage() {
    const int page = m_state.CurrentPage;
    const int count = m_state.PageCount;
    if (!backUpBeforeDeletion(page) || !writePageNames(count, page))
        return Deletion::NothingChanged;
    int moved = 0;
    if (!closePageGap(page, count, moved) || !removePageFile(count)) {
        const FileError first = m_error;
        (void)writePageNames(count, 0); // the first failure is the one reported
        m_error = first;
        return moved > 0 ? Deletion::PagesMoved : Deletion::NothingChanged;
    }
    if (page == count)
        --m_state.CurrentPage;
    --m_state.PageCount;
    return Deletion::Deleted;
}

bool PageStore::backUpBeforeDeletion(int page) {
    FileError error;
    if (BackUpUnloadedRecords(m_state, m_state.PageNameFilePath, error) &&
        BackUpUnloadedRecords(m_state, m_state.PageFilePaths(page), error))
        return true;
    return fail(error);
}

// Replaces the page-name file whole with the names of pages 1 ... count, leaving out page
// `skipped` (0 for none).
bool PageStore::writePageNames(int count, int skipped) {
    QList<QByteArray> records;
    for (int k = 1; k <= count; ++k) {
        if (k != skipped)
            records.append(PageNameRecord{m_state.PageNames(k)}.toBytes());
    }
    RecordFile file(m_state.PageNameFilePath, PageNameRecord::Size);
    if (!file.replaceWhole(records))
        return fail(file.error());
    return true;
}

// Moves every page after the given one down by one number, its name along with its file, so
// that PageNames describes the page files on disk after each step.
bool PageStore::closePageGap(int page, int count, int &moved) {
    for (int k = page + 1; k <= count; ++k) {
        RecordFile file(m_state.PageFilePaths(k), UrlRecord::Size);
        if (!file.copyOver(m_state.PageFilePaths(k - 1)))
            return fail(file.error());
        m_state.PageNames(k - 1) = m_state.PageNames(k);
        ++moved;
    }
    return true;
}

bool PageStore::removePageFile(int n) {
    RecordFile file(m_state.PageFilePaths(n), UrlRecord::Size);
    if (!file.remove())
        return fail(file.error());
    return true;
}
