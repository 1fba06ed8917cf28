#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// The bookmark file that every desktop browser exports and imports (the Netscape format): an
// HTML file of nested <DL> lists, <H3> folder headings, <A HREF> bookmarks and <DD> texts.
namespace BookmarkFile {

struct Bookmark {
    QString title;
    QString url;
    // The <DD> text, without the blanks and line breaks around it.
    QString description;
};

struct Folder {
    // Nested folders are flattened: "Parent / Child". Empty for the bookmarks outside every
    // folder.
    QString name;
    QList<Bookmark> bookmarks;
    bool hasSubfolders = false;
};

// The folders in the order of their headings, after a first folder without a name that holds
// the bookmarks outside every folder. Text is decoded from its HTML entities; what is not
// bookmark markup is passed over.
QList<Folder> parse(QStringView html);
// The file's bytes, UTF-8 with or without a byte order mark.
QList<Folder> parse(const QByteArray &bytes);

// A file that browsers and parse() read back: one heading and list for every folder, in order.
QByteArray write(const QList<Folder> &folders);

QString decodeEntities(QStringView text);
// Escaped for an HTML text or a quoted attribute. Line breaks, and blanks and tabs at either
// end, are written as character references, so that a reader that trims the text or folds its
// line breaks still gets it back whole.
QString escape(QStringView text);

} // namespace BookmarkFile
