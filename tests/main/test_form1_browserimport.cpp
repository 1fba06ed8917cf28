// SPDX-License-Identifier: MIT
#include "browserhomes.h"
#include "data/records.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "pagefiles.h"
#include "tempworkdir.h"
#include "ui/messages.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Drives the browser import of Form1 through its real menus, against made-up Firefox and Chrome
// profiles in a temporary home. Each test fills the home, makes a temporary work folder, then
// builds and shows a form, so the form meets only the test's data. The helpers open the File menu
// and its submenu and click an entry with simulated mouse events. Where a message is expected, a
// ModalDriver is started before the click. Results are checked in the form's state and, where
// files matter, in the work folder.
class TestForm1BrowserImport : public QObject {
    Q_OBJECT

private slots:
    void menuSaysWhenNoProfileIsFound();
    void menuListsTheProfilesFoundAtEachOpening();
    // Qt Test pairs a slot with its data by name: the slot ending in _data fills a table, and the
    // test then runs once per row.
    void importThroughTheMenu_data();
    void importThroughTheMenu();
    void unreadableProfileIsReported_data();
    void unreadableProfileIsReported();
    void importIsRefusedWhereAnotherLinkfoldWorks();
};

namespace {

const QString FirefoxFolder = ".mozilla/firefox";

// The expected record of an imported link. The values are given by position, so they depend on the
// field order of UrlRecord: the third stays empty and the last two are "NONE".
UrlRecord row(const QString &description, const QString &url) {
    return {description, url, {}, "NONE", "NONE"};
}

// Writes a profiles.ini with a single profile, so a second call for the same home replaces the
// first. IsRelative=1 makes the path relative to the folder that holds profiles.ini.
void writeFirefoxProfile(const TemporaryHome &home, const QString &name, const QString &folder) {
    home.write(FirefoxFolder + "/profiles.ini",
               QString("[Profile0]\nName=%1\nIsRelative=1\nPath=%2\n").arg(name, folder).toUtf8());
}

// Writes a file into the profile folder first, so that the folder exists when a database is
// created at the returned path; SQLite makes a missing file but not a missing folder.
QString placesPath(const TemporaryHome &home, const QString &folder) {
    home.write(FirefoxFolder + "/" + folder + "/times.json", "{}");
    return home.filePath(FirefoxFolder + "/" + folder + "/places.sqlite");
}

// Local State maps the folder Default to the name "Person 1", which the menu shows as "Google
// Chrome – Person 1".
void writeChromeProfile(const TemporaryHome &home, const QByteArray &bookmarks) {
    home.write(".config/google-chrome/Local State",
               R"({"profile": {"info_cache": {"Default": {"name": "Person 1"}}}})");
    home.write(".config/google-chrome/Default/Bookmarks", bookmarks);
}

// Opens File and then Import from Browser with the mouse, as a person does.
QMenu *openBrowserMenu(Form1 &form) {
    QMenuBar *bar = form.menuBar();
    auto *file = control<QMenu>(&form, "file");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    // Only warns on failure, because QVERIFY returns without a value and so cannot be used in a
    // function that returns a pointer.
    if (!QTest::qWaitFor([file] { return file->isVisible(); }))
        qWarning("the File menu did not open");
    auto *browsers = control<QMenu>(&form, "importfrombrowser");
    const QPoint item = file->actionGeometry(browsers->menuAction()).center();
    QTest::mouseMove(file, item);
    QTest::mouseClick(file, Qt::LeftButton, {}, item);
    if (!QTest::qWaitFor([browsers] { return browsers->isVisible(); }))
        qWarning("the Import from Browser menu did not open");
    return browsers;
}

// Closes the submenu before its parent, since Escape closes one level at a time. Visibility is
// checked just before each key, so menus already closed by a click are skipped.
void closeMenus(Form1 &form) {
    for (QMenu *menu : {control<QMenu>(&form, "importfrombrowser"), control<QMenu>(&form, "file")})
        if (menu->isVisible())
            QTest::keyClick(menu, Qt::Key_Escape);
}

// The suffix lets one list comparison check the order, the wording and the enabled state together.
QStringList itemTexts(QMenu *menu) {
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text() + (action->isEnabled() ? "" : " (disabled)"));
    return texts;
}

// The menu must be open, and the index counts its actions from 0 and must be in range.
void clickItem(QMenu *menu, int index) {
    const QRect item = menu->actionGeometry(menu->actions().at(index));
    QTest::mouseMove(menu, item.center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, item.center());
}

} // namespace

