// SPDX-License-Identifier: MIT
#include "browserhomes.h"
#include "browsers/browserprofiles.h"
#include "browsers/chromiumbookmarks.h"
#include "browsers/firefoxbookmarks.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

// Checks that Firefox databases and Chromium JSON files are read into the same folder structure,
// and that browser profiles are found under a home directory. The reading tests build a small
// source in a temporary place, read it and flatten the result with outline(), so that one list
// comparison covers names, nesting, order and the toolbar mark. Refused input must leave a single
// folder behind. The slots ending in _data supply the rows for the slot of the same name, which
// runs once per row and fetches the columns by name.
class TestBrowserBookmarks : public QObject {
    Q_OBJECT

private slots:
    void firefoxTreeBecomesFolders();
    void firefoxReadsWhatTheBrowserHolds_data();
    void firefoxReadsWhatTheBrowserHolds();
    void firefoxRefusesWhatIsNoPlacesDatabase_data();
    void firefoxRefusesWhatIsNoPlacesDatabase();
    void firefoxFolderInACircleIsReadOnce();
    void chromiumTreeBecomesFolders();
    void chromiumRefusesWhatIsNoBookmarksFile_data();
    void chromiumRefusesWhatIsNoBookmarksFile();
    void profilesFoundInEveryHome_data();
    void profilesFoundInEveryHome();
};

namespace {

// One line per folder, named by its path and marked "+" when it holds folders and "(toolbar)"
// when it is the toolbar, then one per bookmark in it: easy to read when a comparison fails.
QStringList outline(const BookmarkFile::Contents &contents) {
    QStringList lines;
    QStringList paths;
    for (const BookmarkFile::Folder &folder : contents.folders) {
        // Folder 0 is the unnamed root. Its direct children have parent 0 and are named without a
        // prefix, so the outline says "Bookmarks Menu" and not " / Bookmarks Menu".
        const bool nested = folder.parent > 0;
        // paths runs parallel to contents.folders, so a parent's index finds its finished path.
        // This needs each parent to stand before its children. News, whose parent has the path
        // "Bookmarks Menu", becomes "Bookmarks Menu / News", and Local below it "Bookmarks Menu /
        // News / Local".
        paths.append(nested ? paths.at(folder.parent) + " / " + folder.name : folder.name);
        // All values go into one arg() call, which replaces the markers in a single pass, so a
        // "%2" inside a folder name stays as it is.
        lines.append(QStringLiteral("[%1]%2%3")
                         .arg(paths.last(), folder.hasSubfolders ? "+" : "",
                              folder.toolbar ? " (toolbar)" : ""));
        // A folder's own bookmarks follow its heading directly, before any subfolder, even if they
        // were added after the subfolder.
        for (const BookmarkFile::Bookmark &bookmark : folder.bookmarks)
            lines.append(QStringLiteral("  %1 <%2>%3")
                             .arg(bookmark.title, bookmark.url, bookmark.description));
    }
    return lines;
}

// A failed read becomes a single "error: " line. It matches no expected outline, so the comparison
// fails and shows the reason.
QStringList readPlaces(const QString &path) {
    BookmarkFile::Contents contents;
    QString error;
    if (!FirefoxBookmarks::read(path, contents, error))
        return {"error: " + error};
    return outline(contents);
}

// Menu, toolbar and unfiled bookmarks with nested folders, separators, a query and a tag; the
// mobile root stays empty.
void fillPlaces(PlacesDatabase &places) {
    places.bookmark(PlacesDatabase::Menu, "Getting Started", "https://start.example/");
    places.separator(PlacesDatabase::Menu);
    // Neither this query nor the separator above it is expected in FilledOutline.
    places.bookmark(PlacesDatabase::Menu, "Most Visited", "place:sort=8&maxResults=10");
    // The returned id serves as the parent of what is added next, which is how the nesting is
    // built.
    const int news = places.folder(PlacesDatabase::Menu, "News");
    places.bookmark(news, QString::fromUtf8("Météo"), "https://meteo.example/");
    const int local = places.folder(news, "Local");
    places.bookmark(local, "Town", "https://town.example/");
    // The outline is expected to show the last argument, "Page title", as the title. The bookmark
    // is added after the folder Local but listed before it, among the bookmarks of News.
    places.bookmark(news, "", "https://untitled.example/", "Page title");
    // An empty folder made by the user is kept, while the empty mobile root does not appear.
    places.folder(news, "Empty");
    places.bookmark(PlacesDatabase::Toolbar, "Mail", "https://mail.example/");
    // Tags are stored as folders too. Neither this folder nor its entry may show up in the
    // outline, or the Getting Started address would be listed twice.
    const int tag = places.folder(PlacesDatabase::Tags, "tagged");
    places.bookmark(tag, "", "https://start.example/");
    places.bookmark(PlacesDatabase::Unfiled, "Loose", "https://loose.example/");
}

// What fillPlaces must read back as. Folders come depth first: News and its two subfolders stand
// between the menu and the toolbar. A "+" marks just the root, the menu and News, as the others
// hold no folders.
const QStringList FilledOutline = {
    "[]+",
    "[Bookmarks Menu]+",
    "  Getting Started <https://start.example/>",
    "[Bookmarks Menu / News]+",
    QString::fromUtf8("  Météo <https://meteo.example/>"),
    "  Page title <https://untitled.example/>",
    "[Bookmarks Menu / News / Local]",
    "  Town <https://town.example/>",
    "[Bookmarks Menu / News / Empty]",
    "[Bookmarks Toolbar] (toolbar)",
    "  Mail <https://mail.example/>",
    "[Other Bookmarks]",
    "  Loose <https://loose.example/>",
};

} // namespace

