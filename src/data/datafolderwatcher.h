// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// A file's size, modification time and identity: a file replaced by a rename is another file,
// whatever its size and time.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;

    static FileStamp of(const QString &path);
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// Tells when the data folder or one of its data files changes behind the program's back, as a
// file-sync service changes them: a file it replaces is a new file, which the watch follows. Each
// file's size, modification time and identity are kept as last noted, so that a save can check
// at once whether the file is still the one it was.
class DataFolderWatcher : public QObject {
    Q_OBJECT

public:
    // A sync service writes a file and renames it into place: the changes are told once they
    // have been still for this long.
    static constexpr int SettleMs = 200;

    DataFolderWatcher(const QString &folder, const QStringList &filePaths,
                      QObject *parent = nullptr);

    // The file as it stands now is the one the program knows.
    void note(const QString &path);
    // Whether the file differs from the one last noted (a missing file included).
    bool changedSinceNoted(const QString &path) const;
    bool isNoted(const QString &path) const { return m_noted.contains(path); }

signals:
    // Something in the folder changed, and has settled.
    void changed();

private:
    void rearm();

    QString m_folder;
    QStringList m_files;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QHash<QString, FileStamp> m_noted;
};
