// SPDX-License-Identifier: MIT
#include "data/records.h"
#include "desktopopener.h"
#include "doubleclick.h"
#include "listlines.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "recordingbrowser.h"
#include "tempworkdir.h"
#include "ui/listtable.h"
#include "urls/browserlauncher.h"
#include "urls/form19.h"
#include "urls/urltable.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QString LaunchUrlTitle = "Launch URL On Internet";
const QString NoSelectionText = "Please select a URL you would like to open on the Internet.";
const QString OptionTitle = "URL Not Opened";
const QString OptionText =
    "This URL begins with \"-\", so the browser would take it for one of its own options. It "
    "has not been opened. Please edit the URL so that it begins with its scheme, such as "
    "\"http://\".";

// The start failure names the program that did not start.
QString errorText(const QString &path) {
    // The path argument fills %1. It is normally the stored browser path, but the frame-close test
    // passes "none chosen", the wording expected when no path exists at all.
    return QString("Error loading file! Make sure the file you've selected is your browser's EXE "
                   "file.\n\nThe file that could not be started: %1")
        .arg(path);
}

// Takes the bare file name and not the full path: a program picked as <working directory>/second
// is confirmed as "second".
QString confirmation(const QString &name) {
    return QString("You have just selected \"%1\" as your new default browser.").arg(name);
}

// Records are joined in list order, so urls[0] is expected in row 0 of the form's lists and
// urls[1] in row 1. The tests write the page before they construct Form1.
void writePage(const TempWorkDir &dir, const QStringList &urls) {
    QByteArray bytes;
    for (const QString &url : urls)
        bytes += UrlRecord{"Site", url, {}, "NONE", "NONE"}.toBytes();
    dir.write("urls 1.lf", bytes);
}

// Puts a path in browser.lf as if an earlier run had located the browser. Tests call it before
// constructing Form1, and compare the file with the same record afterwards to see whether a launch
// changed it.
void storeBrowser(const TempWorkDir &dir, const QString &path) {
    dir.write("browser.lf", BrowserRecord{path}.toBytes());
}

QListView *list(QWidget *parent, const char *name) {
    return control<QListView>(parent, name);
}

// The point is used for mouse events sent to the list's viewport, not to the list widget itself.
QPoint rowCentre(QListView *list, int row) {
    return lineRect(list, row).center();
}

// Ten pixels in from the left and up from the bottom edge. It misses the rows only while they end
// above that point, so use it with a short page.
QPoint emptySpace(QListView *list) {
    return QPoint(10, list->viewport()->height() - 10);
}

// The locator starts where programs are installed; the user goes to the working directory.
void showWorkingDirectory(QWidget *locator) {
    // The cast is unchecked, so the widget must really be a Form19; the driver steps that lead
    // here are registered under that window name. A failed QVERIFY returns from this helper only,
    // and the caller's next lines still run.
    QVERIFY(static_cast<Form19 *>(locator)->showDirectory(QDir::currentPath()));
}

// Picks the file of that name in the working directory and presses OK.
std::function<void(QWidget *)> pickFile(const QString &name) {
    // The name is captured by value because the step runs later, when the driver meets the window,
    // long after pickFile has returned.
    return [name](QWidget *locator) {
        showWorkingDirectory(locator);
        auto *files = control<QListWidget>(locator, "File1");
        // An exact match keeps "browser" from also finding "browser.lf", which can lie in the same
        // directory.
        const auto found = files->findItems(name, Qt::MatchExactly);
        // Must come before found.first(), which needs a list that is not empty. The file name is
        // the failure text, so the log tells which file was not listed.
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          rowCentre(files, files->row(found.first())));
        control<QPushButton>(locator, "Command1")->click();
    };
}

// Has the signature of a driver step, so tests can hand it to window() directly or call it at the
// end of a longer step.
void pressCancel(QWidget *locator) {
    control<QPushButton>(locator, "Command2")->click();
}

// Launches with the browser already stored: it starts and no window opens on the way.
void launchWithNoWindow(Form1 &form, const QString &url) {
    // A driver with no expected windows turns an unexpected one into a failure reported by
    // finish(). The checks here return from this helper only, so the calling test goes on to its
    // own checks even after a failure.
    ModalDriver none;
    none.start();
    QCOMPARE(form.launcher().LaunchInBrowser(url), BrowserLauncher::Result::Started);
    QVERIFY2(none.finish(), qPrintable(none.failure()));
}

