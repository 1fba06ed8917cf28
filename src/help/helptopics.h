// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The help document's topics, numbered by their help context numbers, and the number that each
// window of the program leads to.
namespace HelpTopics {

enum Topic {
    Contents = 1,
    MainWindow,
    AddingUrls,
    EditingUrls,
    Comments,
    Sorting,
    Launching,
    Passwords,
    Addresses,
    DataFiles,
    Bookmarks,
    Finding,
    CheckingLinks,
    KeepingDataSafe,
};

QList<int> all();

// The topic of the window with this object name, or 0 for an object that is no window of the
// program.
int contextOfForm(const QString &objectName);

// The topic's page in the help document built into the program; an unknown number gives the
// contents.
QUrl url(int context);

// The topic that a page of the help document belongs to, or 0 for none.
int contextOfUrl(const QUrl &url);

// Makes the help document and the program's icon available; safe to call any number of times.
void loadResources();

} // namespace HelpTopics
