#include "data/recordfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cmath>
#include <cstdio>

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

RecordFile::RecordFile(QString path, int recordSize)
    : m_path(std::move(path))
    , m_recordSize(recordSize) {
    Q_ASSERT(recordSize > 0);
}

bool RecordFile::fail(const QString &reason) {
    m_error = {m_path, reason};
    return false;
}

bool RecordFile::ensureExists() {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite, OwnerOnly))
        return fail(file.errorString());
    return true;
}

qint64 RecordFile::count() const {
    return QFileInfo(m_path).size() / m_recordSize;
}

qint64 RecordFile::countRounded() const {
    const double quotient = double(QFileInfo(m_path).size()) / m_recordSize;
    return qint64(std::nearbyint(quotient)); // the default rounding mode sends a half to even
}

bool RecordFile::readAll(QByteArray &bytes) {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    return true;
}

bool RecordFile::readRecord(qint64 k, QByteArray &record) {
    Q_ASSERT(k >= 1);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    record.clear();
    if (!file.seek((k - 1) * m_recordSize))
        return true;
    record = file.read(m_recordSize);
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    return true;
}

bool RecordFile::readRecords(qint64 n, QList<QByteArray> &records) {
    QByteArray bytes;
    if (!readAll(bytes))
        return false;
    records.clear();
    records.reserve(n);
    for (qint64 k = 0; k < n; ++k)
        records.append(bytes.mid(k * m_recordSize, m_recordSize));
    return true;
}

bool RecordFile::writeRecord(qint64 k, const QByteArray &record) {
    Q_ASSERT(k >= 1 && record.size() == m_recordSize);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite, OwnerOnly))
        return fail(file.errorString());
    if (!file.seek((k - 1) * m_recordSize) || file.write(record) != record.size() || !file.flush())
        return fail(file.errorString());
    return true;
}

bool RecordFile::replaceWithBytes(const QString &path, const QByteArray &bytes, FileError &error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(OwnerOnly) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        error = {path, file.errorString()};
        file.cancelWriting();
        return false;
    }
    return true;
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
    QFile file(m_path);
    if (!file.exists() && !QFileInfo(m_path).isSymLink())
        return true;
    if (!file.remove())
        return fail(file.errorString());
    return true;
}

bool RecordFile::copyOver(const QString &target) {
    QByteArray bytes;
    if (QFileInfo::exists(m_path) && !readAll(bytes))
        return false;
    return replaceWithBytes(target, bytes, m_error);
}

bool RecordFile::moveOver(const QString &target) {
    const QByteArray from = QFile::encodeName(m_path);
    if (std::rename(from.constData(), QFile::encodeName(target).constData()) != 0) {
        m_error = {target, qt_error_string(errno)};
        return false;
    }
    return true;
}