// Closes the window without going through Command2. The two ways out are kept apart because they
// leave different state behind: see frameCloseDuringLaunch and
// locatorKeepsItsPlaceUntilClosedByItsFrame.
void closeByFrame(QWidget *locator) {
    locator->close();
}

} // namespace

// Checks the launch of a URL from the form to the started program. A typical test fills a
// temporary working directory, builds Form1, scripts the expected windows in a ModalDriver,
// triggers a command and then asks finish() whether the script was met. RecordingBrowser stands in
// for the browser and reports the arguments it got; browser.lf shows what was stored. The driver
// must be started before the command, since the command opens the windows that the driver has to
// answer.
class TestLaunch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs a slot with its data by name: X_data fills the table and X then runs once for
    // each row. Rename both together, or the QFETCH calls find no data.
    void desktopDefaultOpensWhileNoBrowserIsStored_data();
    void desktopDefaultOpensWhileNoBrowserIsStored();
    void locatorFollowsWhenTheDesktopHasNoOpener_data();
    void locatorFollowsWhenTheDesktopHasNoOpener();
    void firstLaunchLocatesTheBrowserAndOpensTheUrl_data();
    void firstLaunchLocatesTheBrowserAndOpensTheUrl();
    void cancelInTheFirstLaunchStartsNothing();
    void argumentReachesTheBrowserWhole_data();
    void argumentReachesTheBrowserWhole();
    void everyLaunchCommandLaunches_data();
    void everyLaunchCommandLaunches();
    void noSelectionShowsTheCommandsOwnTitle_data();
    void noSelectionShowsTheCommandsOwnTitle();
    void unrunnableBrowserFailsOnEveryLaunch_data();
    void unrunnableBrowserFailsOnEveryLaunch();
    void changeBrowserCancelKeepsThePath();
    void changeBrowserReplacesThePath();
    void frameCloseDuringLaunch_data();
    void frameCloseDuringLaunch();
    void locatorKeepsItsPlaceUntilClosedByItsFrame();
    void aUrlThatLooksLikeAnOptionIsRefused_data();
    void aUrlThatLooksLikeAnOptionIsRefused();

private:
    // Declared before m_noOpener, so it is destroyed after it and the directory outlasts the
    // opener that was given its path.
    QTemporaryDir m_noOpenerDir;
    // Whatever the machine has, the tests of the locator find no desktop opener.
    std::optional<DesktopOpener> m_noOpener;
};

// Qt Test runs this once before the first test, so the missing opener is in place for the whole
// class. Tests that need another kind build a local DesktopOpener of their own.
void TestLaunch::initTestCase() {
    m_noOpener.emplace(m_noOpenerDir.path(), DesktopOpener::Missing);
}

void TestLaunch::desktopDefaultOpensWhileNoBrowserIsStored_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("browserStored");
    QTest::newRow("Command3") << "Command3" << false;
    QTest::newRow("double-click on List2") << "List2" << false;
    // Both an opener and a stored browser can start here; the stored browser must get the URL and
    // the opener must stay idle.
    QTest::newRow("located browser wins") << "Command3" << true;
}

