// SPDX-License-Identifier: MIT
#include "data/ownfiles.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "faultinjection.h"
#include "listlines.h"
#include "main/form1.h"
#include "main/sessionwatcher.h"
#include "modaldriver.h"
#include "smalldisk.h"
#include "tempworkdir.h"
#include "ui/listtable.h"
#include "ui/messages.h"

#include <QAction>
#include <QDir>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTest>

#include <csignal>
#include <memory>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// Hostile data folders, each made for real: the program warns about the file by name, reports
// nothing as saved, leaves the file there as it was, and still ends when the user asks.
class TestFaults : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the slots in this order and takes a slot ending in _data as the row table of
    // the test it is named after, so the two names of a pair have to change together.
    void aFileThatIsNoFileIsNeverOpened_data();
    void aFileThatIsNoFileIsNeverOpened();
    void aFolderThatCannotBeWrittenIsOnlyShown_data();
    void aFolderThatCannotBeWrittenIsOnlyShown();
    void aFullDiskIsReported_data();
    void aFullDiskIsReported();
    void theUsersFilesSurviveAStart_data();
    void theUsersFilesSurviveAStart();
    void aSecondLinkfoldOnTheFolderTouchesNothing();
    void theLockOfALinkfoldThatIsGoneIsTakenOver_data();
    void theLockOfALinkfoldThatIsGoneIsTakenOver();
};

// The test makes each kind for real: a folder given to "nobody" with mode 0555, a folder of root's
// with mode 0700, and a mounted file system switched to read-only. The metatype declaration lets
// the values travel through a QFETCH column.
enum class Unwritable { OtherUsersFolder, UnreadableFolder, ReadOnlyMedium };
Q_DECLARE_METATYPE(Unwritable)