void TestBrowserBookmarks::firefoxTreeBecomesFolders() {
    QTemporaryDir dir;
    const QString path = dir.filePath("places.sqlite");
    {
        // The inner block destroys the database object before the file is read, so this case
        // covers a database nobody holds open.
        PlacesDatabase places(path);
        fillPlaces(places);
    }
    QCOMPARE(readPlaces(path), FilledOutline);
    // Reading must not leave SQLite's side files next to the user's database.
    QVERIFY(!QFile::exists(path + "-wal"));
    QVERIFY(!QFile::exists(path + "-journal"));
}

void TestBrowserBookmarks::firefoxReadsWhatTheBrowserHolds_data() {
    QTest::addColumn<PlacesDatabase::Journal>("journal");
    QTest::addColumn<bool>("locked");
    // The two rows are the two ways a running browser gets in the way: data not yet moved into the
    // main file, and a lock on that file.
    QTest::newRow("changes still in the write-ahead log")
        << PlacesDatabase::Journal::WriteAheadLog << false;
    QTest::newRow("held in an exclusive transaction") << PlacesDatabase::Journal::Rollback << true;
}

// A running Firefox holds its database open: its last changes still in the log, or the file
// locked by a write under way. The bookmarks are read all the same, and the files are left as
// they were.
void TestBrowserBookmarks::firefoxReadsWhatTheBrowserHolds() {
    QFETCH(PlacesDatabase::Journal, journal);
    QFETCH(bool, locked);
    QTemporaryDir dir;
    const QString path = dir.filePath("places.sqlite");
    // Lives until the end of the slot, so the database is still open while it is read and
    // compared.
    PlacesDatabase places(path, journal);
    fillPlaces(places);
    if (locked) {
        places.lockExclusively();
        // Written inside the open transaction and never committed. The same FilledOutline is
        // expected with and without the lock, so this bookmark must not be seen.
        places.bookmark(PlacesDatabase::Toolbar, "Not yet saved", "https://unsaved.example/");
    }
    // Content of every file in the folder by name, side files included, taken just before the
    // read.
    QMap<QString, QByteArray> before;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        before.insert(name, file.readAll());
    }

    QCOMPARE(readPlaces(path), FilledOutline);
    // A file created by the read has no entry in the map and is compared with empty content, so it
    // fails here unless it is empty itself.
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before.value(name));
    }
    // Catches what the loop cannot: a file that has vanished, or a new empty one. Both lists are
    // sorted by name, so they can be compared directly.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before.keys());
}

void TestBrowserBookmarks::firefoxRefusesWhatIsNoPlacesDatabase_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // The reasons are SQLite's own messages, so the test also checks that they reach the caller.
    QTest::newRow("not a database")
        << QByteArray("<html>bookmarks</html>\n") << "file is not a database";
    // SQLite takes a file of zero bytes for a new, empty database. Opening it works, and the read
    // fails only when the table is queried.
    QTest::newRow("a database of other tables") << QByteArray() << "no such table: moz_bookmarks";
}

