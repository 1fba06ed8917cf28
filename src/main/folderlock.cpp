// SPDX-License-Identifier: MIT
#include "main/folderlock.h"

#include "data/ownfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>

#include <utility>

#include <unistd.h>

namespace {

const QByteArray ShowRequest = "show\n";
constexpr int ConnectTimeoutMs = 1000;

} // namespace

FolderLock::FolderLock(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_lock(QDir(folder).filePath(OwnFiles::lockName())) {
    // Only a holder that is gone makes a lock stale, however long a Linkfold has been running.
    m_lock.setStaleLockTime(0);
    if (m_lock.tryLock()) {
        m_state = State::Held;
        listen();
        return;
    }
    switch (m_lock.error()) {
    case QLockFile::LockFailedError:
        m_state = State::HeldElsewhere;
        if (!m_lock.getLockInfo(&m_holderPid, &m_holderHost, nullptr))
            m_holderPid = 0;
        else if (m_holderHost != QSysInfo::machineHostName() && !holderOnThisHostAnswers())
            m_state = State::HeldOnOtherHost;
        break;
    case QLockFile::PermissionError:
        m_state = State::NotWritable;
        break;
    default:
        m_state = State::Unlocked;
        break;
    }
}

FolderLock::~FolderLock() = default;

QString FolderLock::serverName(const QString &folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("linkfold-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

// The server's socket of a holder that was killed is left behind; the lock says it is gone.
void FolderLock::listen() {
    const QString name = serverName(m_folder);
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name))
        return;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(ShowRequest))
                    emit showRequested();
            });
        }
    });
}

// A Linkfold of this host that shares the folder with another host's holds no lock file of its
// own, but listens.
bool FolderLock::holderOnThisHostAnswers() const {
    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    return socket.waitForConnected(ConnectTimeoutMs);
}

QDateTime FolderLock::holderSince() const {
    return QFileInfo(QDir(m_folder).filePath(OwnFiles::lockName())).lastModified();
}

void FolderLock::shareWithOtherHost() {
    m_state = State::SharedWithOtherHost;
    listen();
}

void FolderLock::release() {
    delete std::exchange(m_server, nullptr);
    m_lock.unlock();
}

bool FolderLock::askHolderToShow() const {
    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    if (!socket.waitForConnected(ConnectTimeoutMs))
        return false;
    const bool sent = socket.write(ShowRequest) == ShowRequest.size() &&
                      socket.waitForBytesWritten(ConnectTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}