void TestForm1BrowserImport::menuSaysWhenNoProfileIsFound() {
    TemporaryHome home;
    // A Preferences file with no Local State beside it must not be listed as a profile.
    home.write(".config/chromium/Default/Preferences", "{}");
    TempWorkDir dir;
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QMenu *browsers = openBrowserMenu(form);
    QVERIFY(browsers->isVisible());
    QCOMPARE(itemTexts(browsers), QStringList{"No browser profiles found (disabled)"});
    // Clicking the disabled entry must import nothing, so the page count stays at 1.
    clickItem(browsers, 0);
    closeMenus(form);
    QCOMPARE(form.state().PageCount, 1);
}

void TestForm1BrowserImport::menuListsTheProfilesFoundAtEachOpening() {
    TemporaryHome home;
    writeChromeProfile(home, "{}");
    TempWorkDir dir;
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QCOMPARE(itemTexts(openBrowserMenu(form)), QStringList{"Google Chrome – Person 1"});
    closeMenus(form);
    // The second profile appears after the form was built and the menu already opened once, so a
    // list kept from the first opening would fail below.
    writeFirefoxProfile(home, "Mine & yours", "abc.default");
    PlacesDatabase places(placesPath(home, "abc.default"));

    // A single "&" in a menu text marks a shortcut key, so the profile name "Mine & yours" has to
    // arrive with it doubled.
    QCOMPARE(itemTexts(openBrowserMenu(form)),
             (QStringList{"Firefox – Mine && yours", "Google Chrome – Person 1"}));
    closeMenus(form);
}

// Names and pages run in parallel: entry k - 1 of each belongs to page k. The Firefox pages hold 1
// + 2 + 1 + 1 = 5 URLs, the Chrome pages 2 + 1 + 1 = 4.
void TestForm1BrowserImport::importThroughTheMenu_data() {
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QByteArray>>("pages");
    QTest::addColumn<QString>("summary");
    QTest::newRow("Firefox, running and holding its database locked")
        << "firefox"
        << QStringList{"Bookmarks Menu", "Bookmarks Menu / News", "Bookmarks Menu / News / Local",
                       "Bookmarks Toolbar"}
        << QList<QByteArray>{pageFileBytes({row("Getting Started", "https://start.example/")}),
                             pageFileBytes(
                                 {row(QString::fromUtf8("Météo"), "https://meteo.example/"),
                                  row("NONE", "https://untitled.example/")}),
                             pageFileBytes({row("Town", "https://town.example/")}),
                             pageFileBytes({row("Mail", "https://mail.example/")})}
        << "Imported 4 pages with 5 URLs.";
    QTest::newRow("Google Chrome")
        << "chrome" << QStringList{"Bookmarks bar", "Bookmarks bar / Cuisine", "Other bookmarks"}
        << QList<QByteArray>{pageFileBytes({row("Mail", "https://mail.example/"),
                                            row("After", "https://after.example/")}),
                             pageFileBytes(
                                 {row(QString::fromUtf8("Crêpes"), "https://crepes.example/")}),
                             pageFileBytes({row("Loose", "https://loose.example/")})}
        << "Imported 3 pages with 4 URLs.";
}

