// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// What a walk over the program may never leave in its data folder, told in words; empty when
// the folder is whole. Files named in `otherFiles` belong to the test and are let be.
//
// Every data file holds whole records (page names at most 30, rows of a page at most 100), no
// page file lies beyond the last page named, no description holds a "*" except as its comment
// marker, the browser file holds no path but the one given, a recovery file of a page or a book
// holds what that file may hold, and nothing else is in the folder.
QString checkDataFolder(const QString &folder, const QString &browserPath,
                        const QStringList &otherFiles);
