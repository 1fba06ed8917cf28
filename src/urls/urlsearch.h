// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// A description as the user reads it: without its padding and its comment marker.
QString ShownDescription(const QString &description);

// The text as Find compares it: letters of either case, with or without accents, alike
// ("Zürich" and "ZURICH" both give "zurich"); letters that do not decompose are spelt out
// ("ß" gives "ss", "œ" gives "oe").
QString FoldedForFind(QStringView text);

// What Find looks for: the words of a text, each of which must be in the row's shown
// description, its URL (as stored, or with its %-escapes decoded) or its comment, in any order.
class UrlQuery {
public:
    explicit UrlQuery(const QString &text);

    bool isEmpty() const { return m_words.isEmpty(); }
    // Whether the row holds every word; `commentLine`, when given, gets the first line of the
    // comment that holds one of them, or nothing.
    bool matches(const UrlRecord &row, QString *commentLine = nullptr) const;

private:
    QString matchedCommentLine(const QString &comment) const;

    QStringList m_words;
};

// A row that Find came upon: its page and row number, both counted from 1, and what the
// results list shows of it.
struct FoundUrl {
    int page = 0;
    int row = 0;
    QString pageCaption;
    QString description;
    QString url;
    QString commentLine = {};
};