// The fresh program's "Untitled" page takes the first folder, as with a bookmark file.
void TestForm1BrowserImport::importThroughTheMenu() {
    QFETCH(QString, browser);
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, pages);
    QFETCH(QString, summary);
    TemporaryHome home;
    // Declared outside the branch so that the database object, and the lock taken through it, last
    // through the import.
    std::unique_ptr<PlacesDatabase> places;
    if (browser == "firefox") {
        writeFirefoxProfile(home, "default-release", "abc.default-release");
        places = std::make_unique<PlacesDatabase>(placesPath(home, "abc.default-release"));
        places->bookmark(PlacesDatabase::Menu, "Getting Started", "https://start.example/");
        places->separator(PlacesDatabase::Menu);
        // A "place:" address is a saved Firefox query, not a web page; no expected page has a row
        // for it or for the separator.
        places->bookmark(PlacesDatabase::Menu, "Recent", "place:sort=12");
        const int news = places->folder(PlacesDatabase::Menu, "News");
        // Created before the links of News, yet its page comes after the News page, and both links
        // of News still share one page.
        const int local = places->folder(news, "Local");
        places->bookmark(news, QString::fromUtf8("Météo"), "https://meteo.example/");
        places->bookmark(local, "Town", "https://town.example/");
        // An empty title is expected to come out as the description "NONE".
        places->bookmark(news, "", "https://untitled.example/");
        places->bookmark(PlacesDatabase::Toolbar, "Mail", "https://mail.example/");
        places->lockExclusively();
        // Added after the lock; the expected Toolbar page holds only Mail, so this entry must not
        // be imported.
        places->bookmark(PlacesDatabase::Toolbar, "Unsaved", "https://unsaved.example/");
    } else {
        // "After" follows the subfolder but must land on the bar's own page with Mail. The empty
        // "synced" folder must give no page.
        writeChromeProfile(home, R"json({"roots": {
            "bookmark_bar": {"type": "folder", "children": [
                {"type": "url", "name": "Mail", "url": "https://mail.example/"},
                {"type": "folder", "name": "Cuisine", "children": [
                    {"type": "url", "name": "Crêpes", "url": "https://crepes.example/"}]},
                {"type": "url", "name": "After", "url": "https://after.example/"}]},
            "other": {"type": "folder", "children": [
                {"type": "url", "name": "Loose", "url": "https://loose.example/"}]},
            "synced": {"type": "folder", "children": []}}})json");
    }
    TempWorkDir dir;
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    ModalDriver driver;
    // Started before the click, because a modal message can keep the click from returning until it
    // is closed.
    driver.message("Import Bookmarks", summary).start();
    clickItem(openBrowserMenu(form), 0);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(dir.read("pageno.lf"), nameBytes(names));
    for (int k = 1; k <= pages.size(); ++k)
        QCOMPARE(dir.read(pageFile(k)), pages.at(k - 1));
    // No page file may follow the last expected one: with 4 Firefox pages, page 5 must not exist.
    QVERIFY(!dir.exists(pageFile(int(pages.size()) + 1)));
    QCOMPARE(form.state().PageCount, pages.size());
    QCOMPARE(form.state().CurrentPage, 1);
}

void TestForm1BrowserImport::unreadableProfileIsReported_data() {
    QTest::addColumn<QByteArray>("bookmarks");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The JSON breaks off in the middle, so it cannot be parsed. The %1 in the text stands for the
    // path of the Bookmarks file, which is known only once the temporary home exists.
    QTest::newRow("damaged file")
        << QByteArray(R"({"roots": {"bookmark_bar": )") << "File Error"
        << "The file \"%1\" could not be written or read.\n\nThe file is not a bookmark file of a "
           "browser.";
    // Valid JSON without a single link gets its own message, which names the profile instead of
    // the file.
    QTest::newRow("no bookmarks")
        << QByteArray(R"({"roots": {"bookmark_bar": {"children": []}, "other": {}}})")
        << "Import from Browser"
        << "The profile \"Person 1\" of Google Chrome holds no bookmarks.";
}

void TestForm1BrowserImport::unreadableProfileIsReported() {
    QFETCH(QByteArray, bookmarks);
    QFETCH(QString, title);
    QFETCH(QString, text);
    TemporaryHome home;
    writeChromeProfile(home, bookmarks);
    TempWorkDir dir;
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Taken after the form is built and before the import, so the later comparison shows only what
    // the failed import changed.
    const QByteArray names = dir.read("pageno.lf");

    ModalDriver driver;
    driver
        .message(title,
                 text.replace("%1", home.filePath(".config/google-chrome/Default/Bookmarks")))
        .start();
    clickItem(openBrowserMenu(form), 0);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(dir.read("pageno.lf"), names);
    QCOMPARE(form.state().PageCount, 1);
}

// The folder's files stay as the Linkfold that works on them left them.
void TestForm1BrowserImport::importIsRefusedWhereAnotherLinkfoldWorks() {
    TemporaryHome home;
    writeChromeProfile(home, R"({"roots": {"bookmark_bar": {"children": [
        {"type": "url", "name": "Mail", "url": "https://mail.example/"}]}}})");
    TempWorkDir dir;
    // Must be built before the second form and outlive it, so that the second one finds the folder
    // in use.
    Form1 first;
    // Read before the second form exists, so the final comparison covers both its start and its
    // refused import.
    const QByteArray names = dir.read("pageno.lf");
    Form1 second;
    QVERIFY(second.folderInUse());
    second.show();
    QVERIFY(QTest::qWaitForWindowActive(&second));

    ModalDriver driver;
    driver.message(Messages::readOnlyFolderTitle(), Messages::readOnlyFolderText(dir.path()))
        .start();
    clickItem(openBrowserMenu(second), 0);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(dir.read("pageno.lf"), names);
    QVERIFY(!dir.exists(pageFile(2)));
    QCOMPARE(second.state().PageCount, 1);
}

// The include below brings in the moc output, needed here because the Q_OBJECT class is declared
// in a source file and not in a header.
QTEST_MAIN(TestForm1BrowserImport)
#include "test_form1_browserimport.moc"
