// SPDX-License-Identifier: MIT
#include "data/conflictcopies.h"

#include "data/ownfiles.h"
#include "data/records.h"
#include "data/textutil.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

namespace ConflictCopies {

namespace {

// Each pattern captures the name's stem and its extension, which together name the original.
QList<QRegularExpression> namePatterns() {
    return {
        QRegularExpression(
            QStringLiteral(R"(^(.+)\.sync-conflict-\d{8}-\d{6}-[A-Z0-9]{7}(\.[^.]*)?$)")),
        // Nextcloud names the user in some versions, Dropbox the person or machine; a second
        // conflict of the same day gets a number.
        QRegularExpression(QStringLiteral(
            R"(^(.+) \((?:[^()]* )?conflicted copy(?: [^()]*)? \d{4}-\d{2}-\d{2}(?: \d{6})?)"
            R"((?: \(\d+\))?\)(\.[^.]*)?$)")),
        QRegularExpression(QStringLiteral(R"(^(.+)_conflict-\d{8}-\d{6}(\.[^.]*)?$)")),
        QRegularExpression(QStringLiteral(R"(^(.+)\.conflict(?:-?\d+)?()$)")),
    };
}

// The copy's name, or with " (2)", " (3)"... before its extension while the name is taken.
QString nameInMerged(const QString &name, int n) {
    if (n == 1)
        return name;
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return QStringLiteral("%1 (%2)%3").arg(name.chopped(suffix.size())).arg(n).arg(suffix);
}

} // namespace

// Every pattern holds the word: the folder is listed at every start, and compiling the patterns
// for names that cannot match would load the regular expression engine for nothing.
QString originalName(QStringView copyName) {
    if (!copyName.contains(u"conflict"))
        return {};
    for (const QRegularExpression &pattern : namePatterns()) {
        const QRegularExpressionMatch match = pattern.match(copyName.toString());
        if (match.hasMatch())
            return match.captured(1) + match.captured(2);
    }
    return {};
}

QList<Copy> find(const QString &folder, const QStringList &dataFileNames) {
    QList<Copy> copies;
    const QDir dir(folder);
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString original = originalName(info.fileName());
        if (!OwnFiles::isOwnName(info.fileName()) && dataFileNames.contains(original))
            copies.append({info.filePath(), original});
    }
    return copies;
}

Merge merge(const QList<QByteArray> &into, const QList<QByteArray> &from, qsizetype limit,
            const std::function<QString(const QByteArray &)> &key) {
    Merge result;
    result.records = into;
    QSet<QString> keys;
    for (const QByteArray &record : into)
        keys.insert(key(record));
    for (const QByteArray &record : from) {
        const QString k = key(record);
        if (keys.contains(k))
            continue;
        keys.insert(k);
        if (result.records.size() < limit) {
            result.records.append(record);
            ++result.added;
        } else {
            result.leftOut.append(record);
        }
    }
    return result;
}

QString urlKey(const QByteArray &record) {
    return TrimTrailingBlanks(UrlRecord::fromBytes(record).Url);
}

QString passwordKey(const QByteArray &record) {
    const PasswordRecord password = PasswordRecord::fromBytes(record);
    return TrimTrailingBlanks(password.LoginName) + QChar(0) +
           TrimTrailingBlanks(password.Password);
}

QString addressKey(const QByteArray &record) {
    const AddressRecord address = AddressRecord::fromBytes(record);
    return TrimTrailingBlanks(address.Name) + QChar(0) + TrimTrailingBlanks(address.EmailAddress);
}

// A rename within the folder's file system that never replaces a file: the copy is not written
// anew, so it cannot be lost half-way, and no earlier merged copy is overwritten.
bool moveToMerged(const QString &copyPath, FileError &error) {
    const QFileInfo copy(copyPath);
    const QDir dir = copy.dir();
    const QString folder = dir.filePath(OwnFiles::mergedFolderName());
    if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST) {
        error = {folder, qt_error_string(errno)};
        return false;
    }
    const QByteArray from = QFile::encodeName(copyPath);
    for (int n = 1;; ++n) {
        const QByteArray to =
            QFile::encodeName(QDir(folder).filePath(nameInMerged(copy.fileName(), n)));
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) ==
            0)
            return true;
        if (errno != EEXIST) {
            error = {copyPath, qt_error_string(errno)};
            return false;
        }
    }
}

} // namespace ConflictCopies
