// SPDX-License-Identifier: MIT
#include "browsers/chromiumbookmarks.h"

#include "browsers/foldertree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ChromiumBookmarks {

namespace {

void addChildren(FolderTree &tree, int folder, const QJsonArray &children) {
    for (const QJsonValue &child : children) {
        const QJsonObject node = child.toObject();
        const QString type = node.value(QLatin1String("type")).toString();
        const QString name = node.value(QLatin1String("name")).toString();
        if (type == QLatin1String("url"))
            tree.addBookmark(folder, {name, node.value(QLatin1String("url")).toString(), {}});
        else if (type == QLatin1String("folder"))
            addChildren(tree, tree.addFolder(folder, name),
                        node.value(QLatin1String("children")).toArray());
    }
}

} // namespace

bool parse(const QByteArray &json, BookmarkFile::Contents &contents) {
    // The JSON reader refuses nesting deeper than it can take, which bounds the recursion.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonValue roots = document.object().value(QLatin1String("roots"));
    if (!roots.isObject())
        return false;
    FolderTree tree;
    // Named as Chromium names them in a bookmark file it exports in English, by which an export
    // marks its toolbar again.
    const std::pair<QLatin1String, QString> names[] = {
        {QLatin1String("bookmark_bar"), QStringLiteral("Bookmarks bar")},
        {QLatin1String("other"), QStringLiteral("Other bookmarks")},
        {QLatin1String("synced"), QStringLiteral("Mobile bookmarks")},
    };
    for (const auto &[key, name] : names) {
        const QJsonArray children =
            roots.toObject().value(key).toObject().value(QLatin1String("children")).toArray();
        addChildren(tree, tree.addRoot(name, key == QLatin1String("bookmark_bar")), children);
    }
    contents = tree.contents();
    return true;
}

} // namespace ChromiumBookmarks