namespace {

using Files = QMap<QString, QByteArray>;

// Environment of the unprivileged step: the folder it works in.
const char *const StepFolderVariable = "LINKFOLD_FAULT_STEP_FOLDER";

// Gives two pages, their two names, one password and one address, but no browser.lf. Only page 1
// depends on rows. The map keeps its keys in order, so its key list can be compared directly with
// a sorted folder listing.
Files fullFolder(int rows = 3) {
    const QByteArray second =
        UrlRecord{"other", "http://other.example/", {}, "NONE", "NONE"}.toBytes();
    QByteArray page;
    for (int i = 1; i <= rows; ++i)
        page +=
            UrlRecord{
                QString("site %1").arg(i), QString("http://%1.example/").arg(i), {}, "NONE", "NONE"}
                .toBytes();
    return {{"urls 1.lf", page},
            {"urls 2.lf", second},
            {"pageno.lf", PageNameRecord{"Home"}.toBytes() + PageNameRecord{"Second"}.toBytes()},
            {"passwords.lf", PasswordRecord{"ann", "secret", "       NONE"}.toBytes()},
            {"email.lf", AddressRecord{"Ann", "ann@example.org", "         NONE"}.toBytes()}};
}

// Stops at the first file that fails and leaves the earlier ones in place, so callers have to
// treat false as the end of the test. An existing file is emptied and written anew.
bool writeFiles(const QString &folder, const Files &files) {
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile file(QDir(folder).filePath(it.key()));
        // Comparing the count with the size catches a short write as well as the -1 of a failed
        // one.
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

// A file that cannot be opened gives an empty array, the same as an empty file. The comparisons
// still notice a missing file, because no entry of fullFolder is empty.
QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the expected text with the program's own Messages function, so a change of wording needs
// no change here. With an empty reason the result serves as the beginning that a longer message
// must have.
QString fileErrorText(const QString &path, const QString &reason) {
    return Messages::fileErrorText({path, reason});
}

// The action's slots run inside this call, and a modal dialog they open holds it up until it is
// answered. The driver therefore has to be started before the call.
void trigger(Form1 &form, const char *action) {
    control<QAction>(&form, action)->trigger();
}

// Blocks like trigger while a dialog is open. A click on a disabled button does nothing, so a
// button that needs a row has to be enabled first.
void press(QWidget *window, const char *button) {
    control<QPushButton>(window, button)->click();
}

// Sends a real mouse click to the viewport, so the form's own click handling enables the row
// buttons. The list needs at least one line.
void clickFirstRow(Form1 &form) {
    QListView *list = control<QListView>(&form, "List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, lineRect(list, 0).center());
}

// lstat looks at the path itself without opening it, so the check can neither block on a FIFO nor
// follow a link. A path that does not exist gives false.
bool isFifo(const QString &path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// What stands at the path, for comparing before and after.
QString kindOf(const QString &path) {
    const QFileInfo info(path);
    // Links are asked about first because isDir and isFile follow them and would describe the
    // target. The target is part of the answer, so a link that was changed to point elsewhere is
    // noticed too.
    if (info.isSymLink())
        return "link to " + info.symLinkTarget();
    // QFileInfo calls a FIFO neither file nor folder. Without this line it would fall under
    // "other", together with devices.
    if (isFifo(path))
        return "FIFO";
    return info.isDir() ? "folder" : info.isFile() ? "file" : "other";
}

// Update Database, then Exit, when every save of the page fails with a reason of the system.
void saveAndExitFailing(Form1 &form, const QString &folder, ModalDriver &driver) {
    const QString page = QDir(folder).filePath("urls 1.lf");
    // The wording is left open here and compared at the end of the function, once all the messages
    // have been collected.
    driver.message(Messages::FileErrorTitle, {});
    driver.start();
    trigger(form, "update");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Exit asks first, then reports the failed save, then asks again whether to leave all the
    // same. Only the second Yes closes the window with the page unsaved.
    driver.message("Exit Linkfold", "Are you sure you want to exit Linkfold?", QMessageBox::Yes)
        .message(Messages::FileErrorTitle, {})
        .message("Exit Linkfold", {}, QMessageBox::Yes)
        .start();
    trigger(form, "exit5");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(!form.isVisible());
    // The driver keeps its messages from one start to the next: one from Update Database and three
    // from Exit make 4.
    QCOMPARE(driver.messages().size(), 4);
    // Positions 0 and 2 are the two file errors, 1 and 3 the two exit questions. Comparing only
    // the beginning checks the file's name and leaves the system's reason free.
    for (int i : {0, 2}) {
        QVERIFY2(driver.messages().at(i).text.startsWith(fileErrorText(page, {})),
                 qPrintable(driver.messages().at(i).text));
    }
}

// The user's steps in a folder that cannot be written to: one message at the start, the data
// shown, a change refused with that message, the address book shown and closed without a write,
// and Update Database and Exit with nothing to save and nothing said about it.
void runReadOnlyStep(const QString &folder, bool readable) {
    {
        const QString readOnly = Messages::readOnlyFolderText(folder);
        ModalDriver driver;
        // A folder that can be read but not written and one that cannot even be read have
        // different titles, so the two cases cannot be mistaken for each other.
        if (readable)
            driver.message(Messages::readOnlyFolderTitle(), readOnly);
        else
            driver.message(Messages::unreadableFolderTitle(), {});
        // The start-up warning is modal and holds up the code that opens it, so the answer has to
        // be waiting before the form is made.
        driver.start();
        Form1 form(folder);
        form.show();
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
        QCOMPARE(form.windowTitle(), QString("Linkfold (read-only)"));
        // The 3 rows are the default page 1 of fullFolder. Where nothing can be read, the table
        // stays empty.
        QCOMPARE(form.table().rowCount(), readable ? 3 : 0);

        driver.message(Messages::readOnlyFolderTitle(), readOnly).start();
        press(&form, "Command5");
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
        // Every other command that would change a file is refused the same way, before any
        // dialog of its own.
        const QStringList changing = {"newpage",   "deletepage",      "renamepage",
                                      "clearpage", "changebrowser4",  "sortbydescription",
                                      "comment",   "importbookmarks", "checklinks"};
        // Each command gets a start and finish of its own, so a failure can name the action that
        // caused it.
        for (const QString &action : changing) {
            driver.message(Messages::readOnlyFolderTitle(), readOnly).start();
            trigger(form, qPrintable(action));
            QVERIFY2(driver.finish(), qPrintable(action + ": " + driver.failure()));
        }
        // The message stands over the open Form9 after its Command2 is refused. The book is then
        // met a second time and left with Command5.
        driver.window("Form9", [](QWidget *w) { press(w, "Command2"); })
            .message(Messages::readOnlyFolderTitle(), readOnly)
            .window("Form9", [](QWidget *w) { press(w, "Command5"); })
            .start();
        press(&form, "Command2");
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
        driver.message("Update Database", "The database has been updated.").start();
        trigger(form, "update");
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
        driver.message("Exit Linkfold", "Are you sure you want to exit Linkfold?", QMessageBox::Yes)
            .start();
        trigger(form, "exit5");
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
        QVERIFY(!form.isVisible());
        // One message at the start, one for Command5, 9 for the list of commands, one over Form9,
        // one for Update Database and one for Exit: 5 + 9 = 14. Windows such as Form9 are not
        // counted among the messages.
        QCOMPARE(driver.messages().size(), 5 + changing.size());
    }
}

// Runs this test function again as "nobody", who may not write the folder, for the step.
void runStepAsNobody(const QString &folder) {
    QProcess step;
    // The child's output goes straight to this run's output, so a check that fails in there can be
    // read in the same log.
    step.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Seeing this variable, the child runs only the user's steps on the folder and does not try to
    // set up the fault again.
    environment.insert(StepFolderVariable, folder);
    // "nobody" cannot count on access to the display, the home folder or the runtime folder of the
    // user who started the tests, so the child is given none of them.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", QDir::tempPath());
    environment.remove("XDG_RUNTIME_DIR");
    step.setProcessEnvironment(environment);
    step.setWorkingDirectory(QDir::tempPath());
    // setpriv changes the user and group, drops the extra groups root may have, and then becomes
    // the test program. The last argument has the form "function:row", so only the row now running
    // is repeated. It is passed without a shell, so the blanks and the apostrophe in a row's name
    // need no quoting.
    step.start(QStandardPaths::findExecutable("setpriv"),
               {"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                QCoreApplication::applicationFilePath(),
                QString("aFolderThatCannotBeWrittenIsOnlyShown:%1").arg(QTest::currentDataTag())});
    QVERIFY(step.waitForStarted());
    QVERIFY(step.waitForFinished(60000));
    // A Qt Test program returns the number of its failed tests, so 0 means that the step passed.
    // The exit status is checked first because the code of a crashed process says nothing.
    QCOMPARE(step.exitStatus(), QProcess::NormalExit);
    QCOMPARE(step.exitCode(), 0);
}

// The user must not be null; the test checks that before it comes here. A failure ends only this
// helper but still marks the test as failed.
void chownTo(const QString &path, const passwd *user) {
    QVERIFY(::chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) == 0);
}

} // namespace

void TestFaults::aFileThatIsNoFileIsNeverOpened_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<Fault>("fault");
    // Five files with four faults each give 20 rows.
    for (const char *file : {"urls 1.lf", "pageno.lf", "passwords.lf", "email.lf", "browser.lf"}) {
        for (Fault fault : {Fault::Folder, Fault::Fifo, Fault::DeviceLink, Fault::NullLink})
            QTest::addRow("%s, %s", file, faultName(fault)) << QString(file) << fault;
    }
}

void TestFaults::aFileThatIsNoFileIsNeverOpened() {
    QFETCH(QString, file);
    QFETCH(Fault, fault);
    // Form1 is made without a folder below and then works in this one. The directory therefore has
    // to stand before the form and, being declared earlier, is removed after it.
    TempWorkDir dir;
    const Files files = fullFolder();
    QVERIFY(writeFiles(dir.path(), files));
    const QString path = dir.filePath(file);
    QVERIFY(injectFault(path, fault));
    // Taken after the fault is in place and before the program starts, as the state that must
    // still be there at the end.
    const QString kind = kindOf(path);
    const QString warning = fileErrorText(path, RecordFile::NotARegularFile);
    // A FIFO opened by mistake would block the program for good: the alarm ends the run.
    ::alarm(30);

    ModalDriver driver;
    // A bad browser.lf causes no message at the start. It matters only when a URL is launched
    // further down.
    if (file != "browser.lf")
        driver.message(Messages::FileErrorTitle, warning);
    driver.start();
    Form1 form;
    form.show();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // The step that would read or write the file again: each is refused and said so.
    if (file == "urls 1.lf") {
        driver.message(Messages::FileErrorTitle, warning).start();
        trigger(form, "update");
    } else if (file == "passwords.lf" || file == "email.lf") {
        driver.message(Messages::FileErrorTitle, warning).start();
        // The warning comes when the button is pressed, and no window of either book is expected
        // after it.
        press(&form, file == "passwords.lf" ? "Command1" : "Command2");
    } else if (file == "browser.lf") {
        driver.window("Form19", [](QWidget *w) { press(w, "Command2"); }).start();
        // Command3 works only with a row selected, so the click has to come before the press.
        clickFirstRow(form);
        press(&form, "Command3");
    }
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // Ending: Exit for the page, whose save fails again; the close box for the others, where
    // only the page names' save can fail.
    driver.message("Exit Linkfold", "Are you sure you want to exit Linkfold?", QMessageBox::Yes);
    // After a failed save the program asks once more before it ends, so these two files need a
    // second Yes.
    if (file == "urls 1.lf" || file == "pageno.lf")
        driver.message(Messages::FileErrorTitle, warning)
            .message("Exit Linkfold", {}, QMessageBox::Yes);
    driver.start();
    // Exit saves the page but not the page names. A fault in pageno.lf therefore shows only
    // through the close box, which saves both.
    if (file == "urls 1.lf")
        trigger(form, "exit5");
    else
        form.close();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    ::alarm(0);
    QVERIFY(!form.isVisible());

    // A save that writes a new file and renames it over the path would turn the link or FIFO into
    // a plain file, and this comparison would show it.
    QCOMPARE(kindOf(path), kind);
    for (auto it = files.begin(); it != files.end(); ++it) {
        // The file under test is left out because the fault has taken the place of its bytes.
        // browser.lf is not in the map, so in its rows all five files are compared.
        if (it.key() != file)
            QCOMPARE(dir.read(it.key()), it.value());
    }
    for (const ModalDriver::SeenMessage &seen : driver.messages())
        QVERIFY2(seen.title != "Update Database", "a save that failed was reported as done");
}

void TestFaults::aFolderThatCannotBeWrittenIsOnlyShown_data() {
    // The row names also serve as the argument that makes the child repeat the same row, so each
    // has to be unique.
    QTest::addColumn<Unwritable>("kind");
    QTest::newRow("another user's folder") << Unwritable::OtherUsersFolder;
    QTest::newRow("a folder that cannot be read") << Unwritable::UnreadableFolder;
    QTest::newRow("a read-only medium") << Unwritable::ReadOnlyMedium;
}

// Another user's folder and a read-only mount, made for real. Root may write anywhere but on a
// read-only mount, so another user's folder is tried as "nobody".
void TestFaults::aFolderThatCannotBeWrittenIsOnlyShown() {
    QFETCH(Unwritable, kind);
    const QString stepFolder = qEnvironmentVariable(StepFolderVariable);
    // Only the child started by runStepAsNobody has the variable set. This has to come before the
    // check for root, because the child no longer is root.
    if (!stepFolder.isEmpty()) {
        runReadOnlyStep(stepFolder, kind != Unwritable::UnreadableFolder);
        return;
    }
    if (::geteuid() != 0)
        QSKIP("needs root: to mount a file system, and to give a folder to another user");
    // The entry lives in storage owned by the C library and is good until the next such lookup; it
    // is used again for the chown calls below.
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody || QStandardPaths::findExecutable("setpriv").isEmpty())
        QSKIP("there is no user \"nobody\" or no setpriv to run a step as that user");
    QTemporaryDir base(QDir::tempPath() + "/linkfold-readonly-XXXXXX");
    QVERIFY(base.isValid());
    // QTemporaryDir makes its folder for the owner alone. "nobody" has to be able to pass through
    // it to reach the data folder inside, so that the data folder's own rights decide the outcome.
    QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
    const QString folder = base.filePath("data");
    QVERIFY(QDir().mkdir(folder));
    const Files files = fullFolder();
    if (kind == Unwritable::ReadOnlyMedium) {
        // Declared after base, so it is destroyed before the temporary directory around its mount
        // point is removed.
        SmallDisk medium(folder, 1024 * 1024);
        if (!medium.isMounted())
            QSKIP(qPrintable(medium.skipReason()));
        QVERIFY(writeFiles(folder, files));
        // The files have to be written before this call. A remount only changes the flags of what
        // is already mounted there, so it needs neither a source nor a type.
        QVERIFY(::mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
                        MS_REMOUNT | MS_RDONLY, nullptr) == 0);
        // A read-only mount refuses root as well, so this step needs no other user and runs in the
        // same process.
        runReadOnlyStep(folder, true);
        if (QTest::currentTestFailed())
            return;
        for (auto it = files.begin(); it != files.end(); ++it)
            QCOMPARE(bytesOf(QDir(folder).filePath(it.key())), it.value());
        // Hidden entries are listed too, so a lock, a journal or half a save left behind would
        // show up as an extra name.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList(files.keys()));
        return;
    }
    QVERIFY(writeFiles(folder, files));
    // An unreadable folder is root's own; another user's is nobody's, with files nobody could
    // write in place.
    if (kind == Unwritable::OtherUsersFolder) {
        for (const QString &name : files.keys())
            chownTo(QDir(folder).filePath(name), nobody);
        chownTo(folder, nobody);
    }
    // With 0555 "nobody" owns the folder and can list and enter it but cannot create, rename or
    // delete anything in it. With 0700 and root as owner, "nobody" cannot even enter.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(),
                    kind == Unwritable::OtherUsersFolder ? 0555 : 0700) == 0);
    runStepAsNobody(folder);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
    for (auto it = files.begin(); it != files.end(); ++it)
        QCOMPARE(bytesOf(QDir(folder).filePath(it.key())), it.value());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList(files.keys()));
}

