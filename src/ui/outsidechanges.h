// SPDX-License-Identifier: MIT
#pragma once

#include "data/conflictcopies.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QWidget;

// What a window does with a data file that was changed behind its back (by a file-sync service
// bringing another machine's version) while it holds changes of its own to it.
namespace OutsideChanges {

enum class Answer {
    KeepBoth, // the window's entries that the new version lacks are added to it
    KeepMine, // the window's version replaces the new one
    TakeNew,  // the window's changes are given up
};

// Asks once; Escape keeps both, which loses nothing.
Answer ask(QWidget *parent, const QString &fileName);
// The records that the answer leaves in the window, which are to be saved; `merge` tells what
// keeping both added and left out.
QList<QByteArray> settle(Answer answer, const QList<QByteArray> &mine,
                         const QList<QByteArray> &theirs, qsizetype limit,
                         const std::function<QString(const QByteArray &)> &key,
                         ConflictCopies::Merge &merge);

// Whether to merge the entries of the conflict copy into `what` ("page 3", "the password
// book", ...).
bool askMerge(QWidget *parent, const QString &copyName, const QString &what);
// The title of the questions above.
QString title();
// Tells which entries of a merge did not fit, when some did not; `describe` names one.
void reportLeftOut(QWidget *parent, const ConflictCopies::Merge &merge, const QString &fileName,
                   const std::function<QString(const QByteArray &)> &describe);

} // namespace OutsideChanges
