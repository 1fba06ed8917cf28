// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"
#include "main/form1.h"
#include "tempworkdir.h"

#include <QList>
#include <QStringList>

class QWidget;

// A row as the page file holds it: description, URL, comment, password, e-mail.
UrlRecord urlRecord(const QString &description, const QString &url, const QString &comment = {},
                    const QString &password = QStringLiteral("NONE"),
                    const QString &email = QStringLiteral("NONE"));

// Writes "urls 1.lf" with the given records.
void writeFirstPage(const TempWorkDir &dir, const QList<UrlRecord> &records);

// The four column texts of every row of the main window's table.
QList<QStringList> tableRows(Form1 &form);
// The comment slots of the table's rows.
QStringList rowComments(Form1 &form);

// Presses a button of a window, or triggers one of its menu items, by object name.
void press(QWidget *window, const QString &name);
// Selects every list box's line as a click on the first list does.
void clickRow(Form1 &form, int row);
// Replaces the text of a line edit or an editable combo box by typing.
void retype(QWidget *window, const QString &name, const QString &text);
// Types the four boxes of the Add URL and Edit URL dialogs: description, URL, password, e-mail.
void retypeUrlBoxes(QWidget *dialog, const QStringList &texts);

// For a _data function with the columns description, url, title and text: the entries both URL
// dialogs refuse for an asterisk in the description, whatever the URL.
void addAsteriskRefusalRows();
