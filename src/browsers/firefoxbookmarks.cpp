// SPDX-License-Identifier: MIT
#include "browsers/firefoxbookmarks.h"

#include "browsers/foldertree.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

namespace FirefoxBookmarks {

namespace {

constexpr int BookmarkType = 1;
constexpr int FolderType = 2;

struct Item {
    qint64 id = 0;
    int type = 0;
    QString title;
    QString url;
};

using Children = QHash<qint64, QList<Item>>;

struct Roots {
    QHash<QString, qint64> byGuid;
    Children children;
};

// Every bookmark, folder and separator under its parent, in the order Firefox shows them.
bool readItems(QSqlDatabase &database, Roots &roots, QString &error) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT b.id, b.type, b.parent, b.guid, b.title, p.url, p.title FROM moz_bookmarks b "
            "LEFT JOIN moz_places p ON p.id = b.fk ORDER BY b.parent, b.position, b.id"))) {
        error = query.lastError().text();
        return false;
    }
    while (query.next()) {
        Item item{query.value(0).toLongLong(), query.value(1).toInt(), query.value(4).toString(),
                  query.value(5).toString()};
        // A bookmark saved without a title of its own shows the page's.
        if (item.title.isEmpty())
            item.title = query.value(6).toString();
        roots.byGuid.insert(query.value(3).toString(), item.id);
        roots.children[query.value(2).toLongLong()].append(item);
    }
    if (query.lastError().isValid()) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

bool isQuery(const QString &url) {
    return url.startsWith(QLatin1String("place:"), Qt::CaseInsensitive);
}

// Walks a root's tree depth first without recursion: a damaged file may nest folders deeply or
// in a circle.
void addTree(FolderTree &tree, const Children &children, qint64 root, int rootFolder,
             QSet<qint64> &seen) {
    QList<std::pair<Item, int>> pending;
    const auto push = [&](qint64 folderId, int folder) {
        const QList<Item> items = children.value(folderId);
        for (auto it = items.crbegin(); it != items.crend(); ++it)
            pending.append({*it, folder});
    };
    seen.insert(root);
    push(root, rootFolder);
    while (!pending.isEmpty()) {
        const auto [item, folder] = pending.takeLast();
        if (item.type == BookmarkType && !item.url.isEmpty() && !isQuery(item.url)) {
            tree.addBookmark(folder, {item.title, item.url, {}});
        } else if (item.type == FolderType && !seen.contains(item.id)) {
            seen.insert(item.id);
            push(item.id, tree.addFolder(folder, item.title));
        }
    }
}

// The roots in the order Firefox shows them, told by their guids.
BookmarkFile::Contents treeOf(const Roots &roots) {
    struct Root {
        const char *guid;
        const char *name;
        bool toolbar;
    };
    // Named as Firefox names them in a bookmark file it exports in English, by which an export
    // marks its toolbar again.
    const Root names[] = {
        {"menu________", "Bookmarks Menu", false},
        {"toolbar_____", "Bookmarks Toolbar", true},
        {"unfiled_____", "Other Bookmarks", false},
        {"mobile______", "Mobile Bookmarks", false},
    };
    FolderTree tree;
    QSet<qint64> seen;
    for (const Root &name : names) {
        const auto root = roots.byGuid.constFind(QLatin1String(name.guid));
        if (root != roots.byGuid.cend() && !seen.contains(*root))
            addTree(tree, roots.children, *root,
                    tree.addRoot(QString::fromLatin1(name.name), name.toolbar), seen);
    }
    return tree.contents();
}

bool readDatabase(const QString &path, BookmarkFile::Contents &contents, QString &error) {
    const QString connection = QUuid::createUuid().toString();
    Roots roots;
    bool done = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        if (!database.isValid())
            error = QCoreApplication::translate("FirefoxBookmarks",
                                                "Qt's SQLite driver is not installed.");
        else if (!database.open())
            error = database.lastError().text();
        else
            done = readItems(database, roots, error);
    }
    QSqlDatabase::removeDatabase(connection);
    if (done)
        contents = treeOf(roots);
    return done;
}

} // namespace

bool read(const QString &placesPath, BookmarkFile::Contents &contents, QString &error) {
    QTemporaryDir copyDir;
    if (!copyDir.isValid()) {
        error = copyDir.errorString();
        return false;
    }
    const QString copy = copyDir.filePath(QStringLiteral("places.sqlite"));
    // The write-ahead log holds what Firefox has not yet moved into the file itself.
    for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
        QFile source(placesPath + suffix);
        if (suffix.isEmpty() || source.exists()) {
            // The copy is opened for writing, which replays the log into it.
            if (!source.copy(copy + suffix) ||
                !QFile::setPermissions(copy + suffix, QFile::ReadOwner | QFile::WriteOwner)) {
                error = source.errorString();
                return false;
            }
        }
    }
    return readDatabase(copy, contents, error);
}

} // namespace FirefoxBookmarks
