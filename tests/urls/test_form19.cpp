// SPDX-License-Identifier: MIT
#include "data/appstate.h"
#include "data/records.h"
#include "desktopopener.h"
#include "doubleclick.h"
#include "modaldriver.h"
#include "tempworkdir.h"
#include "urls/form19.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <unistd.h>

namespace {

// Shared by the warnings about a missing choice and about a path that cannot be stored. A failed
// write has a title of its own.
const QString LocateTitle = "Locate Browser File";

// The folder has to exist already, because opening the file does not create it. The result of
// open() is kept in a variable so that the file is opened even where Q_ASSERT compiles to nothing.
void makeProgram(const QString &path) {
    QFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly);
    Q_ASSERT(opened);
    file.write("#!/bin/sh\n");
    file.close();
    // This replaces the whole mode, giving 0700. The execute bit is what makes the file appear in
    // the locator; the content is never run by these tests.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The order is that of the list on the screen, so comparisons check the sorting as well.
QStringList texts(const QListWidget *list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result.append(list->item(i)->text());
    return result;
}

// The directory list from the top: each entry indented by its depth.
QStringList directoryLines(const QTreeWidget *tree) {
    QStringList lines;
    // A std::function is needed because the lambda calls itself. The root gets no blank, a folder
    // directly below it one, and so on.
    std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *item, int depth) {
        lines.append(QString(depth, ' ') + item->text(0));
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return lines;
}

// The name has to occur exactly once in the whole tree, ancestors of the working directory
// included. The search is recursive because entries hang below the root and not beside it.
QTreeWidgetItem *directoryItem(QTreeWidget *tree, const QString &name) {
    const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    Q_ASSERT(found.size() == 1);
    return found.first();
}

// A locator over a working directory, shown as the launcher shows it but without its own loop.
struct Fixture {
    TempWorkDir dir;
    AppState state;
    // Declared last so that it is destroyed first: the locator works on the state above it and
    // must not outlive it.
    std::unique_ptr<Form19> locator;

    // Only the path of the browser file is set. The file itself does not exist until a test writes
    // it or the locator stores a choice.
    Fixture() {
        state.WorkingDirectory = dir.path();
        state.BrowserFilePath = dir.filePath("browser.lf");
    }
    // At its first showing the user goes to the working directory.
    Form19 &open() {
        const bool first = !locator;
        if (first)
            locator = std::make_unique<Form19>(state);
        locator->show();
        // A later call only shows the locator again, so directory, path text and selection are
        // left to the locator. QVERIFY cannot be used here, as it returns without a value from a
        // function that has to return a reference.
        if (first && !locator->showDirectory(dir.path()))
            qFatal("the working directory cannot be shown");
        return *locator;
    }
    // These helpers look into the locator, which does not exist before the first open().
    QListWidget *files() const { return control<QListWidget>(locator.get(), "File1"); }
    QTreeWidget *directories() const { return control<QTreeWidget>(locator.get(), "Dir1"); }
    QString pathText() const { return control<QLineEdit>(locator.get(), "Text1")->text(); }
    // A real mouse click, so selection and the reaction to it take the user's way. The item's
    // rectangle is relative to the viewport, which is why the click goes there and not to the list
    // itself.
    void clickFile(const QString &name) const {
        const auto found = files()->findItems(name, Qt::MatchExactly);
        Q_ASSERT(!found.isEmpty());
        QTest::mouseClick(files()->viewport(), Qt::LeftButton, {},
                          files()->visualItemRect(found.first()).center());
    }
    void pressOk() const { control<QPushButton>(locator.get(), "Command1")->click(); }
};

} // namespace

