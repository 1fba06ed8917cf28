// SPDX-License-Identifier: MIT
#include "data/datafolderwatcher.h"

#include <QFile>

#include <sys/stat.h>

// Merges bursts of file system events into one changed() signal, and separately compares files
// with stamps taken earlier. Both watcher signals lead to one timer, whose timeout renews the
// watches and then emits. That path neither reads nor updates the stamps: they move on through
// note() alone.
DataFolderWatcher::DataFolderWatcher(const QString &folder, const QStringList &filePaths,
                                     QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_files(filePaths) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        rearm();
        emit changed();
    });
    const auto settle = [this] {
        // Starting a running timer begins its wait again: events at 0 and 150 ms give one signal,
        // about 350 ms after the first.
        m_settle.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, settle);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, settle);
    rearm();
}

// A file renamed over is no longer watched, and one that was missing is not yet.
void DataFolderWatcher::rearm() {
    if (!m_watcher.directories().contains(m_folder))
        m_watcher.addPath(m_folder);
    const QStringList watched = m_watcher.files();
    for (const QString &path : std::as_const(m_files)) {
        if (!watched.contains(path) && QFile::exists(path))
            m_watcher.addPath(path);
    }
}

void DataFolderWatcher::note(const QString &path) {
    m_noted.insert(path, FileStamp::of(path));
}

bool DataFolderWatcher::changedSinceNoted(const QString &path) const {
    const auto noted = m_noted.constFind(path);
    // A path never noted counts as changed; one noted while missing and still missing does not.
    return noted == m_noted.cend() || *noted != FileStamp::of(path);
}

FileStamp FileStamp::of(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            quint64(info.st_ino)};
}
