// SPDX-License-Identifier: MIT
#include "smalldisk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// Mounts a tmpfs of a given size on a folder, fills it through one filler file, and detaches it on
// destruction. The constructor stops at the first step that fails, with the cause in m_skipReason
// and m_mounted still false, so the destructor unmounts only what this object mounted. fill() and
// unfill() work on the folder without asking for the mount, so isMounted() has to be checked
// before them.
SmallDisk::SmallDisk(const QString &folder, qint64 bytes)
    : m_folder(folder) {
    if (::geteuid() != 0) {
        m_skipReason = QStringLiteral("mounting a small file system to fill needs root");
        return;
    }
    if (!QDir().mkpath(folder)) {
        m_skipReason = QStringLiteral("no folder %1 to mount on").arg(folder);
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) !=
        0) {
        m_skipReason = QStringLiteral("no tmpfs could be mounted: %1").arg(qt_error_string(errno));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH takes the mount out of the tree even while a file on it is still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

QString SmallDisk::filePath(const QString &name) const {
    return QDir(m_folder).filePath(name);
}

qint64 SmallDisk::freeBytes() const {
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(m_folder).constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

// Written unbuffered, each piece checked: a buffered write would hide where the disk ran out.
bool SmallDisk::fill(qint64 leaveFree) {
    const int fd = ::open(QFile::encodeName(filePath(FillerName)).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    // The piece halves from 4096 down to 1, so that room too small for a whole block is still used
    // up, while no write is begun that would go below leaveFree.
    for (qint64 piece = block.size(); piece > 0; piece /= 2) {
        while (freeBytes() - piece >= leaveFree && ::write(fd, block.constData(), piece) == piece) {
        }
    }
    ::close(fd);
    return freeBytes() <= qMax<qint64>(leaveFree, 0) + 4096;
}

bool SmallDisk::unfill() {
    return QFile::remove(filePath(FillerName));
}