void TestLaunch::desktopDefaultOpensWhileNoBrowserIsStored() {
    QFETCH(QString, command);
    QFETCH(bool, browserStored);
    TempWorkDir dir;
    const DesktopOpener opener(dir.filePath("bin"), DesktopOpener::Recording);
    const RecordingBrowser browser(dir.filePath("browser"));
    if (browserStored)
        storeBrowser(dir, browser.path());
    // The blank, ampersand and quotes would split or change the URL if it passed through a command
    // line. It must arrive as a single argument.
    const QString url = "http://example.org/a b?x=1&y=\"2\"";
    writePage(dir, {url});
    Form1 form;
    form.show();
    QListView *list2 = list(&form, "List2");
    // Selecting the row first matters for Command3: the button is disabled without a selection,
    // and a mouse click on a disabled button does nothing.
    QTest::mouseClick(list2->viewport(), Qt::LeftButton, {}, rowCentre(list2, 0));

    ModalDriver none;
    none.start();
    if (command == "Command3")
        QTest::mouseClick(control<QPushButton>(&form, "Command3"), Qt::LeftButton);
    else
        doubleClick(list2->viewport(), rowCentre(list2, 0));
    QVERIFY2(none.finish(), qPrintable(none.failure()));

    // Picks the program that should have run; the other one is checked below for not having run.
    const RecordingBrowser &started = browserStored ? browser : opener.recording();
    QStringList received;
    QVERIFY(started.waitForArguments(received));
    QCOMPARE(received, QStringList{url});
    // A program started by mistake needs a moment to leave its record. Without the wait, the check
    // that it did not run could pass too early.
    QTest::qWait(100);
    QVERIFY(!(browserStored ? opener.recording() : browser).ran());
    // A launch through the desktop must not store a path: the file reads as empty. With a stored
    // browser the record must be unchanged.
    QCOMPARE(dir.read("browser.lf"),
             browserStored ? BrowserRecord{browser.path()}.toBytes() : QByteArray());
}

// Three ways to end up at the locator: the opener is missing, it is present but cannot start, or
// it works but the argument is empty.
void TestLaunch::locatorFollowsWhenTheDesktopHasNoOpener_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("argument");
    QTest::newRow("no xdg-open") << int(DesktopOpener::Missing) << "http://example.org/";
    QTest::newRow("xdg-open cannot start")
        << int(DesktopOpener::Unstartable) << "http://example.org/";
    QTest::newRow("nothing to open") << int(DesktopOpener::Recording) << "";
}

void TestLaunch::locatorFollowsWhenTheDesktopHasNoOpener() {
    QFETCH(int, kind);
    QFETCH(QString, argument);
    TempWorkDir dir;
    const DesktopOpener opener(dir.filePath("bin"), DesktopOpener::Kind(kind));
    Form1 form;
    form.show();

    ModalDriver driver;
    driver.window("Form19", pressCancel).start();
    QCOMPARE(form.launcher().LaunchInBrowser(argument), BrowserLauncher::Result::Cancelled);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(driver.messages().isEmpty());
    // Only the Recording kind is asked for its record. In that row the opener could have run, so
    // its silence shows that the empty argument kept it from being started.
    if (kind == DesktopOpener::Recording) {
        QTest::qWait(100);
        QVERIFY(!opener.recording().ran());
    }
}

void TestLaunch::firstLaunchLocatesTheBrowserAndOpensTheUrl_data() {
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("OK") << false;
    QTest::newRow("double-click on the program") << true;
}

// Follows one launch through all its stages: no stored path, locator, confirmation, start of the
// browser, stored record. The data row only changes how the program is chosen, by OK or by
// double-click, and the outcome must be the same.
void TestLaunch::firstLaunchLocatesTheBrowserAndOpensTheUrl() {
    QFETCH(bool, byDoubleClick);
    TempWorkDir dir;
    const RecordingBrowser browser(dir.filePath("browser"));
    writePage(dir, {"http://example.org/"});
    Form1 form;
    form.show();
    form.table().selectRow(0);
    // selectRow is followed by this call so that Command3 is enabled; click() on a disabled button
    // has no effect.
    form.UpdateRowButtons();

    ModalDriver driver;
    // The steps are listed in the order the windows must appear: the locator, then the
    // confirmation.
    driver
        .window("Form19",
                [&](QWidget *locator) {
                    if (!byDoubleClick) {
                        pickFile("browser")(locator);
                        return;
                    }
                    showWorkingDirectory(locator);
                    QListView *files = list(locator, "File1");
                    // Row 0 has to be the recording browser. The confirmation expected next names
                    // "browser", so another file in that row would fail the test.
                    doubleClick(files->viewport(), rowCentre(files, 0));
                })
        .message("New Default Browser Selected", confirmation("browser"))
        .start();
    control<QPushButton>(&form, "Command3")->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().first().icon, QMessageBox::Information);
    QCOMPARE(driver.messages().first().buttons, QMessageBox::Ok);

    QStringList arguments;
    QVERIFY(browser.waitForArguments(arguments));
    QCOMPARE(arguments, QStringList{"http://example.org/"});

    const QByteArray stored = dir.read("browser.lf");
    QCOMPARE(stored, BrowserRecord{browser.path()}.toBytes());
    // The record has a fixed size of 128 bytes and its first byte holds the path length: a path of
    // 30 characters gives 30. The quint8 cast keeps a byte of 128 or more from reading as a
    // negative number.
    QCOMPARE(stored.size(), 128);
    QCOMPARE(int(quint8(stored[0])), browser.path().size());
    // The mode is octal: the owner may read and write, group and others have no access.
    QCOMPARE(dir.mode("browser.lf"), 0600);
    // The path held by the running form must agree with the file, so that a later launch in the
    // same session finds it.
    QCOMPARE(form.state().BrowserPath, browser.path());
}

