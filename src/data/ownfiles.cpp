#include "data/ownfiles.h"

namespace OwnFiles {

bool isOwnName(QStringView fileName) {
    return fileName.startsWith(Prefix);
}

QString lockName() {
    return Prefix.toString() + QStringLiteral(".lock");
}

QString saveNamePrefix(const QString &dataFileName) {
    return Prefix.toString() + QStringLiteral("-save-") + dataFileName + QLatin1Char('-');
}

QString recoveryName(const QString &dataFileName) {
    return Prefix.toString() + QStringLiteral("-recovery-") + dataFileName;
}

QString linkResultsName() {
    return Prefix.toString() + QStringLiteral("-links.json");
}

QString mergedFolderName() {
    return Prefix.toString() + QStringLiteral("-merged");
}

} // namespace OwnFiles