// A page record takes 890 bytes. With the row the test adds, 3 rows make a save of 4 × 890 = 3560
// bytes and 60 rows one of 61 × 890 = 54290, so a small and a large write are both refused.
void TestFaults::aFullDiskIsReported_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("rows");
    QTest::newRow("Update Database and Exit, 3 rows") << "update" << 3;
    QTest::newRow("Update Database and Exit, 60 rows") << "update" << 60;
    QTest::newRow("Done in the password book") << "done" << 3;
    QTest::newRow("Delete Page") << "delete page" << 3;
    QTest::newRow("SIGTERM with the password book open") << "SIGTERM" << 3;
}

// A disk with no room left: a small file system of its own, filled to the last block. Every save
// is refused with its file's name, and every file keeps its bytes.
void TestFaults::aFullDiskIsReported() {
    QFETCH(QString, action);
    QFETCH(int, rows);
    TempWorkDir dir;
    SmallDisk disk(dir.filePath("disk"), 128 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    const QString folder = disk.path();
    const Files files = fullFolder(rows);
    QVERIFY(writeFiles(folder, files));
    // The disk is filled only after the files are on it, since they would find no room otherwise.
    QVERIFY(disk.fill());
    const auto fullDiskError = [&](const QString &name) {
        return fileErrorText(disk.filePath(name), qt_error_string(ENOSPC));
    };
    const QString previous = QDir::currentPath();
    // Form1 takes the current folder as its data folder here, so the process moves onto the small
    // disk. It moves back after the form has gone, because a file system cannot be unmounted in
    // the normal way while it holds the current folder.
    QVERIFY(QDir::setCurrent(folder));
    {
        Form1 form;
        form.show();
        // Gives the page a change that exists only in memory, so that there is something to save.
        form.table().appendRow({"new", "http://new.example/", "NONE", "NONE"});
        ModalDriver driver;
        if (action == "update") {
            saveAndExitFailing(form, folder, driver);
            if (QTest::currentTestFailed())
                return;
            // The helper compares only the beginning. Here the whole text is compared, so the
            // reason has to be the system's own text for a full disk.
            QCOMPARE(driver.messages().first().text, fullDiskError("urls 1.lf"));
        } else if (action == "done") {
            driver.window("Form6", [](QWidget *w) { press(w, "Command7"); })
                .message(Messages::FileErrorTitle, fullDiskError("passwords.lf"))
                .message("Passwords", {}, QMessageBox::Yes)
                .start();
            press(&form, "Command1");
        } else if (action == "delete page") {
            // The error names the journal, not pageno.lf: the deletion fails at its first write,
            // before a page or a name has changed. That is why the count is still 2.
            driver.message("Delete Page", {}, QMessageBox::Yes)
                .message(Messages::FileErrorTitle,
                         fullDiskError(OwnFiles::journalName("pageno.lf")))
                .start();
            trigger(form, "deletepage");
            QCOMPARE(form.state().PageCount, 2);
        } else if (action == "SIGTERM") {
            // The watcher has to exist before the signal is raised, since the default action of
            // SIGTERM would end the test program itself.
            SessionWatcher watcher;
            connect(&watcher, &SessionWatcher::sessionEnding, &form, &Form1::endSession);
            QList<int> exitStatuses;
            connect(&form, &Form1::sessionEnded, this,
                    [&](int status) { exitStatuses.append(status); });
            // The signal arrives while the modal window is open, which is the case where the form
            // has to end from inside a nested event loop.
            driver.window("Form6", [](QWidget *) { ::raise(SIGTERM); }).start();
            press(&form, "Command1");
            QVERIFY2(driver.finish(), qPrintable(driver.failure()));
            // The list must hold one entry: the session ends once, with status 1 because something
            // could not be saved.
            QCOMPARE(exitStatuses, QList<int>{1});
        }
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
        for (const ModalDriver::SeenMessage &seen : driver.messages())
            QVERIFY2(seen.title != "Update Database", "a save that failed was reported as done");
    }
    QVERIFY(QDir::setCurrent(previous));
    for (auto it = files.begin(); it != files.end(); ++it)
        QCOMPARE(bytesOf(QDir(folder).filePath(it.key())), it.value());
    // The filler is the only file allowed besides the original ones. The list is sorted again
    // because the name was added at its end.
    QStringList expected = QStringList(files.keys()) << SmallDisk::FillerName;
    expected.sort();
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             expected);
}

void TestFaults::theUsersFilesSurviveAStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    for (const char *name : {"passwords.lf.backup", "urls 2.lf.backup", "email.lf.saved1",
                             "pageno.lf.before", "urls 1.lf.ABCDEF", "urls 1.lf.bak1",
                             ".linkfold-save-urls 1.lf", "linkfold-save-urls 1.lf-Ab3xYz"})
        QTest::newRow(name) << QString(name) << false;
    // The prefix comes from OwnFiles, so these rows follow the program's own naming. The rows
    // above only resemble it, with endings and prefixes a user might choose.
    QTest::newRow("a save of a page left by a kill")
        << OwnFiles::saveNamePrefix("urls 1.lf") + "Ab3xYz" << true;
    QTest::newRow("a save of the password book left by a kill")
        << OwnFiles::saveNamePrefix("passwords.lf") + "x9Y8z7" << true;
}

// What a killed save left is removed at the next start; a file of the user's, however like
// such a name it looks, stays as it was.
void TestFaults::theUsersFilesSurviveAStart() {
    QFETCH(QString, name);
    QFETCH(bool, removed);
    TempWorkDir dir;
    const Files files = fullFolder();
    QVERIFY(writeFiles(dir.path(), files));
    QVERIFY(writeFiles(dir.path(), {{name, "the user's own"}}));
    {
        // Making the form is a whole start, including the clearing up. It is gone again at the end
        // of the block, before the folder is looked at.
        Form1 form;
        form.show();
    }
    QCOMPARE(dir.exists(name), !removed);
    if (!removed)
        QCOMPARE(dir.read(name), QByteArray("the user's own"));
    for (auto it = files.begin(); it != files.end(); ++it)
        QCOMPARE(dir.read(it.key()), it.value());
}

