// SPDX-License-Identifier: MIT
#pragma once

#include "data/recordfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The copies that file-sync services (Syncthing, Nextcloud, Dropbox and others) make of a data
// file that was changed on two machines at once, and what merging one of them does.
namespace ConflictCopies {

// The name of the file that a conflict copy of this name was made of; empty when the name is
// no conflict copy's:
//   urls 3.sync-conflict-20261225-101500-ABCDEFG.lf       (Syncthing)
//   passwords (conflicted copy 2026-12-25 101500).lf      (Nextcloud)
//   passwords_conflict-20261225-101500.lf                 (Nextcloud and ownCloud before)
//   email (Someone's conflicted copy 2026-12-25).lf       (Dropbox)
//   email.lf.conflict                                     (others)
QString originalName(QStringView copyName);

struct Copy {
    QString path;
    QString dataFileName; // of the file in the same folder that it is a copy of
};

// The conflict copies in the folder of the data files named, in the order of their names.
QList<Copy> find(const QString &folder, const QStringList &dataFileNames);

// What merging the records of one file into another gives.
struct Merge {
    QList<QByteArray> records; // the records kept, then the ones added
    int added = 0;
    QList<QByteArray> leftOut; // new ones that did not fit
};

// The records of `into`, followed by every record of `from` whose key none of them has (and
// no record added before), as long as `limit` records are not exceeded.
Merge merge(const QList<QByteArray> &into, const QList<QByteArray> &from, qsizetype limit,
            const std::function<QString(const QByteArray &)> &key);

// The keys that tell one entry from another: a page's URL, a password's login name and
// password, an address's name and address.
QString urlKey(const QByteArray &record);
QString passwordKey(const QByteArray &record);
QString addressKey(const QByteArray &record);

// Moves a merged copy into the folder of merged copies beside it (made owner-only when
// missing), under its name or, when that is taken, its name with " (2)", " (3)"... before the
// extension. Nothing is ever removed.
[[nodiscard]] bool moveToMerged(const QString &copyPath, FileError &error);

} // namespace ConflictCopies