// The tests prepare files in a temporary directory, open the locator through Fixture, act on its
// controls and then compare three things: the visible dialog, the AppState and the bytes of the
// browser file. Where a message is expected, a ModalDriver is started before the action that
// raises it, since the message has to be answered before the action can end.
class TestForm19 : public QObject {
    Q_OBJECT

private slots:
    void startsInTheStoredBrowsersFolder_data();
    void startsInTheStoredBrowsersFolder();
    void aTypedPathIsCheckedOnOk_data();
    void aTypedPathIsCheckedOnOk();
    void desktopDefaultEmptiesTheBrowserFile_data();
    void desktopDefaultEmptiesTheBrowserFile();
    void windowIsFixed();
    void listsOnlyExecutableFiles();
    void directoryListShowsThePathAndItsSubdirectories();
    void openingADirectoryMovesThere();
    void clickingAFileShowsItsFullPath();
    void changingTheDirectoryClearsTheSelectionButOkTakesThePath();
    void noSelectionMessages_data();
    void noSelectionMessages();
    void confirmationNamesTheFileAlone();
    void pathThatCannotBeStoredIsRefused_data();
    void pathThatCannotBeStoredIsRefused();
    void unwritableBrowserFileKeepsTheLocatorOpen();
    void okOverwritesOnlyTheFirstRecord();
    void cancelAndEscapeEndInCancelled();
    void reopeningShowsFilesAddedMeanwhile();
    void driveListStartsWithTheRoot();
    void unreadableDirectoryIsNotEntered_data();
    void unreadableDirectoryIsNotEntered();
};

// A directory with a leading slash is taken as it is; the others are meant below the working
// directory.
void TestForm19::startsInTheStoredBrowsersFolder_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("directory");
    QTest::newRow("no browser stored") << ""
                                       << "/usr/bin";
    // Only the folder is created, never the program in it. The folder alone is enough to start
    // there.
    QTest::newRow("stored browser") << "programs/web"
                                    << "programs";
    QTest::newRow("stored browser's folder removed") << "removed/web"
                                                     << "/usr/bin";
}

void TestForm19::startsInTheStoredBrowsersFolder() {
    QFETCH(QString, stored);
    QFETCH(QString, directory);
    Fixture f;
    QVERIFY(QDir(f.dir.path()).mkdir("programs"));
    if (!stored.isEmpty())
        f.dir.write("browser.lf", BrowserRecord{f.dir.filePath(stored)}.toBytes());
    const QByteArray before = f.dir.exists("browser.lf") ? f.dir.read("browser.lf") : "";
    // Built directly and not through open(), which would move to the working directory and hide
    // the folder the locator chose by itself.
    Form19 locator(f.state);
    locator.show();
    QCOMPARE(locator.windowTitle(), QString("Locate Your Web Browser"));
    QCOMPARE(locator.directory(),
             directory.startsWith('/') ? directory : f.dir.filePath(directory));
    // The stored browser decides the folder only; its path is not put into the box.
    QCOMPARE(control<QLineEdit>(&locator, "Text1")->text(), QString());
    // Showing the locator must not touch the browser file.
    QCOMPARE(f.dir.exists("browser.lf") ? f.dir.read("browser.lf") : "", before);
}

// The texts are completed to full paths below the working directory, except "relative" and the
// empty one, which are typed as they stand.
void TestForm19::aTypedPathIsCheckedOnOk_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // The blank in the name checks that the path is taken whole and not cut at the blank.
    QTest::newRow("a program") << "bin/web browser" << true;
    QTest::newRow("missing") << "bin/none" << false;
    QTest::newRow("a directory") << "bin" << false;
    QTest::newRow("not executable") << "bin/notes" << false;
    QTest::newRow("relative path") << "relative" << false;
    QTest::newRow("empty") << "" << false;
}

// Typed into the box, or pasted: OK takes it only when it names a program.
void TestForm19::aTypedPathIsCheckedOnOk() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Fixture f;
    QVERIFY(QDir(f.dir.path()).mkdir("bin"));
    makeProgram(f.dir.filePath("bin/web browser"));
    f.dir.write("bin/notes", "text");
    Form19 &locator = f.open();
    QLineEdit *box = control<QLineEdit>(&locator, "Text1");
    QVERIFY(!box->isReadOnly());
    // Parsed as a choice between two cases: the two special texts stay unchanged, and "bin/none",
    // for instance, becomes the full path of a file that was never made.
    const QString path = typed == "relative" || typed.isEmpty() ? typed : f.dir.filePath(typed);
    QTest::keyClicks(box, path);

    ModalDriver driver;
    if (accepted)
        driver.message("New Default Browser Selected",
                       "You have just selected \"web browser\" as your new default browser.");
    else
        driver.message(LocateTitle, "Please locate the browser's file.");
    driver.start();
    // Return in the box has to work like OK.
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // An accepted path closes the locator and creates the browser file; a refused one does
    // neither.
    QCOMPARE(locator.isVisible(), !accepted);
    QCOMPARE(f.dir.exists("browser.lf"), accepted);
    if (accepted)
        QCOMPARE(f.dir.read("browser.lf"), BrowserRecord{path}.toBytes());
}

