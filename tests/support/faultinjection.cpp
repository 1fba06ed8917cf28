// SPDX-License-Identifier: MIT
#include "faultinjection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool makeSocket(const QByteArray &path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // The socket's file stays after its descriptor is closed; nobody listens on it.
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

QString deviceNodePath(const QString &path) {
    return path + QStringLiteral(".device");
}

// A link to the system's device, or, for root, to a node of the same device beside the path:
// a program that wrongly replaced the file at the link's end then replaces only that node, and
// never /dev/null or /dev/zero of the machine running the tests.
bool linkToDevice(const QString &path, const QString &systemDevice, unsigned minor) {
    if (::geteuid() != 0)
        return QFile::link(systemDevice, path);
    const QString node = deviceNodePath(path);
    return ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, ::makedev(1, minor)) == 0 &&
           QFile::link(node, path);
}

} // namespace

bool injectFault(const QString &path, Fault fault) {
    if (!removeFault(path))
        return false;
    const QByteArray native = QFile::encodeName(path);
    switch (fault) {
    case Fault::Folder:
        return QDir().mkpath(path + QStringLiteral("/inside"));
    case Fault::Fifo:
        return ::mkfifo(native.constData(), 0600) == 0;
    case Fault::DeviceLink:
        return linkToDevice(path, QStringLiteral("/dev/zero"), 5);
    case Fault::NullLink:
        return linkToDevice(path, QStringLiteral("/dev/null"), 3);
    case Fault::Socket:
        return makeSocket(native);
    }
    return false;
}

bool removeFault(const QString &path) {
    const QByteArray node = QFile::encodeName(deviceNodePath(path));
    if (::unlink(node.constData()) != 0 && errno != ENOENT)
        return false;
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    if (!info.exists() && !info.isSymLink())
        return true;
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

const char *faultName(Fault fault) {
    switch (fault) {
    case Fault::Folder:
        return "folder";
    case Fault::Fifo:
        return "FIFO";
    case Fault::DeviceLink:
        return "link to /dev/zero";
    case Fault::NullLink:
        return "link to /dev/null";
    case Fault::Socket:
        return "socket";
    }
    return "?";
}
