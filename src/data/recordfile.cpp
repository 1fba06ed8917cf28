// SPDX-License-Identifier: MIT
#include "data/recordfile.h"

#include "data/durablefile.h"
#include "data/ownfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// Reads and writes files of fixed-size records, opening the file anew for each call, so an object
// keeps no handle between calls. Plain reads go through QFile, while record writes, whole
// replacements and renames go through DurableFile. Paths are checked with isIrregular() before
// they are opened for reading or writing. A failing member returns false and leaves path and
// reason in m_error, which a later success does not clear. openForReading() also sets m_absent,
// which lets readRecords() accept a missing file.
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Whether something other than a regular file stands at the path, a link followed to its end.
// Asked before every open: opening a FIFO blocks, and a device reads without end.
bool isIrregular(const QString &path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

} // namespace

// QT_TRANSLATE_NOOP only marks the text for the translation tools; the pointer keeps the source
// text, and refuseIrregular() looks up the translation when it is needed.
const char *const RecordFile::NotARegularFile =
    QT_TRANSLATE_NOOP("RecordFile", "not a regular file");

RecordFile::RecordFile(QString path, int recordSize)
    : m_path(std::move(path))
    , m_recordSize(recordSize) {
    // count() and countRounded() divide by this size, so zero must never get in. The check is gone
    // in builds without assertions.
    Q_ASSERT(recordSize > 0);
}

// The constant false lets a caller record the reason and return in one statement.
bool RecordFile::fail(const QString &reason) {
    m_error = {m_path, reason};
    return false;
}

// True means refused: fail() returns false, so its negation turns the recorded error into a true
// result.
bool RecordFile::refuseIrregular() {
    return isIrregular(m_path) && !fail(QCoreApplication::translate("RecordFile", NotARegularFile));
}

// A file that exists is only opened for reading: it may lie on a medium that cannot be written.
bool RecordFile::ensureExists() {
    return openForReading(true);
}

bool RecordFile::openForReading(bool create) {
    if (refuseIrregular())
        return false;
    QFile file(m_path);
    // Sampled before the open, because opening with ReadWrite creates the file.
    const bool exists = QFileInfo::exists(m_path);
    // Set anew by each call that passes the check above, so a file that has appeared since is read
    // normally.
    m_absent = !exists && !create;
    if (m_absent)
        return true;
    // OwnerOnly goes into the creating open itself rather than being set afterwards, which would
    // leave the new file with wider permissions for a moment.
    if (!(exists ? file.open(QIODevice::ReadOnly) : file.open(QIODevice::ReadWrite, OwnerOnly)))
        return fail(file.errorString());
    return true;
}

qint64 RecordFile::size() const {
    const QFileInfo info(m_path);
    return info.isFile() ? info.size() : 0;
}

qint64 RecordFile::count() const {
    // Integer division drops the remainder: 2000 bytes of 890-byte records count as 2.
    return size() / m_recordSize;
}

qint64 RecordFile::countRounded() const {
    // With 890-byte records, 1335 bytes give 1.5 and round to 2, while 2225 bytes give 2.5 and
    // also round to 2.
    const double quotient = double(size()) / m_recordSize;
    return qint64(std::nearbyint(quotient)); // the default rounding mode sends a half to even
}

qint64 RecordFile::bytesBeyond(qint64 n) const {
    // For 2000 bytes and 890-byte records, n = 2 leaves 220; n = 3 would give a negative number
    // and is raised to 0.
    return qMax<qint64>(0, size() - n * m_recordSize);
}

bool RecordFile::readBytes(qint64 length, QByteArray &bytes) {
    if (refuseIrregular())
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    bytes = length < 0 ? file.readAll() : file.read(length);
    // An empty or short result can simply mean the end of the file, so only the error state tells
    // a failed read.
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    return true;
}

bool RecordFile::readRecord(qint64 k, QByteArray &record) {
    Q_ASSERT(k >= 1);
    if (refuseIrregular())
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // Cleared first, so that the caller's earlier bytes cannot pass for a record when the seek
    // fails.
    record.clear();
    // Records count from 1, so record 3 of 890 bytes starts at byte 1780. A failed seek is
    // reported as success with an empty record.
    if (!file.seek((k - 1) * m_recordSize))
        return true;
    record = file.read(m_recordSize);
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    return true;
}