void TestForm19::desktopDefaultEmptiesTheBrowserFile_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("a browser stored") << BrowserRecord{"/usr/bin/old-browser"}.toBytes();
    // An empty array means that no file is written beforehand, so the button also has to create
    // it.
    QTest::newRow("no browser file") << QByteArray();
}

void TestForm19::desktopDefaultEmptiesTheBrowserFile() {
    QFETCH(QByteArray, before);
    Fixture f;
    const DesktopOpener opener(f.dir.filePath("bin"), DesktopOpener::Recording);
    if (!before.isEmpty())
        f.dir.write("browser.lf", before);
    // Set to an old browser so that the empty path at the end proves a change.
    f.state.BrowserPath = "/usr/bin/old-browser";
    Form19 &locator = f.open();
    QPushButton *button = control<QPushButton>(&locator, "Command3");
    QCOMPARE(button->text(), QString("Use the Desktop's Default"));
    QVERIFY(button->isEnabled());

    ModalDriver driver;
    driver
        .message("New Default Browser Selected",
                 "Links and e-mail addresses will now open in the desktop's default browser.")
        .start();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(!locator.isVisible());
    // Both sides are made int because QCOMPARE wants two values of the same type.
    QCOMPARE(locator.result(), int(Form19::Chosen));
    // The desktop's default is stored as a file without any bytes, not as a record with an empty
    // path.
    QCOMPARE(f.dir.read("browser.lf"), QByteArray());
    QCOMPARE(f.dir.mode("browser.lf"), 0600);
    QCOMPARE(f.state.BrowserPath, QString());
}