void TestLaunch::cancelInTheFirstLaunchStartsNothing() {
    TempWorkDir dir;
    const RecordingBrowser browser(dir.filePath("browser"));
    writePage(dir, {"http://example.org/"});
    Form1 form;
    form.show();
    QVERIFY(!dir.exists("browser.lf"));
    form.table().selectRow(0);

    // The second round differs from the first: browser.lf now exists but is empty. It must still
    // count as no browser stored, so the locator opens again.
    for (int launch = 1; launch <= 2; ++launch) {
        ModalDriver driver;
        driver.window("Form19", pressCancel).start();
        QCOMPARE(form.launcher().LaunchInBrowser("http://example.org/"),
                 BrowserLauncher::Result::Cancelled);
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
        QVERIFY(driver.messages().isEmpty());
        QCOMPARE(dir.read("browser.lf"), QByteArray());
        QCOMPARE(dir.mode("browser.lf"), 0600);
    }
    QTest::qWait(100);
    QVERIFY(!browser.ran());
}

// Each row gives the stored URL and the argument list the browser must report. Apart from the
// blanks-only row, the URL must arrive unchanged as one element.
void TestLaunch::argumentReachesTheBrowserWhole_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("plain") << "http://example.org/" << QStringList{"http://example.org/"};
    QTest::newRow("blank, ampersand and quotes")
        << "http://example.org/a b?x=1&y=\"2\" 'z'"
        << QStringList{"http://example.org/a b?x=1&y=\"2\" 'z'"};
    QTest::newRow("shell characters") << "http://x/$(touch pwned);`id` | cat > out"
                                      << QStringList{"http://x/$(touch pwned);`id` | cat > out"};
    QTest::newRow("leading blanks stay")
        << "  http://example.org/" << QStringList{"  http://example.org/"};
    // With its trailing blanks removed nothing is left of this URL. The browser is still started,
    // but with an empty argument list and not with one empty argument.
    QTest::newRow("blanks only") << "     " << QStringList{};
}

// The URL comes from the page file, padded to its field width.
void TestLaunch::argumentReachesTheBrowserWhole() {
    QFETCH(QString, url);
    QFETCH(QStringList, arguments);
    TempWorkDir dir;
    const RecordingBrowser browser(dir.filePath("browser"));
    storeBrowser(dir, browser.path());
    writePage(dir, {url});
    Form1 form;
    form.show();
    // Makes sure the table really holds the padded text. The expected arguments lack that padding,
    // so the launch has to strip trailing blanks while leading ones stay.
    QCOMPARE(form.table().text(0, UrlTable::UrlColumn).size(), UrlRecord::UrlWidth);
    form.table().selectRow(0);
    form.UpdateRowButtons();

    ModalDriver driver;
    driver.start();
    control<QPushButton>(&form, "Command3")->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QStringList received;
    QVERIFY(browser.waitForArguments(received));
    QCOMPARE(received, arguments);
    // If a shell had interpreted the URL, the touch command in the "shell characters" row would
    // have created this file.
    QVERIFY(!dir.exists("pwned"));
    QCOMPARE(dir.read("browser.lf"), BrowserRecord{browser.path()}.toBytes());
}

void TestLaunch::everyLaunchCommandLaunches_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("menu item launch") << "launch";
    QTest::newRow("Command3") << "Command3";
    QTest::newRow("double-click on List1") << "List1";
    QTest::newRow("double-click on List2") << "List2";
}

