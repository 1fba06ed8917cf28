// SPDX-License-Identifier: MIT
#include "browsers/browserprofiles.h"

#include "browsers/chromiumbookmarks.h"
#include "browsers/firefoxbookmarks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Finds the browser profiles under a home folder and reads the bookmarks of one of them. Two lists
// of candidate folders, Firefox's and those of the Chromium family, are each walked by a function
// that keeps only profiles whose bookmark file exists, so a browser that is not installed adds
// nothing. The store recorded in a profile then decides which reader ReadBrowserBookmarks hands
// its path to.
struct Home {
    QString browser;
    // Under the user's home folder.
    QString folder;
};

QString flatpak(const QString &browser) {
    return QCoreApplication::translate("BrowserProfiles", "%1 (Flatpak)").arg(browser);
}

QString snap(const QString &browser) {
    return QCoreApplication::translate("BrowserProfiles", "%1 (Snap)").arg(browser);
}

QList<Home> firefoxHomes() {
    const QString firefox = QStringLiteral("Firefox");
    return {{firefox, QStringLiteral(".mozilla/firefox")},
            {flatpak(firefox), QStringLiteral(".var/app/org.mozilla.firefox/.mozilla/firefox")},
            {snap(firefox), QStringLiteral("snap/firefox/common/.mozilla/firefox")}};
}

QList<Home> chromiumHomes() {
    struct Browser {
        QString name;
        QString config;
        QString flatpakId;
    };
    const Browser browsers[] = {
        {QStringLiteral("Chromium"), QStringLiteral("chromium"),
         QStringLiteral("org.chromium.Chromium")},
        {QStringLiteral("Google Chrome"), QStringLiteral("google-chrome"),
         QStringLiteral("com.google.Chrome")},
        {QStringLiteral("Brave"), QStringLiteral("BraveSoftware/Brave-Browser"),
         QStringLiteral("com.brave.Browser")},
        {QStringLiteral("Vivaldi"), QStringLiteral("vivaldi"),
         QStringLiteral("com.vivaldi.Vivaldi")},
        {QStringLiteral("Microsoft Edge"), QStringLiteral("microsoft-edge"),
         QStringLiteral("com.microsoft.Edge")},
    };
    QList<Home> homes;
    for (const Browser &browser : browsers) {
        homes.append({browser.name, QStringLiteral(".config/") + browser.config});
        // For Brave this gives ".var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser":
        // the Flatpak's own config folder stands in for ".config".
        homes.append(
            {flatpak(browser.name),
             QStringLiteral(".var/app/%1/config/%2").arg(browser.flatpakId, browser.config)});
        if (browser.config == QLatin1String("chromium"))
            homes.append({snap(browser.name), QStringLiteral("snap/chromium/common/chromium")});
    }
    return homes;
}

// A missing or unreadable file gives empty bytes, which the callers read as a file without
// sections or names rather than as an error.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The profiles of profiles.ini, in its order: sections [ProfileN] with Name, Path and IsRelative.
QList<BrowserProfile> firefoxProfiles(const Home &home, const QDir &folder) {
    QList<BrowserProfile> profiles;
    // Takes the keys of one finished section. A profile without a Path, or whose folder holds no
    // places.sqlite, is dropped silently.
    const auto addProfile = [&](const QHash<QString, QString> &keys) {
        if (!keys.contains(QStringLiteral("Path")))
            return;
        // Only an explicit "0" makes Path stand by itself; a missing IsRelative counts as
        // relative. Path=abc.default under .mozilla/firefox becomes .mozilla/firefox/abc.default.
        const QString path = keys.value(QStringLiteral("IsRelative")) == QLatin1String("0")
                                 ? keys.value(QStringLiteral("Path"))
                                 : folder.filePath(keys.value(QStringLiteral("Path")));
        const QString places = QDir(path).filePath(QStringLiteral("places.sqlite"));
        if (QFileInfo(places).isFile())
            profiles.append({home.browser, keys.value(QStringLiteral("Name")),
                             BrowserProfile::Store::FirefoxPlaces, places});
    };
    // Keys may come in any order, so they are gathered here until the section ends and only then
    // judged together.
    QHash<QString, QString> section;
    bool inProfile = false;
    const QString ini =
        QString::fromUtf8(fileBytes(folder.filePath(QStringLiteral("profiles.ini"))));
    for (const QString &raw : ini.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            // A new header is what ends the section before it, so that one is added before its
            // keys are cleared; otherwise they would leak into the next profile.
            if (inProfile)
                addProfile(section);
            section.clear();
            inProfile = line.startsWith(QLatin1String("[Profile"));
        } else if (const qsizetype equals = line.indexOf(u'='); equals > 0) {
            // The split is at the first "=", so a path that contains another one stays whole. A
            // line that starts with "=" has no key and is skipped.
            section.insert(line.first(equals).trimmed(), line.sliced(equals + 1).trimmed());
        }
    }
    // No header follows the last section, so it is added here.
    if (inProfile)
        addProfile(section);
    return profiles;
}

