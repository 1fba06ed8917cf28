// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// A fresh temporary folder made the user's home ($HOME) for the life of the object.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Makes the folders on the way; fails the running test when the bytes cannot be written.
    void write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// A places.sqlite as Firefox makes it: the tables moz_places and moz_bookmarks with Firefox's
// columns, and the root folder with its menu, toolbar, tags, unfiled and mobile roots.
class PlacesDatabase {
public:
    // Firefox's own: what is written stays in the -wal file while the object lives, and is moved
    // into the database file when it goes.
    enum class Journal { Rollback, WriteAheadLog };
    // Ids of the roots, as Firefox numbers them.
    static constexpr int Menu = 2, Toolbar = 3, Tags = 4, Unfiled = 5, Mobile = 6;

    explicit PlacesDatabase(const QString &path, Journal journal = Journal::Rollback);
    ~PlacesDatabase();
    PlacesDatabase(const PlacesDatabase &) = delete;
    PlacesDatabase &operator=(const PlacesDatabase &) = delete;

    int folder(int parent, const QString &title);
    // The page title goes to moz_places, the bookmark's own to moz_bookmarks (null when empty).
    int bookmark(int parent, const QString &title, const QString &url,
                 const QString &pageTitle = {});
    void separator(int parent);

    // Every change after this stays in a transaction that holds the file locked until the
    // object goes.
    void lockExclusively();

    QSqlDatabase &database() { return m_database; }

private:
    int insertItem(int type, int parent, const QVariant &fk, const QString &title,
                   const QString &guid = {});
    void exec(const QString &statement);

    QString m_connection;
    QSqlDatabase m_database;
};
