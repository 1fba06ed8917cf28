// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

struct FileError;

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
    // The folder's own heading; empty for folder 0, which holds the bookmarks outside every
    // folder.
    QString name;
    // The index of the folder that holds this one: 0 for a folder at the top, -1 for folder 0.
    int parent = -1;
    QList<Bookmark> bookmarks;
    bool hasSubfolders = false;
    // The browser's toolbar folder (PERSONAL_TOOLBAR_FOLDER).
    bool toolbar = false;
};

// A tag whose markup is broken (a quote or a tag that never closes): what it held is lost, and
// reading goes on at the next tag.
struct DamagedTag {
    int line = 0;
    bool folder = false;
};

struct Contents {
    // Folder 0, then every folder in the order of its heading, each after the folder holding it.
    QList<Folder> folders{Folder{}};
    QList<DamagedTag> damaged;
};

// Text is decoded from its HTML entities; what is not bookmark markup is passed over. Zero
// characters are dropped. Time and memory grow with the file's length alone.
Contents parse(QStringView html);
// The file's bytes in the character set that a byte order mark, else the META charset, names;
// UTF-8 when neither does.
Contents parse(const QByteArray &bytes);

// The whole of a bookmark file, which must be a regular file; false with the reason otherwise.
[[nodiscard]] bool read(const QString &path, QByteArray &bytes, FileError &error);
// Whether the contents hold anything to import: a bookmark, a folder or damaged markup.
bool holdsBookmarks(const Contents &contents);

// A UTF-8 file that browsers and parse() read back: folders nested as their parents say, in
// order. The folders are as parse() gives them.
QByteArray write(const QList<Folder> &folders);

QString decodeEntities(QStringView text);
// Escaped for an HTML text or a quoted attribute. Line breaks, and blanks and tabs at either
// end, are written as character references, so that a reader that trims the text or folds its
// line breaks still gets it back whole.
QString escape(QStringView text);

} // namespace BookmarkFile