void TestLaunch::everyLaunchCommandLaunches() {
    QFETCH(QString, command);
    TempWorkDir dir;
    const RecordingBrowser browser(dir.filePath("browser"));
    storeBrowser(dir, browser.path());
    // Two URLs, with the launch always aimed at row 1, so a command that wrongly took the first
    // row would be noticed.
    writePage(dir, {"http://one.example/", "http://two.example/"});
    Form1 form;
    form.show();
    const QByteArray pageBefore = dir.read("urls 1.lf");

    ModalDriver driver;
    driver.start();
    // The comparison is case-sensitive, so "List1" and "List2" go this way and "launch" does not.
    // A double-click has to select the row itself, while the menu item and the button work on a
    // selection made beforehand.
    if (command.startsWith("List")) {
        QListView *target = list(&form, qPrintable(command));
        doubleClick(target->viewport(), rowCentre(target, 1));
    } else {
        form.table().selectRow(1);
        form.UpdateRowButtons();
        if (command == "launch")
            control<QAction>(&form, "launch")->trigger();
        else
            control<QPushButton>(&form, "Command3")->click();
    }
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QStringList received;
    QVERIFY(browser.waitForArguments(received));
    QCOMPARE(received, QStringList{"http://two.example/"});
    QCOMPARE(form.table().selectedRow(), 1);
    // Launching only reads the page; the file must be byte for byte the same as before the
    // command.
    QCOMPARE(dir.read("urls 1.lf"), pageBefore);
}

// The message text is the same in all rows, but the menu item uses its own title and the two lists
// share another.
void TestLaunch::noSelectionShowsTheCommandsOwnTitle_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("menu item launch") << "launch"
                                      << "Launch!";
    QTest::newRow("empty space of List1") << "List1" << LaunchUrlTitle;
    QTest::newRow("empty space of List2") << "List2" << LaunchUrlTitle;
}

void TestLaunch::noSelectionShowsTheCommandsOwnTitle() {
    QFETCH(QString, command);
    QFETCH(QString, title);
    TempWorkDir dir;
    writePage(dir, {"http://one.example/"});
    Form1 form;
    form.show();
    // Explains why Command3 is not among the data rows: without a selection it is disabled and
    // cannot bring up the message.
    QVERIFY(!control<QPushButton>(&form, "Command3")->isEnabled());

    ModalDriver driver;
    driver.message(title, NoSelectionText).start();
    if (command == "launch") {
        control<QAction>(&form, "launch")->trigger();
    } else {
        QListView *target = list(&form, qPrintable(command));
        doubleClick(target->viewport(), emptySpace(target));
    }
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().first().icon, QMessageBox::Warning);
    QCOMPARE(driver.messages().first().buttons, QMessageBox::Ok);
    // The missing selection must stop the launch before it touches the browser setting, so no file
    // may appear.
    QVERIFY(!dir.exists("browser.lf"));
}

// The name selects the case: an empty name means a path that was never created, "folder" a
// directory, and other names a file written with the given content.
void TestLaunch::unrunnableBrowserFailsOnEveryLaunch_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::newRow("removed program") << "" << QByteArray() << false;
    QTest::newRow("not executable") << "plain" << QByteArray("#!/bin/sh\n") << false;
    // The execute permission is set, but the system cannot run a text file without an interpreter
    // line; only a shell would make up for that. The launch must therefore report a failure.
    QTest::newRow("script without #!") << "nohash" << QByteArray("echo hi\n") << true;
    QTest::newRow("directory") << "folder" << QByteArray() << false;
}

void TestLaunch::unrunnableBrowserFailsOnEveryLaunch() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    TempWorkDir dir;
    QString path = dir.filePath("removed");
    if (name == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(name));
        path = dir.filePath(name);
    } else if (!name.isEmpty()) {
        dir.write(name, content);
        path = dir.filePath(name);
        // setPermissions replaces the whole set, leaving the owner with read and execute only.
        if (executable)
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    storeBrowser(dir, path);
    Form1 form;
    form.show();

    // Runs twice because a failure must not clear the stored path: the second launch has to show
    // the same error and not open the locator.
    for (int launch = 1; launch <= 2; ++launch) {
        ModalDriver driver;
        driver.message("Error", errorText(path)).start();
        QCOMPARE(form.launcher().LaunchInBrowser("http://example.org/"),
                 BrowserLauncher::Result::Failed);
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
        QCOMPARE(driver.messages().first().icon, QMessageBox::Warning);
        QCOMPARE(driver.messages().first().buttons, QMessageBox::Ok);
        QCOMPARE(dir.read("browser.lf"), BrowserRecord{path}.toBytes());
    }
}

