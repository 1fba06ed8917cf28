// SPDX-License-Identifier: MIT
#include "data/ownfiles.h"

#include <QSysInfo>

namespace OwnFiles {

// A bare prefix match, case-sensitive: no dash or dot need follow, so the lock, the journal and
// each other name built below pass.
bool isOwnName(QStringView fileName) {
    return fileName.startsWith(Prefix);
}

QString lockName() {
    return Prefix.toString() + QStringLiteral(".lock");
}

QString saveNamePrefix(const QString &dataFileName) {
    return Prefix.toString() + QStringLiteral("-save-") + dataFileName + QLatin1Char('-');
}

// Takes ".linkfold-save-a-Xy12Zq": the start has 15 characters, the name at least one, then a dash
// and six letters, so 23 is the shortest length accepted.
bool isSaveName(QStringView fileName) {
    // Must equal the number of X's that DurableFile::replace() appends for mkostemp() to fill in.
    constexpr qsizetype Letters = 6;
    // An empty name leaves two dashes at the end; one is cut, as the data file's name comes
    // between them.
    const QString start = saveNamePrefix({}).chopped(1);
    // The data file's name, a dash and the letters.
    if (!fileName.startsWith(start) || fileName.size() < start.size() + 2 + Letters ||
        fileName.at(fileName.size() - Letters - 1) != QLatin1Char('-'))
        return false;
    // isLetterOrNumber() also accepts letters beyond ASCII, hence the limit of 127.
    for (const QChar c : fileName.last(Letters)) {
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

QString journalName(const QString &pageNameFileName) {
    return Prefix.toString() + QStringLiteral("-journal-") + pageNameFileName;
}

QString setAsideName(const QString &pageFileName) {
    return Prefix.toString() + QStringLiteral("-deleted-") + pageFileName;
}

// A file name holds no "/"; the host's own "-" stays, as the data file's name ends the name.
QString hostName() {
    QString host = QSysInfo::machineHostName();
    host.replace(QLatin1Char('/'), QLatin1Char('_'));
    return host.isEmpty() ? QStringLiteral("localhost") : host;
}

QString recoveryName(const QString &dataFileName) {
    return recoveryName(dataFileName, hostName());
}

// Host "pc" and file "a" give ".linkfold-recovery-pc-a", which is also the legacy name of a file
// "pc-a".
QString recoveryName(const QString &dataFileName, const QString &host) {
    return legacyRecoveryName(host + QLatin1Char('-') + dataFileName);
}

QString legacyRecoveryName(const QString &dataFileName) {
    return Prefix.toString() + QStringLiteral("-recovery-") + dataFileName;
}

QString linkResultsName() {
    return Prefix.toString() + QStringLiteral("-links.json");
}

QString mergedFolderName() {
    return Prefix.toString() + QStringLiteral("-merged");
}

} // namespace OwnFiles