void TestForm19::windowIsFixed() {
    Fixture f;
    Form19 &locator = f.open();
    QVERIFY(f.files()->selectedItems().isEmpty());
    QVERIFY(
        !(locator.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal limits leave no size to drag to.
    QCOMPARE(locator.minimumSize(), locator.maximumSize());
    QVERIFY(!f.dir.exists("browser.lf"));
}

void TestForm19::listsOnlyExecutableFiles() {
    Fixture f;
    makeProgram(f.dir.filePath("zeta"));
    makeProgram(f.dir.filePath("Alpha"));
    makeProgram(f.dir.filePath(".hidden-tool"));
    f.dir.write("notes.txt", "text");
    // A folder normally has execute bits too, so this entry shows that the bit alone does not
    // bring something into the list.
    QVERIFY(QDir(f.dir.path()).mkdir("sub"));
    QVERIFY(QFile::link(f.dir.filePath("zeta"), f.dir.filePath("link-to-zeta")));
    // The target does not exist, so this link must be left out, while the link to a program above
    // is listed under its own name.
    QVERIFY(QFile::link(f.dir.filePath("missing"), f.dir.filePath("broken-link")));
    f.open();
    // Upper and lower case are sorted together, and the hidden program comes last although a dot
    // sorts before letters in plain character order.
    QCOMPARE(texts(f.files()), (QStringList{"Alpha", "link-to-zeta", "zeta", ".hidden-tool"}));
}

void TestForm19::directoryListShowsThePathAndItsSubdirectories() {
    Fixture f;
    QDir work(f.dir.path());
    QVERIFY(work.mkdir("b-dir") && work.mkdir("A dir") && work.mkdir(".config"));
    f.dir.write("file", "x");
    f.open();

    QStringList expected;
    // Skipping empty parts drops the piece before the leading slash; the root is added by hand
    // instead.
    const QStringList chain = f.dir.path().split('/', Qt::SkipEmptyParts);
    expected.append("/");
    for (int i = 0; i < chain.size(); ++i)
        expected.append(QString(i + 1, ' ') + chain.at(i));
    // For a working directory /tmp/x the chain has two parts: "/" gets no blank, tmp one, x two,
    // and its subdirectories three.
    const QString inner(chain.size() + 1, ' ');
    expected << inner + "A dir" << inner + "b-dir" << inner + ".config";
    QCOMPARE(directoryLines(f.directories()), expected);
    // The directory being shown is the current entry, not one of its subdirectories.
    QCOMPARE(f.directories()->currentItem()->text(0), chain.last());
}

void TestForm19::openingADirectoryMovesThere() {
    Fixture f;
    QVERIFY(QDir(f.dir.path()).mkpath("programs/deeper"));
    makeProgram(f.dir.filePath("programs/browser"));
    Form19 &locator = f.open();
    QTreeWidget *tree = f.directories();

    QTreeWidgetItem *programs = directoryItem(tree, "programs");
    // A double-click opens the entry; the tests with keys below reach the same result by Return
    // and Enter.
    doubleClick(tree->viewport(), tree->visualItemRect(programs).center());
    QCOMPARE(locator.directory(), f.dir.filePath("programs"));
    QCOMPARE(texts(f.files()), QStringList{"browser"});

    // "deeper" can only be looked up now, since the tree shows subdirectories of the current
    // directory alone and "programs" has just become that.
    tree->setCurrentItem(directoryItem(tree, "deeper"));
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(locator.directory(), f.dir.filePath("programs/deeper"));
    // Return in the tree opens the directory and must not act as OK for the whole dialog.
    QVERIFY(locator.isVisible());

    // Back up through an entry above the current directory.
    tree->setCurrentItem(directoryItem(tree, QFileInfo(f.dir.path()).fileName()));
    // Key_Enter is the key of the number pad, which Qt reports apart from Key_Return.
    QTest::keyClick(tree, Qt::Key_Enter);
    QCOMPARE(locator.directory(), f.dir.path());
}

void TestForm19::clickingAFileShowsItsFullPath() {
    Fixture f;
    makeProgram(f.dir.filePath("browser"));
    f.open();
    f.clickFile("browser");
    QCOMPARE(f.pathText(), f.dir.filePath("browser"));
    // A click only fills the box. Nothing is stored before OK.
    QVERIFY(!f.dir.exists("browser.lf"));
}

void TestForm19::changingTheDirectoryClearsTheSelectionButOkTakesThePath() {
    Fixture f;
    makeProgram(f.dir.filePath("browser"));
    QVERIFY(QDir(f.dir.path()).mkdir("other"));
    makeProgram(f.dir.filePath("other/tool"));
    Form19 &locator = f.open();
    f.clickFile("browser");
    QVERIFY(locator.showDirectory(f.dir.filePath("other")));
    QCOMPARE(texts(f.files()), QStringList{"tool"});
    QVERIFY(f.files()->selectedItems().isEmpty());
    // The box keeps the path from the directory left behind, though the list now shows "tool" and
    // nothing is selected.
    QCOMPARE(f.pathText(), f.dir.filePath("browser"));

    ModalDriver driver;
    driver
        .message("New Default Browser Selected",
                 "You have just selected \"browser\" as your new default browser.")
        .start();
    // OK goes by the text in the box and not by the list, so "browser" from the first directory is
    // stored.
    f.pressOk();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(!locator.isVisible());
    QCOMPARE(f.dir.read("browser.lf"), BrowserRecord{f.dir.filePath("browser")}.toBytes());
}

// The two ways lead to slightly different texts, "browser's file" for OK and "browser file" for
// the double-click, and both have to stay as they are.
void TestForm19::noSelectionMessages_data() {
    QTest::addColumn<bool>("byDoubleClick");
    QTest::addColumn<QString>("text");
    QTest::newRow("OK") << false << "Please locate the browser's file.";
    QTest::newRow("double-click on empty space") << true << "Please locate the browser file.";
}

void TestForm19::noSelectionMessages() {
    QFETCH(bool, byDoubleClick);
    QFETCH(QString, text);
    Fixture f;
    makeProgram(f.dir.filePath("browser"));
    Form19 &locator = f.open();

    ModalDriver driver;
    driver.message(LocateTitle, text).start();
    // The list holds a single entry at the top, so a point 10 pixels above the lower edge lies on
    // no item.
    if (byDoubleClick)
        doubleClick(f.files()->viewport(), QPoint(10, f.files()->viewport()->height() - 10));
    else
        f.pressOk();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().first().icon, QMessageBox::Warning);
    QCOMPARE(driver.messages().first().buttons, QMessageBox::Ok);
    QVERIFY(locator.isVisible());
    QVERIFY(!f.dir.exists("browser.lf"));
}

void TestForm19::confirmationNamesTheFileAlone() {
    Fixture f;
    QVERIFY(QDir(f.dir.path()).mkpath("opt/web/bin"));
    // Several folders lie above the file, so a message with any of them in it would differ from
    // the expected text.
    const QString program = f.dir.filePath("opt/web/bin/web browser");
    makeProgram(program);
    Form19 &locator = f.open();
    QVERIFY(locator.showDirectory(f.dir.filePath("opt/web/bin")));
    f.clickFile("web browser");

    ModalDriver driver;
    driver
        .message("New Default Browser Selected",
                 "You have just selected \"web browser\" as your new default browser.")
        .start();
    f.pressOk();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().first().icon, QMessageBox::Information);
    QVERIFY(!locator.isVisible());
    QCOMPARE(locator.result(), int(Form19::Chosen));
    // The message has the bare name, but the state and the file both get the full path.
    QCOMPARE(f.state.BrowserPath, program);
    QCOMPARE(f.dir.read("browser.lf"), BrowserRecord{program}.toBytes());
    QCOMPARE(f.dir.mode("browser.lf"), 0600);
}