void TestLaunch::changeBrowserCancelKeepsThePath() {
    TempWorkDir dir;
    const RecordingBrowser first(dir.filePath("first"));
    const RecordingBrowser second(dir.filePath("second"));
    storeBrowser(dir, first.path());
    Form1 form;
    form.show();

    ModalDriver driver;
    driver
        .window("Form19",
                [](QWidget *locator) {
                    QListView *files = list(locator, "File1");
                    // The row clicked is the second one in the directory where the locator opens.
                    // Which file it is does not matter, since Cancel has to discard the choice.
                    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, rowCentre(files, 1));
                    pressCancel(locator);
                })
        .start();
    control<QAction>(&form, "changebrowser4")->trigger();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(driver.messages().isEmpty());
    QCOMPARE(dir.read("browser.lf"), BrowserRecord{first.path()}.toBytes());

    // Shows that the running form, and not just the file, still has the first path: the launch
    // starts without asking for a browser.
    launchWithNoWindow(form, "http://example.org/");
    QStringList received;
    QVERIFY(first.waitForArguments(received));
    QVERIFY(!second.ran());
}

void TestLaunch::changeBrowserReplacesThePath() {
    TempWorkDir dir;
    const RecordingBrowser first(dir.filePath("first"));
    const RecordingBrowser second(dir.filePath("second"));
    storeBrowser(dir, first.path());
    Form1 form;
    form.show();

    ModalDriver driver;
    driver.window("Form19", pickFile("second"))
        .message("New Default Browser Selected", confirmation("second"))
        .start();
    control<QAction>(&form, "changebrowser4")->trigger();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(dir.read("browser.lf"), BrowserRecord{second.path()}.toBytes());

    // Uses the same form without a restart, so the new path must also have replaced the one in
    // memory. The mailto address shows that schemes other than http are passed on as well.
    launchWithNoWindow(form, "mailto:ann@example.org");
    QStringList received;
    QVERIFY(second.waitForArguments(received));
    QCOMPARE(received, QStringList{"mailto:ann@example.org"});
    QVERIFY(!first.ran());
}

// The same frame close gives two results. After an earlier Cancel in the same form the launch
// counts as cancelled; without one it goes on with no path and fails.
void TestLaunch::frameCloseDuringLaunch_data() {
    QTest::addColumn<bool>("cancelledBefore");
    QTest::addColumn<BrowserLauncher::Result>("result");
    QTest::newRow("after a Cancel in Change Browser") << true << BrowserLauncher::Result::Cancelled;
    QTest::newRow("without an earlier Cancel") << false << BrowserLauncher::Result::Failed;
}

void TestLaunch::frameCloseDuringLaunch() {
    QFETCH(bool, cancelledBefore);
    QFETCH(BrowserLauncher::Result, result);
    TempWorkDir dir;
    Form1 form;
    form.show();
    // The earlier Cancel gets its own driver in its own scope, so that it is finished before the
    // next one is set up for the launch.
    if (cancelledBefore) {
        ModalDriver driver;
        driver.window("Form19", pressCancel).start();
        control<QAction>(&form, "changebrowser4")->trigger();
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    }

    ModalDriver driver;
    driver.window("Form19", closeByFrame);
    // Only the failing case shows a message, and its text has "none chosen" where the path would
    // stand. The step is added before start(), after the locator step, because the error follows
    // the closing.
    if (!cancelledBefore)
        driver.message("Error", errorText("none chosen"));
    driver.start();
    QCOMPARE(form.launcher().LaunchInBrowser("http://example.org/"), result);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().size(), cancelledBefore ? 0 : 1);
    QCOMPARE(dir.read("browser.lf"), QByteArray());
}

