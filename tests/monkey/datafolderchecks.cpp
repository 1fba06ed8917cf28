// SPDX-License-Identifier: MIT
#include "datafolderchecks.h"

#include "data/ownfiles.h"

#include "data/appstate.h"
#include "data/ownfiles.h"
#include "data/records.h"
#include "data/textutil.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// A file that cannot be opened, a folder among them, reads as empty bytes. The record checks pass
// that as zero records, so a missing "pageno.lf" shows only through the page files, which then all
// lie beyond zero pages.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empty means no complaint, and a negative limit means none is set. With records of 50 bytes and a
// limit of 30, 1500 bytes pass, 1525 fail the first test and 1550 make 31 records and fail the
// second. An empty file passes as zero records.
QString wholeRecords(const QString &name, const QByteArray &bytes, int size, qsizetype limit) {
    if (bytes.size() % size != 0)
        return QStringLiteral("\"%1\" is %2 bytes, not whole records of %3")
            .arg(name)
            .arg(bytes.size())
            .arg(size);
    if (limit >= 0 && bytes.size() / size > limit)
        return QStringLiteral("\"%1\" holds %2 records, more than %3")
            .arg(name)
            .arg(bytes.size() / size)
            .arg(limit);
    return {};
}

// The comment marker is the last non-blank character; a "*" anywhere else was let in.
QString markedOnlyAtTheEnd(const QString &name, const QByteArray &bytes) {
    for (qsizetype at = 0; at + UrlRecord::Size <= bytes.size(); at += UrlRecord::Size) {
        const QString description =
            TrimTrailingBlanks(UrlRecord::fromBytes(bytes.sliced(at, UrlRecord::Size)).Description);
        // Only the last character may be the marker, so it is cut off before the search: "abc*"
        // leaves "abc" and passes, while "a*b" and "**" still hold a "*" and are reported. Nothing
        // may be cut from an empty description, as chopped() must not be asked for more than there
        // is.
        if (description.chopped(description.isEmpty() ? 0 : 1).contains(QLatin1Char('*')))
            return QStringLiteral("row %1 of \"%2\" has a \"*\" inside its description: \"%3\"")
                .arg(at / UrlRecord::Size + 1)
                .arg(name, description);
    }
    return {};
}

QString checkPageFile(const QString &name, int page, const QByteArray &bytes, qsizetype pages) {
    // A number too big for an int arrives here as 0, because toInt() fails, and so is refused as
    // well.
    if (page < 1 || page > pages)
        return QStringLiteral("\"%1\" lies beyond the %2 pages named").arg(name).arg(pages);
    // The marker test steps by whole records, so the size has to be found right first.
    const QString error = wholeRecords(name, bytes, UrlRecord::Size, AppState::MaxRows);
    return error.isEmpty() ? markedOnlyAtTheEnd(name, bytes) : error;
}

QString checkBrowserFile(const QByteArray &bytes, const QString &browserPath) {
    if (bytes.isEmpty())
        return {};
    if (bytes.size() != BrowserRecord::Size)
        return QStringLiteral("\"browser.lf\" is %1 bytes").arg(bytes.size());
    const QString stored = BrowserRecord::fromBytes(bytes).Path;
    if (!stored.isEmpty() && stored != browserPath)
        return QStringLiteral("\"browser.lf\" names \"%1\"").arg(stored);
    return {};
}

} // namespace

// The page names are read first, since their count bounds the page files. Then the entries are
// tried one by one, and the first complaint found is returned.
QString checkDataFolder(const QString &folder, const QString &browserPath,
                        const QStringList &otherFiles) {
    const QDir dir(folder);
    const QByteArray names = contents(dir.filePath(QStringLiteral("pageno.lf")));
    QString error =
        wholeRecords(QStringLiteral("pageno.lf"), names, PageNameRecord::Size, AppState::MaxPages);
    if (!error.isEmpty())
        return error;
    const qsizetype pages = names.size() / PageNameRecord::Size;
    const QRegularExpression pageFileName(QStringLiteral("^urls ([1-9][0-9]*)\\.lf$"));

    // Hidden and system entries are listed too, otherwise a stray file of that kind would go
    // unnoticed.
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const QString recoveryPrefix = OwnFiles::recoveryName(QString());
    for (const QString &name : entries) {
        const QByteArray bytes = contents(dir.filePath(name));
        // A recovery file holds what its page or book will hold once saved.
        const bool recovery = name.startsWith(recoveryPrefix);
        // The browser file and the page names are compared by their full name further down, so a
        // recovery file of either is reported as not belonging. `otherFiles` is asked last: a test
        // file that bears the name of a page or a book is still checked as one.
        const QString dataName = recovery ? name.mid(recoveryPrefix.size()) : name;
        const QRegularExpressionMatch page = pageFileName.match(dataName);
        if (page.hasMatch())
            error = checkPageFile(name, page.captured(1).toInt(), bytes, pages);
        else if (dataName == QLatin1String("passwords.lf"))
            error = wholeRecords(name, bytes, PasswordRecord::Size, -1);
        else if (dataName == QLatin1String("email.lf"))
            error = wholeRecords(name, bytes, AddressRecord::Size, -1);
        else if (name == QLatin1String("browser.lf"))
            error = checkBrowserFile(bytes, browserPath);
        else if (name != QLatin1String("pageno.lf") && name != OwnFiles::lockName() &&
                 !otherFiles.contains(name))
            error = QStringLiteral("\"%1\" should not be there").arg(name);
        if (!error.isEmpty())
            return error;
    }
    return {};
}