void TestForm19::pathThatCannotBeStoredIsRefused_data() {
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("textStart");
    // The two folder names with their slash make 121 characters and "/browser" adds 8, so 129
    // bytes are reached before the path of the working directory is even counted.
    QTest::newRow("longer than 126 bytes")
        << QString(60, 'd') + "/" + QString(60, 'e') << "The path of this file is too long";
    // The folder name has seven letters with one occurring twice. The message names each letter
    // once, in the order of first appearance, which gives six.
    QTest::newRow("outside the code page")
        << QString::fromUtf8("\u0411\u0440\u0430\u0443\u0437\u0435\u0440")
        << QString::fromUtf8("The path of this file holds characters that cannot be stored: "
                             "\"\u0411\", \"\u0440\", \"\u0430\", \"\u0443\", \"\u0437\", "
                             "\"\u0435\". Please choose a browser file whose path has none.");
}

void TestForm19::pathThatCannotBeStoredIsRefused() {
    QFETCH(QString, directory);
    QFETCH(QString, textStart);
    Fixture f;
    // A valid older record, so that a refused path can be seen to leave the file byte for byte as
    // it was.
    const QByteArray before = BrowserRecord{"/usr/bin/old-browser"}.toBytes();
    f.dir.write("browser.lf", before);
    QVERIFY(QDir(f.dir.path()).mkpath(directory));
    makeProgram(f.dir.filePath(directory + "/browser"));
    Form19 &locator = f.open();
    QVERIFY(locator.showDirectory(f.dir.filePath(directory)));
    f.clickFile("browser");

    ModalDriver driver;
    driver.message(LocateTitle, QString()).start();
    f.pressOk();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Only the beginning is compared, so the table does not have to repeat the whole of the longer
    // text.
    QVERIFY(driver.messages().first().text.startsWith(textStart));
    QCOMPARE(driver.messages().first().icon, QMessageBox::Warning);
    QVERIFY(locator.isVisible());
    QCOMPARE(f.dir.read("browser.lf"), before);
    // The fixture never loads the stored record into the state, so the path was empty before and a
    // refusal must keep it so.
    QCOMPARE(f.state.BrowserPath, QString());
}

void TestForm19::unwritableBrowserFileKeepsTheLocatorOpen() {
    Fixture f;
    makeProgram(f.dir.filePath("browser"));
    // The folder in this path does not exist, so writing fails whatever rights the user has, the
    // superuser included.
    f.state.BrowserFilePath = f.dir.filePath("no such folder/browser.lf");
    Form19 &locator = f.open();
    f.clickFile("browser");

    ModalDriver driver;
    driver.message("File Error", QString()).start();
    f.pressOk();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(driver.messages().first().text.contains("no such folder"));
    QVERIFY(locator.isVisible());
    // The new path may reach the state only after it has been written; a failed write leaves the
    // state alone.
    QCOMPARE(f.state.BrowserPath, QString());
}

// The browser file is not shortened: whatever lay behind the first record stays.
void TestForm19::okOverwritesOnlyTheFirstRecord() {
    Fixture f;
    makeProgram(f.dir.filePath("b"));
    // The file has 132 bytes. The new record covers the first 128, and "tail" has to remain behind
    // it.
    f.dir.write("browser.lf", QByteArray(128, 'x') + "tail");
    f.open();
    f.clickFile("b");
    ModalDriver driver;
    driver.anyMessage().start();
    f.pressOk();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(f.dir.read("browser.lf"), BrowserRecord{f.dir.filePath("b")}.toBytes() + "tail");
}

