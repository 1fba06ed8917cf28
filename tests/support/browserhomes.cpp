// SPDX-License-Identifier: MIT
#include "browserhomes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

// Gives tests a throwaway home folder and a bookmark database laid out like Firefox's.
// TemporaryHome points HOME at its folder and restores the earlier value at the end; since HOME
// belongs to the whole process, nested objects must go in reverse order of creation.
// PlacesDatabase opens its own SQLite connection, creates the tables and roots, and then adds
// folders, bookmarks and separators through one insert routine. Setup and SQL failures end the
// program, while a failed file write fails the running test.
TemporaryHome::TemporaryHome()
    : m_previous(qgetenv("HOME")) {
    if (!m_dir.isValid())
        qFatal("cannot make a temporary home");
    qputenv("HOME", QFile::encodeName(m_dir.path()));
}

TemporaryHome::~TemporaryHome() {
    // Runs before the members are destroyed, so HOME no longer names the folder when m_dir removes
    // it.
    qputenv("HOME", m_previous);
}

void TemporaryHome::write(const QString &name, const QByteArray &bytes) const {
    const QString path = filePath(name);
    QFile file(path);
    // QFile buffers its output, so a full disk may show only at flush(). QFAIL returns from this
    // method alone; the caller carries on.
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.flush())
        QFAIL(qPrintable("cannot write " + path));
}

namespace {

// Run in this order, as the index needs its table. The index refuses a repeated guid, which ends
// the program in insertItem().
const char *const Schema[] = {
    "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR, "
    "rev_host LONGVARCHAR, visit_count INTEGER DEFAULT 0, hidden INTEGER DEFAULT 0 NOT NULL, "
    "typed INTEGER DEFAULT 0 NOT NULL, frecency INTEGER DEFAULT -1 NOT NULL, last_visit_date "
    "INTEGER, guid TEXT, foreign_count INTEGER DEFAULT 0 NOT NULL, url_hash INTEGER DEFAULT 0 "
    "NOT NULL, description TEXT, preview_image_url TEXT, site_name TEXT, origin_id INTEGER)",
    "CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT "
    "NULL, parent INTEGER, position INTEGER, title LONGVARCHAR, keyword_id INTEGER, folder_type "
    "TEXT, dateAdded INTEGER, lastModified INTEGER, guid TEXT, syncStatus INTEGER NOT NULL "
    "DEFAULT 0, syncChangeCounter INTEGER NOT NULL DEFAULT 1)",
    "CREATE UNIQUE INDEX moz_bookmarks_guid_uniqueindex ON moz_bookmarks (guid)",
};

} // namespace

// A random connection name lets several databases be open at once. The path must not already hold
// these tables, or CREATE TABLE fails.
PlacesDatabase::PlacesDatabase(const QString &path, Journal journal)
    : m_connection(QUuid::createUuid().toString()) {
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_database.setDatabaseName(path);
    if (!m_database.open())
        qFatal("cannot make %s: %s", qPrintable(path), qPrintable(m_database.lastError().text()));
    exec(journal == Journal::WriteAheadLog ? "PRAGMA journal_mode=WAL"
                                           : "PRAGMA journal_mode=DELETE");
    for (const char *statement : Schema)
        exec(statement);
    // The roots bear Firefox's guids; their titles are Firefox's internal names.
    insertItem(2, 0, {}, {}, "root________");
    // Ids follow insertion order: the root takes 1, this one 2, and so on to 6 for mobile. The
    // constants Menu to Mobile depend on it.
    insertItem(2, 1, {}, "menu", "menu________");
    insertItem(2, 1, {}, "toolbar", "toolbar_____");
    insertItem(2, 1, {}, "tags", "tags________");
    insertItem(2, 1, {}, "unfiled", "unfiled_____");
    insertItem(2, 1, {}, "mobile", "mobile______");
}

PlacesDatabase::~PlacesDatabase() {
    m_database.close();
    // Drops the last handle held here, because Qt warns when a connection is removed while still
    // in use.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

void PlacesDatabase::exec(const QString &statement) {
    QSqlQuery query(m_database);
    if (!query.exec(statement))
        qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
}

// Type 1 is a bookmark, 2 a folder and 3 a separator. The position is the number of items already
// under the parent, so the first child gets 0 and the next 1.
int PlacesDatabase::insertItem(int type, int parent, const QVariant &fk, const QString &title,
                               const QString &guid) {
    QSqlQuery query(m_database);
    query.prepare("INSERT INTO moz_bookmarks (type, fk, parent, position, title, guid, dateAdded, "
                  "lastModified) VALUES (?, ?, ?, (SELECT COUNT(*) FROM moz_bookmarks WHERE "
                  "parent = ?), ?, ?, 1700000000000000, 1700000000000000)");
    query.addBindValue(type);
    query.addBindValue(fk);
    query.addBindValue(parent);
    query.addBindValue(parent);
    query.addBindValue(title.isEmpty() ? QVariant() : QVariant(title));
    // Skips the opening brace and takes 12 characters, the length of the root guids.
    query.addBindValue(guid.isEmpty() ? QUuid::createUuid().toString().mid(1, 12) : guid);
    if (!query.exec())
        qFatal("cannot add a bookmark item: %s", qPrintable(query.lastError().text()));
    return query.lastInsertId().toInt();
}

int PlacesDatabase::folder(int parent, const QString &title) {
    return insertItem(2, parent, {}, title);
}

// The place goes in first because the bookmark's fk is its id. Each call adds a new place, even
// for a url used before.
int PlacesDatabase::bookmark(int parent, const QString &title, const QString &url,
                             const QString &pageTitle) {
    QSqlQuery query(m_database);
    query.prepare("INSERT INTO moz_places (url, title, guid, foreign_count) VALUES (?, ?, ?, 1)");
    query.addBindValue(url);
    query.addBindValue(pageTitle.isEmpty() ? QVariant() : QVariant(pageTitle));
    query.addBindValue(QUuid::createUuid().toString().mid(1, 12));
    if (!query.exec())
        qFatal("cannot add a place: %s", qPrintable(query.lastError().text()));
    return insertItem(1, parent, query.lastInsertId(), title);
}

void PlacesDatabase::separator(int parent) {
    insertItem(3, parent, {}, {});
}

// Nothing here commits, so unless the caller does so through database(), SQLite rolls later
// changes back on closing.
void PlacesDatabase::lockExclusively() {
    exec("BEGIN EXCLUSIVE");
}
