#pragma once

#include "data/records.h"

#include <QString>

// A description as the user reads it: without its padding and its comment marker.
QString ShownDescription(const QString &description);

// Whether the shown description, the URL or the comment of the row contains the text, letters
// of either case matching.
bool UrlRowContains(const UrlRecord &row, const QString &text);

// A row that Find came upon: its page and row number, both counted from 1, and what the
// results list shows of it.
struct FoundUrl {
    int page = 0;
    int row = 0;
    QString pageCaption;
    QString description;
    QString url;
};