// While one Linkfold works on a folder, a second one on it (here in the same process, as a second
// start would) reads nothing, changes nothing, not even the deletion the first has under way,
// says who holds the folder and has the first one's window brought to the front.
void TestFaults::aSecondLinkfoldOnTheFolderTouchesNothing() {
    TempWorkDir dir;
    const Files files = fullFolder();
    QVERIFY(writeFiles(dir.path(), files));
    // Held by pointer so that the first Linkfold can be ended in the middle of the test while the
    // other objects live on.
    auto first = std::make_unique<Form1>();
    // Starting minimized is what makes the later check mean something: the window can leave that
    // state only if the second Linkfold asks for it.
    first->showMinimized();
    // A minimized window may never count as exposed, so being minimized is accepted as well.
    QVERIFY(QTest::qWaitForWindowExposed(first.get()) || first->isMinimized());
    // The first is half-way through deleting page 1 of 2.
    Files during = files;
    during.insert("pageno.lf", PageNameRecord{"Home"}.toBytes() + PageNameRecord{"Two"}.toBytes());
    // The journal is a heading padded to the size of one name record, followed by the names that
    // are to remain, here only "Two".
    during.insert(
        OwnFiles::journalName("pageno.lf"),
        QByteArray("Linkfold deletes page 1 of 2").leftJustified(PageNameRecord::Size, ' ') +
            PageNameRecord{"Two"}.toBytes());
    during.insert(OwnFiles::setAsideName("urls 1.lf"), files.value("urls 1.lf"));
    during.insert("urls 2.lf", QByteArray());
    during.remove("urls 1.lf");
    // Taking the entry out of the map does not touch the disk, so the file itself has to be
    // removed too.
    QFile::remove(dir.filePath("urls 1.lf"));
    QVERIFY(writeFiles(dir.path(), during));
    // The lock is the first Linkfold's own and is added to the expected files only after the
    // others are written, so the test never writes over it.
    during.insert(OwnFiles::lockName(), dir.read(OwnFiles::lockName()));

    ModalDriver driver;
    driver.message("Linkfold Is Already Running", {}).start();
    {
        Form1 second;
        QVERIFY(second.folderInUse());
        QCOMPARE(second.table().rowCount(), 0);
        second.reportFolderInUse();
        second.close();
    }
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The message has to name the folder, the process and the host. Both forms live in this
    // process, so the holder's process id is the test's own.
    const QString text = driver.messages().first().text;
    for (const QString &part :
         {QDir::toNativeSeparators(dir.path()), QString::number(QCoreApplication::applicationPid()),
          QSysInfo::machineHostName()})
        QVERIFY2(text.contains(part), qPrintable(text));
    // The first window reacts through the event loop, so the check is repeated until it holds or
    // time runs out.
    QTRY_VERIFY(!first->isMinimized());
    Files found;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        found.insert(name, dir.read(name));
    // Comparing whole maps catches a file that was added, removed or changed in a single step.
    QCOMPARE(found, during);

    // Once the first has ended, the next start works on the folder and finishes the deletion.
    first.reset();
    // Ending the first form gives up the lock. Without that the next form would find the folder in
    // use.
    QVERIFY(!dir.exists(OwnFiles::lockName()));
    Form1 next;
    QVERIFY(!next.folderInUse());
    QVERIFY(!dir.exists(OwnFiles::journalName("pageno.lf")));
    // The finished deletion leaves exactly the names that stood in the journal.
    QCOMPARE(dir.read("pageno.lf"), PageNameRecord{"Two"}.toBytes());
}