// Opens the locator three times in one form. Cancel leaves the directory and path for the next
// opening; closing by the frame resets them, so the third opening shows /usr/bin and an empty
// path.
void TestLaunch::locatorKeepsItsPlaceUntilClosedByItsFrame() {
    TempWorkDir dir;
    QVERIFY(QDir(dir.path()).mkdir("programs"));
    const RecordingBrowser browser(dir.filePath("programs/browser"));
    Form1 form;
    form.show();
    const QString chosenPath = dir.filePath("programs/browser");

    // Each opening gets a fresh driver with a single step. A failed check inside returns from the
    // lambda only, not from the test.
    auto openAndLook = [&](std::function<void(QWidget *)> look) {
        ModalDriver driver;
        driver.window("Form19", look).start();
        control<QAction>(&form, "changebrowser4")->trigger();
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    };
    QString seenDirectory;
    QString seenPath;
    // Copies the values out while the locator is open, so that they can be compared in the test
    // body after it has closed.
    auto remember = [&](QWidget *locator) {
        seenDirectory = static_cast<Form19 *>(locator)->directory();
        seenPath = control<QLineEdit>(locator, "Text1")->text();
    };

    openAndLook([&](QWidget *locator) {
        QVERIFY(static_cast<Form19 *>(locator)->showDirectory(dir.filePath("programs")));
        QListView *files = list(locator, "File1");
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, rowCentre(files, 0));
        pressCancel(locator);
    });
    // Sees what the cancelled first opening left, then closes by the frame to set up the third.
    openAndLook([&](QWidget *locator) {
        remember(locator);
        closeByFrame(locator);
    });
    QCOMPARE(seenDirectory, dir.filePath("programs"));
    QCOMPARE(seenPath, chosenPath);

    openAndLook([&](QWidget *locator) {
        remember(locator);
        pressCancel(locator);
    });
    QCOMPARE(seenDirectory, QString("/usr/bin"));
    QCOMPARE(seenPath, QString());
}

// Covers the ways to give the command, including the Return key. The last row has no stored
// browser: the refusal must come up there too, in place of the locator.
void TestLaunch::aUrlThatLooksLikeAnOptionIsRefused_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("browserStored");
    QTest::newRow("menu item launch") << "launch" << true;
    QTest::newRow("Command3") << "Command3" << true;
    QTest::newRow("double-click on List1") << "List1" << true;
    QTest::newRow("double-click on List2") << "List2" << true;
    QTest::newRow("Return on List1") << "Return" << true;
    QTest::newRow("no browser stored yet") << "Command3" << false;
}

// Refused before the browser is looked for: nothing starts and the locator does not open.
void TestLaunch::aUrlThatLooksLikeAnOptionIsRefused() {
    QFETCH(QString, command);
    QFETCH(bool, browserStored);
    TempWorkDir dir;
    const RecordingBrowser browser(dir.filePath("browser"));
    if (browserStored)
        storeBrowser(dir, browser.path());
    writePage(dir, {"http://one.example/", "-new-instance"});
    Form1 form;
    form.show();
    // The Return row sends a key press, and keyboard input belongs to the active window, so the
    // form must be active first.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QListView *list2 = list(&form, "List2");
    // Selects the second row, which holds "-new-instance". The menu item, the button and the
    // Return key in List1 all act on this selection, although it is made in List2.
    QTest::mouseClick(list2->viewport(), Qt::LeftButton, {}, rowCentre(list2, 1));

    ModalDriver driver;
    driver.message(OptionTitle, OptionText).start();
    if (command == "launch") {
        control<QAction>(&form, "launch")->trigger();
    } else if (command == "Command3") {
        QTest::mouseClick(control<QPushButton>(&form, "Command3"), Qt::LeftButton);
    } else if (command == "Return") {
        QTest::keyClick(list(&form, "List1"), Qt::Key_Return);
    } else {
        QListView *target = list(&form, qPrintable(command));
        doubleClick(target->viewport(), rowCentre(target, 1));
    }
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Comparing the whole list checks title, text and kind at once, and also that exactly one
    // message appeared.
    QCOMPARE(driver.messages(),
             QList<ModalDriver::SeenMessage>{
                 ModalDriver::SeenMessage::exclamation(OptionTitle, OptionText)});
    QTest::qWait(100);
    QVERIFY(!browser.ran());
    // The file may exist only if the test stored it; a refused launch must not create it.
    QCOMPARE(dir.exists("browser.lf"), browserStored);
}

// Provides main() with the application object that the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLaunch)
#include "test_launch.moc"
