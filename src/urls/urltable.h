// SPDX-License-Identifier: MIT
#pragma once

#include "data/pagemodel.h"

#include <QList>

// The main window's table of URL entries: description, URL, associated password and e-mail.
namespace UrlTable {

enum Column {
    DescriptionColumn = PageColumns::Description,
    UrlColumn = PageColumns::Url,
    PasswordColumn = PageColumns::Password,
    EmailColumn = PageColumns::Email
};

// The rows with row `row` holding this comment, and every row's description ending in the
// comment marker exactly when the row has a comment. Comments lose their trailing blanks, and
// descriptions that carry the marker theirs.
QList<UrlRecord> WithComment(QList<UrlRecord> rows, int row, const QString &comment);

} // namespace UrlTable