// "Default" and "Profile 1", "Profile 2", ... that hold a Bookmarks file, named as in Local State.
QList<BrowserProfile> chromiumProfiles(const Home &home, const QDir &folder) {
    // Each step yields an empty object when the file is missing, is not JSON or lacks the key, so
    // the profiles are still found and merely go by their folder names.
    const QJsonObject names =
        QJsonDocument::fromJson(fileBytes(folder.filePath(QStringLiteral("Local State"))))
            .object()
            .value(QLatin1String("profile"))
            .toObject()
            .value(QLatin1String("info_cache"))
            .toObject();
    const QRegularExpression numbered(QStringLiteral("^Profile ([0-9]+)$"));
    QList<std::pair<int, QString>> found;
    for (const QString &entry : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = numbered.match(entry);
        if ((entry == QLatin1String("Default") || match.hasMatch()) &&
            QFileInfo(folder.filePath(entry + QStringLiteral("/Bookmarks"))).isFile())
            found.append({match.hasMatch() ? match.captured(1).toInt() + 1 : 0, entry});
    }
    // Default sorts as 0 and "Profile N" as N + 1, so "Profile 2" (3) comes before "Profile 10"
    // (11), which an order by name alone would reverse.
    std::sort(found.begin(), found.end());
    QList<BrowserProfile> profiles;
    for (const auto &[order, entry] : found) {
        const QString name = names.value(entry).toObject().value(QLatin1String("name")).toString();
        profiles.append({home.browser, name.isEmpty() ? entry : name,
                         BrowserProfile::Store::ChromiumJson,
                         folder.filePath(entry + QStringLiteral("/Bookmarks"))});
    }
    return profiles;
}

} // namespace

QList<BrowserProfile> FindBrowserProfiles(const QString &home) {
    QList<BrowserProfile> profiles;
    for (const Home &firefox : firefoxHomes())
        profiles += firefoxProfiles(firefox, QDir(QDir(home).filePath(firefox.folder)));
    for (const Home &chromium : chromiumHomes())
        profiles += chromiumProfiles(chromium, QDir(QDir(home).filePath(chromium.folder)));
    return profiles;
}

// On failure `contents` keeps what it held, as both readers assign it only once they have
// succeeded.
bool ReadBrowserBookmarks(const BrowserProfile &profile, BookmarkFile::Contents &contents,
                          QString &error) {
    if (profile.store == BrowserProfile::Store::FirefoxPlaces)
        return FirefoxBookmarks::read(profile.path, contents, error);
    QFile file(profile.path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray json = file.readAll();
    // readAll() returns what it got even when reading breaks off, so the error is checked before
    // parsing; a cut-off file would otherwise be reported as no bookmark file.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    if (!ChromiumBookmarks::parse(json, contents)) {
        error = QCoreApplication::translate("BrowserProfiles",
                                            "The file is not a bookmark file of a browser.");
        return false;
    }
    return true;
}