bool RecordFile::readRecords(qint64 n, QList<QByteArray> &records) {
    records.clear();
    // Only a request for no records succeeds on a missing file; a larger n goes on to the open,
    // which fails.
    if (m_absent && n == 0)
        return true;
    QByteArray bytes;
    if (!readBytes(n * m_recordSize, bytes))
        return false;
    records.reserve(n);
    // The list gets n entries even from a shorter file, as mid() past the end yields an empty
    // array. With 2000 bytes, 890-byte records and n = 4 the lengths are 890, 890, 220 and 0.
    for (qint64 k = 0; k < n; ++k)
        records.append(bytes.mid(k * m_recordSize, m_recordSize));
    return true;
}

bool RecordFile::writeRecord(qint64 k, const QByteArray &record) {
    // The length must match exactly: a longer record would run into its neighbour, a shorter one
    // would leave old bytes at its end.
    Q_ASSERT(k >= 1 && record.size() == m_recordSize);
    if (refuseIrregular())
        return false;
    DurableFile file(m_path);
    if (!file.writeAt((k - 1) * m_recordSize, record))
        return fail(file.errorString());
    return true;
}

bool RecordFile::replaceWithBytes(const QString &path, const QByteArray &bytes, FileError &error) {
    // The path may be a copy's target rather than m_path, so it gets its own check. A missing path
    // passes, which lets the replacement create the file.
    if (isIrregular(path)) {
        error = {path, NotARegularFile};
        return false;
    }
    DurableFile file(path);
    if (!file.replace(bytes)) {
        error = {path, file.errorString()};
        return false;
    }
    return true;
}

bool RecordFile::replaceFile(const QString &path, const QByteArray &bytes, FileError &error) {
    return replaceWithBytes(path, bytes, error);
}

bool RecordFile::replaceWhole(const QList<QByteArray> &records) {
    QByteArray bytes;
    bytes.reserve(records.size() * m_recordSize);
    for (const QByteArray &record : records) {
        Q_ASSERT(record.size() == m_recordSize);
        bytes.append(record);
    }
    return replaceWithBytes(m_path, bytes, m_error);
}

bool RecordFile::remove() {
    const QFileInfo info(m_path);
    // exists() follows links and is false for a link whose target is gone; isSymLink() keeps such
    // a link from being taken for a missing file.
    if (!info.exists() && !info.isSymLink())
        return true;
    if (refuseIrregular())
        return false;
    DurableFile file(m_path);
    if (!file.remove())
        return fail(file.errorString());
    return true;
}

bool RecordFile::copyOver(const QString &target) {
    QByteArray bytes;
    // Existence is asked first because readBytes() reports a missing file as an error, whereas
    // here it leaves the bytes empty.
    if (QFileInfo::exists(m_path) && !readBytes(-1, bytes))
        return false;
    return replaceWithBytes(target, bytes, m_error);
}

bool RecordFile::copyToOwnFile(const QString &target) {
    QFile link(target);
    // QFile::remove() deletes the link and not what it points to. It must happen before
    // copyOver(), which would write through the link.
    if (QFileInfo(target).isSymLink() && !link.remove()) {
        m_error = {target, link.errorString()};
        return false;
    }
    return copyOver(target);
}

bool RecordFile::moveOver(const QString &target) {
    DurableFile file(m_path);
    // m_path keeps the old name after a successful move, so later calls on this object look for a
    // file that has gone.
    if (!file.renameOver(target)) {
        m_error = {target, file.errorString()};
        return false;
    }
    return true;
}

void RemoveUnfinishedSaves(const QString &folder) {
    const QDir dir(folder);
    // Hidden is needed for names that entryList() otherwise leaves out. The list is complete
    // before the first removal, and must not be taken while a save into the folder is under way,
    // whose new file bears such a name.
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &name : entries) {
        // A file that cannot be removed is passed over silently and stays for the next call.
        if (OwnFiles::isSaveName(name))
            QFile::remove(dir.filePath(name));
    }
}