void TestBrowserBookmarks::firefoxRefusesWhatIsNoPlacesDatabase() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("places.sqlite");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closed so that the bytes are on disk before the reader opens the file.
    file.close();
    BookmarkFile::Contents contents;
    QString error;
    QVERIFY(!FirefoxBookmarks::read(path, contents, error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // One folder and no more: nothing half read may remain after a refusal.
    QCOMPARE(contents.folders.size(), 1);

    // This file was never created; a missing database must be refused, not taken for an empty one.
    QVERIFY(!FirefoxBookmarks::read(dir.filePath("missing.sqlite"), contents, error));
    QVERIFY(!error.isEmpty());
}

// A damaged file whose folder lies inside itself ends the walk instead of looping.
void TestBrowserBookmarks::firefoxFolderInACircleIsReadOnce() {
    QTemporaryDir dir;
    const QString path = dir.filePath("places.sqlite");
    {
        PlacesDatabase places(path);
        const int outer = places.folder(PlacesDatabase::Toolbar, "Outer");
        const int inner = places.folder(outer, "Inner");
        places.bookmark(inner, "Deep", "https://deep.example/");
        QSqlQuery query(places.database());
        // Inner already lies in Outer; now Outer's parent becomes Inner. The two point at each
        // other and nothing links them to the toolbar any more.
        QVERIFY(query.exec(
            QString("UPDATE moz_bookmarks SET parent = %1 WHERE id = %2").arg(inner).arg(outer)));
        // Added after the damage, to show that the rest of the toolbar is still read.
        places.bookmark(PlacesDatabase::Toolbar, "Kept", "https://kept.example/");
    }
    // Outer, Inner and Deep are all absent, because a walk down from the root no longer reaches
    // them. The toolbar has no "+" for the same reason.
    QCOMPARE(readPlaces(path), (QStringList{"[]+", "[Bookmarks Toolbar] (toolbar)",
                                            "  Kept <https://kept.example/>"}));
}

void TestBrowserBookmarks::chromiumTreeBecomesFolders() {
    const QByteArray json = R"json({"checksum": "0", "version": 1, "roots": {
        "bookmark_bar": {"type": "folder", "name": "Lesezeichenleiste", "children": [
            {"type": "url", "name": "Mail", "url": "https://mail.example/"},
            {"type": "folder", "name": "Cuisine", "children": [
                {"type": "folder", "name": "Fran\u00e7aise", "children": [
                    {"type": "url", "name": "Cr\u00eapes", "url": "https://crepes.example/"}]},
                {"type": "url", "name": "Pasta", "url": "https://pasta.example/"}]},
            {"type": "url", "name": "After", "url": "https://after.example/"}]},
        "other": {"type": "folder", "name": "Other", "children": [
            {"type": "url", "name": "", "url": "javascript:void(0)"},
            {"type": "unknown", "name": "Strange"}]},
        "synced": {"type": "folder", "name": "Mobile", "children": []}}})json";
    BookmarkFile::Contents contents;
    QVERIFY(ChromiumBookmarks::parse(json, contents));
    // The roots get fixed names, so "Lesezeichenleiste" turns into "Bookmarks bar". After is
    // listed before Cuisine because a folder's own bookmarks come first. The entry of unknown type
    // and the empty synced root are dropped, while the javascript: address is kept.
    QCOMPARE(outline(contents), (QStringList{
                                    "[]+",
                                    "[Bookmarks bar]+ (toolbar)",
                                    "  Mail <https://mail.example/>",
                                    "  After <https://after.example/>",
                                    "[Bookmarks bar / Cuisine]+",
                                    "  Pasta <https://pasta.example/>",
                                    QString::fromUtf8("[Bookmarks bar / Cuisine / Française]"),
                                    QString::fromUtf8("  Crêpes <https://crepes.example/>"),
                                    "[Other bookmarks]",
                                    "   <javascript:void(0)>",
                                }));
}

// The first two rows fail as JSON. The other three are well-formed but have the wrong shape, so
// parsing alone is not enough to accept a file.
void TestBrowserBookmarks::chromiumRefusesWhatIsNoBookmarksFile_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("<DL><p>");
    QTest::newRow("cut short") << QByteArray(R"({"roots": {"bookmark_bar": {"children": [)");
    QTest::newRow("no roots") << QByteArray(R"({"version": 1})");
    QTest::newRow("roots not an object") << QByteArray(R"({"roots": []})");
    QTest::newRow("an array") << QByteArray("[1, 2]");
}

