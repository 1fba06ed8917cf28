// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

// One Linkfold at a time works on a data folder: the lock file in the folder says which one, and
// a local server named after the folder lets a later start ask it to come to the front. The lock
// of a process that is gone is taken over.
class FolderLock : public QObject {
    Q_OBJECT

public:
    enum class State {
        Held,          // this program works on the folder
        HeldElsewhere, // another Linkfold does; nothing of the folder may be touched
        NotWritable,   // no lock file can be made there: the folder is read-only to us
        Unlocked,      // the lock file could not be written (a full disk): the folder is used
        // A Linkfold on another machine does, as a file-sync service shows: this one may work
        // beside it once the user agrees (shareWithOtherHost), the sync carrying the changes.
        HeldOnOtherHost,
        SharedWithOtherHost, // as agreed: the other machine's lock stays, and is never touched
    };

    explicit FolderLock(const QString &folder, QObject *parent = nullptr);
    ~FolderLock() override;

    State state() const { return m_state; }
    const QString &folder() const { return m_folder; }
    // Who holds the folder, when another Linkfold does.
    qint64 holderPid() const { return m_holderPid; }
    QString holderHost() const { return m_holderHost; }
    // Since when, by the lock file's time.
    QDateTime holderSince() const;

    // Works on a folder held on another host beside that host's Linkfold; a later start on this
    // host is still sent to this one.
    void shareWithOtherHost();

    // Gives the folder up before the process ends without its destructors.
    void release();

    // Asks the Linkfold that holds the folder to bring its window to the front; false when it
    // cannot be reached.
    bool askHolderToShow() const;

    // The local server's name for a folder.
    static QString serverName(const QString &folder);

signals:
    // A later start on the folder asks for the window.
    void showRequested();

private:
    void listen();
    bool holderOnThisHostAnswers() const;

    QString m_folder;
    QLockFile m_lock;
    State m_state = State::Unlocked;
    qint64 m_holderPid = 0;
    QString m_holderHost;
    QLocalServer *m_server = nullptr;
};
