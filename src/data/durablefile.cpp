// SPDX-License-Identifier: MIT
#include "data/durablefile.h"

#include "data/ownfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;
// As many links in a row as the system itself follows before it gives up (ELOOP).
constexpr int MaxLinks = 40;

QByteArray native(const QString &path) {
    return QFile::encodeName(path);
}

// Every byte at the offset, going on after a partial write or a signal; errno tells a failure.
bool writeAll(int fd, const QByteArray &bytes, qint64 offset) {
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(left), off_t(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
        offset += written;
    }
    return true;
}

// 0 once the bytes are on the disk, or the system's reason why they are not.
int writeSynced(int fd, const QByteArray &bytes, qint64 offset) {
    return writeAll(fd, bytes, offset) && ::fdatasync(fd) == 0 ? 0 : errno;
}

QByteArray readAt(int fd, qint64 offset, qint64 length) {
    QByteArray bytes(length, Qt::Uninitialized);
    const ssize_t read = ::pread(fd, bytes.data(), size_t(length), off_t(offset));
    bytes.resize(read < 0 ? 0 : read);
    return bytes;
}

// After a write that failed part-way: the file as long as it was, the bytes it covered as they
// were. Nothing more can be done should this fail too.
void putBack(int fd, qint64 size, qint64 offset, const QByteArray &previous) {
    const int truncated = ::ftruncate(fd, off_t(size));
    if (writeAll(fd, previous, offset) || truncated == 0)
        ::fdatasync(fd);
}

} // namespace

DurableFile::DurableFile(QString path)
    : m_path(std::move(path)) {}

bool DurableFile::fail(int error) {
    return fail(qt_error_string(error));
}

bool DurableFile::fail(const QString &reason) {
    m_error = reason;
    return false;
}

QStringList DurableFile::linkChain(const QString &path) {
    QStringList chain{path};
    for (QFileInfo info(path); info.isSymLink(); info.setFile(chain.constLast())) {
        if (chain.size() > MaxLinks)
            return {};
        chain.append(info.symLinkTarget());
    }
    return chain;
}

// A folder that cannot be opened for reading cannot be synced by this process at all; the
// rename has happened, so that is no failure of the save. A file system that cannot sync a
// folder says EINVAL.
bool DurableFile::syncFolderOf(const QString &path) {
    const int fd = ::open(native(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error == 0 || error == EINVAL || fail(error);
}

bool DurableFile::replace(const QByteArray &bytes) {
    const QStringList chain = linkChain(m_path);
    if (chain.isEmpty())
        return fail(ELOOP);
    const QString &target = chain.constLast();
    const QFileInfo info(target);
    QByteArray temporary = native(
        QDir(info.absolutePath()).filePath(OwnFiles::saveNamePrefix(info.fileName())) + "XXXXXX");
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    // mkostemp's mode is subject to the umask.
    int error = ::fchmod(fd, OwnerOnly) == 0 ? writeSynced(fd, bytes, 0) : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), native(target).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return fail(error);
    }
    return syncFolderOf(target);
}

bool DurableFile::writeAt(qint64 offset, const QByteArray &bytes) {
    const QStringList chain = linkChain(m_path);
    if (chain.isEmpty())
        return fail(ELOOP);
    const QString &target = chain.constLast();
    const QByteArray path = native(target);
    bool created = false;
    int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, OwnerOnly);
        created = fd >= 0;
    }
    if (fd < 0)
        return fail(errno);
    struct stat info {};
    int error = ::fstat(fd, &info) == 0 && (!created || ::fchmod(fd, OwnerOnly) == 0) ? 0 : errno;
    if (error == 0) {
        const QByteArray previous = readAt(fd, offset, bytes.size());
        error = writeSynced(fd, bytes, offset);
        if (error != 0)
            putBack(fd, info.st_size, offset, previous);
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        if (created)
            ::unlink(path.constData());
        return fail(error);
    }
    return !created || syncFolderOf(target);
}

bool DurableFile::renameOver(const QString &target) {
    if (::rename(native(m_path).constData(), native(target).constData()) != 0)
        return fail(errno);
    return syncFolderOf(target);
}

bool DurableFile::remove() {
    if (::unlink(native(m_path).constData()) != 0)
        return errno == ENOENT || fail(errno);
    return syncFolderOf(m_path);
}