void TestBrowserBookmarks::chromiumRefusesWhatIsNoBookmarksFile() {
    QFETCH(QByteArray, json);
    BookmarkFile::Contents contents;
    QVERIFY(!ChromiumBookmarks::parse(json, contents));
    // As with Firefox, a refusal leaves one folder and no partial tree.
    QCOMPARE(contents.folders.size(), 1);
}

void TestBrowserBookmarks::profilesFoundInEveryHome_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("found");
    // Shared by two rows, which put the folder in front. Profile1 stands before Profile0 on
    // purpose, to tell the order of the file from the order of the numbers. The Install and
    // General sections must not be taken for profiles.
    const QString ini = "profiles.ini:[Install4F96D1932A9F858E]\nDefault=abc.default-release\n\n"
                        "[Profile1]\nName=default\nIsRelative=1\nPath=xyz.default\n\n"
                        "[Profile0]\nName=default-release\nIsRelative=1\nPath=abc.default-release\n"
                        "\n[General]\nStartWithLastProfile=1\n";
    // An empty profiles.ini and a Chromium profile without a Bookmarks file both yield nothing.
    QTest::newRow("none") << QStringList{".mozilla/firefox/profiles.ini:",
                                         ".config/chromium/Default/Preferences:"}
                          << QStringList{};
    // unlisted.default has a database but no section in profiles.ini, so it is not found: the list
    // decides, not the folders on disk.
    QTest::newRow("Firefox, in the order of profiles.ini")
        << QStringList{".mozilla/firefox/" + ini, ".mozilla/firefox/xyz.default/places.sqlite:",
                       ".mozilla/firefox/abc.default-release/places.sqlite:",
                       ".mozilla/firefox/unlisted.default/places.sqlite:"}
        << QStringList{
               "Firefox|default|.mozilla/firefox/xyz.default/places.sqlite",
               "Firefox|default-release|.mozilla/firefox/abc.default-release/places.sqlite"};
    // The reverse case: abc.default-release is listed but has no places.sqlite, so it is left out.
    QTest::newRow("Firefox profile without bookmarks")
        << QStringList{".mozilla/firefox/" + ini, ".mozilla/firefox/xyz.default/places.sqlite:",
                       ".mozilla/firefox/abc.default-release/prefs.js:"}
        << QStringList{"Firefox|default|.mozilla/firefox/xyz.default/places.sqlite"};
    // With IsRelative=0 the path is absolute and is not joined to the folder of profiles.ini. The
    // result looks relative only because the test shortens every path to the home.
    QTest::newRow("Firefox profile kept elsewhere")
        << QStringList{".mozilla/firefox/profiles.ini:[Profile0]\nName=moved\nIsRelative=0\n"
                       "Path=$HOME/elsewhere/moved.default\n",
                       "elsewhere/moved.default/places.sqlite:"}
        << QStringList{"Firefox|moved|elsewhere/moved.default/places.sqlite"};
    // The package type is added to the browser's name. The Snap file has CRLF line ends, which
    // must not end up in the name or the path.
    QTest::newRow("Firefox as Flatpak and Snap")
        << QStringList{".var/app/org.mozilla.firefox/.mozilla/firefox/profiles.ini:[Profile0]\n"
                       "Name=flat\nIsRelative=1\nPath=f\n",
                       ".var/app/org.mozilla.firefox/.mozilla/firefox/f/places.sqlite:",
                       "snap/firefox/common/.mozilla/firefox/profiles.ini:[Profile0]\r\n"
                       "Name=snapped\r\nIsRelative=1\r\nPath=s\r\n",
                       "snap/firefox/common/.mozilla/firefox/s/places.sqlite:"}
        << QStringList{
               "Firefox (Flatpak)|flat|.var/app/org.mozilla.firefox/.mozilla/firefox/f/"
               "places.sqlite",
               "Firefox (Snap)|snapped|snap/firefox/common/.mozilla/firefox/s/places.sqlite"};
    // Names come from info_cache, with the folder name as fallback for Profile 2, which is not
    // listed there. Profile 2 comes before Profile 10, so the order is by number and not by text.
    // The guest and system profiles are skipped although they have a Bookmarks file, and Profile 3
    // because it has none.
    QTest::newRow("Chromium profiles named in Local State")
        << QStringList{".config/chromium/Local State:{\"profile\": {\"info_cache\": {"
                       "\"Default\": {\"name\": \"Person 1\"}, \"Profile 10\": {\"name\": "
                       "\"Work & play\"}}}}",
                       ".config/chromium/Profile 10/Bookmarks:{}",
                       ".config/chromium/Profile 2/Bookmarks:{}",
                       ".config/chromium/Default/Bookmarks:{}",
                       ".config/chromium/Guest Profile/Bookmarks:{}",
                       ".config/chromium/System Profile/Bookmarks:{}",
                       ".config/chromium/Profile 3/Preferences:{}"}
        << QStringList{"Chromium|Person 1|.config/chromium/Default/Bookmarks",
                       "Chromium|Profile 2|.config/chromium/Profile 2/Bookmarks",
                       "Chromium|Work & play|.config/chromium/Profile 10/Bookmarks"};
    // The results come in a fixed order of browsers, whatever the order of the files: Chromium
    // first, and each plain install before its Flatpak or Snap. The Flatpak folders use "config"
    // without a dot. Without a Local State file every profile goes by its folder name.
    QTest::newRow("every browser of the Chromium family")
        << QStringList{".config/google-chrome/Default/Bookmarks:{}",
                       ".var/app/com.google.Chrome/config/google-chrome/Default/Bookmarks:{}",
                       ".config/BraveSoftware/Brave-Browser/Default/Bookmarks:{}",
                       ".var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser/Profile "
                       "1/Bookmarks:{}",
                       ".config/vivaldi/Default/Bookmarks:{}",
                       ".var/app/com.vivaldi.Vivaldi/config/vivaldi/Default/Bookmarks:{}",
                       ".config/microsoft-edge/Default/Bookmarks:{}",
                       ".var/app/com.microsoft.Edge/config/microsoft-edge/Default/Bookmarks:{}",
                       ".var/app/org.chromium.Chromium/config/chromium/Default/Bookmarks:{}",
                       "snap/chromium/common/chromium/Default/Bookmarks:{}"}
        << QStringList{
               "Chromium (Flatpak)|Default|.var/app/org.chromium.Chromium/config/chromium/"
               "Default/Bookmarks",
               "Chromium (Snap)|Default|snap/chromium/common/chromium/Default/Bookmarks",
               "Google Chrome|Default|.config/google-chrome/Default/Bookmarks",
               "Google Chrome (Flatpak)|Default|.var/app/com.google.Chrome/config/google-chrome/"
               "Default/Bookmarks",
               "Brave|Default|.config/BraveSoftware/Brave-Browser/Default/Bookmarks",
               "Brave (Flatpak)|Profile 1|.var/app/com.brave.Browser/config/BraveSoftware/"
               "Brave-Browser/Profile 1/Bookmarks",
               "Vivaldi|Default|.config/vivaldi/Default/Bookmarks",
               "Vivaldi (Flatpak)|Default|.var/app/com.vivaldi.Vivaldi/config/vivaldi/Default/"
               "Bookmarks",
               "Microsoft Edge|Default|.config/microsoft-edge/Default/Bookmarks",
               "Microsoft Edge (Flatpak)|Default|.var/app/com.microsoft.Edge/config/"
               "microsoft-edge/Default/Bookmarks"};
}

// Each file is "path:content" under the home, $HOME in the content standing for the home's path;
// each profile found "browser|name|path".
void TestBrowserBookmarks::profilesFoundInEveryHome() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, found);
    // Must exist before QDir::homePath() is asked below: the expected paths come out only if that
    // call returns this folder.
    TemporaryHome home;
    for (const QString &file : files) {
        // Only the first colon separates path and content, so the colons inside JSON stay
        // untouched. Every entry needs one, even with nothing after it: "f/places.sqlite:" makes
        // an empty file.
        const qsizetype colon = file.indexOf(':');
        home.write(file.first(colon),
                   file.sliced(colon + 1).replace("$HOME", home.path()).toUtf8());
    }
    QStringList profiles;
    // The profiles are not sorted here, so the comparison checks their order too. Paths are made
    // relative to the home because its own path is not known to the rows.
    for (const BrowserProfile &profile : FindBrowserProfiles(QDir::homePath()))
        profiles.append(QStringList{profile.browser, profile.name,
                                    QDir(home.path()).relativeFilePath(profile.path)}
                            .join('|'));
    QCOMPARE(profiles, found);
}

QTEST_MAIN(TestBrowserBookmarks)
#include "test_browserbookmarks.moc"