void TestFaults::theLockOfALinkfoldThatIsGoneIsTakenOver_data() {
    QTest::addColumn<bool>("killed");
    QTest::newRow("a lock naming a process that is gone") << false;
    QTest::newRow("the lock of a Linkfold killed while it ran") << true;
}

void TestFaults::theLockOfALinkfoldThatIsGoneIsTakenOver() {
    QFETCH(bool, killed);
    TempWorkDir dir;
    QVERIFY(writeFiles(dir.path(), fullFolder()));
    const QString lock = dir.filePath(OwnFiles::lockName());
    QProcess program;
    if (killed) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        // A process of its own is needed here, because only a real kill leaves the lock without
        // any chance to clear it up.
        program.start(LINKFOLD_BINARY, {dir.path()});
        QVERIFY(program.waitForStarted());
        // The lock file can exist for a moment before anything is written to it, so the test waits
        // for its content and not for its name.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(lock).size() > 0, 10000);
        program.kill();
        QVERIFY(program.waitForFinished());
    } else {
        program.start("true");
        QVERIFY(program.waitForStarted());
        // The process id has to be read while QProcess still holds it; after waitForFinished it is
        // 0. The host is this machine's, since a process id can be checked only on the machine it
        // belongs to.
        const QByteArray gone = QByteArray::number(program.processId()) + "\nlinkfold\n" +
                                QSysInfo::machineHostName().toUtf8() + "\n";
        QVERIFY(program.waitForFinished());
        QVERIFY(writeFiles(dir.path(), {{OwnFiles::lockName(), gone}}));
    }
    // Makes sure there is a lock to take over; without one, the start below would prove nothing.
    QVERIFY(QFileInfo::exists(lock));

    ModalDriver driver;
    driver.start();
    Form1 form;
    form.show();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Taking over a dead lock is silent: the user sees no question and no warning.
    QVERIFY(driver.messages().isEmpty());
    QVERIFY(!form.folderInUse());
    QCOMPARE(form.table().rowCount(), 3);
    // The line break after the number matters: without it, process id 123 would also match a lock
    // that says 1234.
    QVERIFY(dir.read(OwnFiles::lockName())
                .startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
}

QTEST_MAIN(TestFaults)
#include "test_faults.moc"