void TestForm19::cancelAndEscapeEndInCancelled() {
    Fixture f;
    makeProgram(f.dir.filePath("browser"));
    // Both passes use the same locator: the second open() shows the one that the first pass
    // cancelled.
    for (const bool escape : {false, true}) {
        Form19 &locator = f.open();
        f.clickFile("browser");
        // The key is sent to the file list, so it has to end the dialog from there as well.
        if (escape)
            QTest::keyClick(f.files(), Qt::Key_Escape);
        else
            control<QPushButton>(&locator, "Command2")->click();
        QVERIFY(!locator.isVisible());
        QCOMPARE(locator.result(), int(Form19::Cancelled));
        QVERIFY(!f.dir.exists("browser.lf"));
    }
}

void TestForm19::reopeningShowsFilesAddedMeanwhile() {
    Fixture f;
    makeProgram(f.dir.filePath("first"));
    Form19 &locator = f.open();
    f.clickFile("first");
    // Hidden without OK or Cancel, so the selection and the path text are still there for the next
    // showing.
    locator.hide();
    makeProgram(f.dir.filePath("added"));
    // This call does not change the directory, so the new file can only appear because showing the
    // locator reads the directory again.
    f.open();
    QCOMPARE(texts(f.files()), (QStringList{"added", "first"}));
    // The selection follows the name and not the position: "first" was in row 0 and is in row 1
    // now that "added" stands before it.
    QCOMPARE(f.files()->selectedItems().size(), 1);
    QCOMPARE(f.files()->selectedItems().first()->text(), QString("first"));
    QCOMPARE(f.pathText(), f.dir.filePath("first"));
}

void TestForm19::driveListStartsWithTheRoot() {
    Fixture f;
    Form19 &locator = f.open();
    auto *drives = control<QComboBox>(&locator, "Drive1");
    QVERIFY(drives->count() >= 1);
    // The path is read from the item's data, not from the text shown to the user.
    QCOMPARE(drives->itemData(0).toString(), QDir::rootPath());
    const QString shown = drives->currentData().toString();
    // The drive shown at the start has to be one that holds the working directory.
    QVERIFY(f.dir.path().startsWith(shown));

    drives->setCurrentIndex(0);
    // Changing the index in code does not send activated(), which Qt reserves for a choice by the
    // user, so the signal is sent by hand.
    emit drives->activated(0);
    QCOMPARE(locator.directory(), QDir::rootPath());
    QCOMPARE(f.directories()->topLevelItemCount(), 1);
    QCOMPARE(f.directories()->topLevelItem(0)->text(0), QDir::rootPath());
}

void TestForm19::unreadableDirectoryIsNotEntered_data() {
    QTest::addColumn<bool>("locked");
    QTest::newRow("removed") << false;
    QTest::newRow("no permission") << true;
}

void TestForm19::unreadableDirectoryIsNotEntered() {
    QFETCH(bool, locked);
    // The superuser is not held back by missing rights, so the locked directory would be entered
    // and the test would prove nothing.
    if (locked && ::geteuid() == 0)
        QSKIP("the superuser reads every directory");
    Fixture f;
    QVERIFY(QDir(f.dir.path()).mkdir("gone"));
    makeProgram(f.dir.filePath("browser"));
    Form19 &locator = f.open();
    f.clickFile("browser");
    // Done only after the locator is open, so its tree still lists the entry and it can be
    // double-clicked.
    if (locked)
        QFile::setPermissions(f.dir.filePath("gone"), QFileDevice::Permissions());
    else
        QVERIFY(QDir(f.dir.path()).rmdir("gone"));

    QTreeWidget *tree = f.directories();
    doubleClick(tree->viewport(), tree->visualItemRect(directoryItem(tree, "gone")).center());
    // A directory that cannot be read leaves all as it was: the directory, the files listed and
    // the selection made before.
    QCOMPARE(locator.directory(), f.dir.path());
    QCOMPARE(texts(f.files()), QStringList{"browser"});
    QCOMPARE(f.files()->selectedItems().size(), 1);
    // The owner gets the rights back so that the folder can be read again when the working
    // directory is cleared away.
    if (locked)
        QFile::setPermissions(f.dir.filePath("gone"), QFileDevice::ReadOwner |
                                                          QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner);
}

// QTEST_MAIN creates the application object before the tests run, which the widgets need.
QTEST_MAIN(TestForm19)
#include "test_form19.moc"
