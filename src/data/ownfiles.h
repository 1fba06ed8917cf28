// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// The files Linkfold adds to a data folder for its own work (temporary saves, the lock, recovery
// copies, link-check results) are hidden and share one prefix that no file of the user's has, so
// that the clean-up, the export guard and a sync service's ignore list can all tell them by name.
namespace OwnFiles {

inline constexpr QStringView Prefix = u".linkfold";

// True for a file name of Linkfold's own making by the rule above.
bool isOwnName(QStringView fileName);

// ".linkfold.lock": held while a Linkfold works on the folder.
QString lockName();
// ".linkfold-save-NAME-": the start of the temporary name a save of data file NAME writes to.
QString saveNamePrefix(const QString &dataFileName);
// True for a name that saveNamePrefix of some data file's name and six letters or digits make.
bool isSaveName(QStringView fileName);
// ".linkfold-journal-NAME": while pages are deleted, the journal of page-name file NAME.
QString journalName(const QString &pageNameFileName);
// ".linkfold-deleted-NAME": while its page is deleted, page file NAME set aside.
QString setAsideName(const QString &pageFileName);
// This machine's name, as the files that belong to one machine carry it: a synced folder holds
// the files of several.
QString hostName();
// ".linkfold-recovery-HOST-NAME": the unsaved state of data file NAME on the machine HOST, this
// one by default.
QString recoveryName(const QString &dataFileName);
QString recoveryName(const QString &dataFileName, const QString &host);
// ".linkfold-recovery-NAME": the recovery file of data file NAME as earlier versions named it,
// without their machine's name.
QString legacyRecoveryName(const QString &dataFileName);
// ".linkfold-links.json": the results of the last link check.
QString linkResultsName();
// ".linkfold-merged": the folder that sync conflict copies are moved into once merged.
QString mergedFolderName();

} // namespace OwnFiles
