// SPDX-License-Identifier: MIT
#include "data/datafolderwatcher.h"
#include "data/ownfiles.h"
#include "data/records.h"
#include "listlines.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "pagefiles.h"
#include "tempworkdir.h"
#include "ui/listtable.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// The data folder lies in a file-sync service's folder, and the tests play the other machine:
// they write its files behind the program's back, as the service does, and answer the questions
// through the windows.
namespace {

// Shared by two different questions: which version to keep after a change, and whether to merge a
// conflict copy. The message text tells them apart.
const QString ChangedTitle = "Changed Outside Linkfold";
const QString ClearQuestion = "Are you sure you want to clear this page? If you do so, all the "
                              "URLs on this page will lost.";
// Time enough for a change to be seen, however busy the machine.
constexpr int SeenTimeoutMs = 5000;

QByteArray url(const QString &description) {
    return UrlRecord{description, "http://" + description + ".example/", {}, "NONE", "NONE"}
        .toBytes();
}

// Records simply follow one another with nothing between them, so the order of the list is the
// order in the file.
QByteArray urls(const QStringList &descriptions) {
    QByteArray bytes;
    for (const QString &description : descriptions)
        bytes += url(description);
    return bytes;
}

// The password is derived from the login, so "cleo" has "secret-cleo", and a test can tell from an
// offered password whose record it came from.
QByteArray password(const QString &login) {
    return PasswordRecord{login, "secret-" + login, "       NONE"}.toBytes();
}

QByteArray address(const QString &name) {
    return AddressRecord{name, name.toLower() + "@example.org", "         NONE"}.toBytes();
}

// The starting state the expected values below are worked out from: two pages, Work with three
// entries and Home with one, two passwords and one address. Adding a record here changes the
// expected result of many tests.
void writeFolder(const QString &folder) {
    const QDir dir(folder);
    // QString is written out in the pairs with a literal name because the elements of the braced
    // list must all have the same type.
    for (const auto &[name, bytes] :
         {std::pair{QString("pageno.lf"), nameBytes({"Work", "Home"})},
          std::pair{pageFile(1), urls({"alpha", "bravo", "charlie"})},
          std::pair{pageFile(2), urls({"xray"})},
          std::pair{QString("passwords.lf"), password("ann") + password("bob")},
          std::pair{QString("email.lf"), address("Ann")}}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
}

// Gives the word "missing" for a file that cannot be opened, so that a lost file is not mistaken
// for an empty one in a comparison.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// As a sync service brings a file: written beside, then renamed over the old one.
void bring(const QString &folder, const QString &name, const QByteArray &bytes) {
    // The temporary file lies in the data folder itself, which keeps the rename within one file
    // system. It also means that the watched folder briefly holds a file with a foreign name,
    // which the program must pass over.
    const QString temporary = QDir(folder).filePath(".syncthing." + name + ".tmp");
    QFile file(temporary);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closing flushes the buffered bytes, so that the file is complete before it takes its final
    // name.
    file.close();
    // std::rename replaces an existing target in one step on Linux, whereas QFile::rename refuses
    // when the target exists.
    QVERIFY(std::rename(QFile::encodeName(temporary).constData(),
                        QFile::encodeName(QDir(folder).filePath(name)).constData()) == 0);
}

// Reads column 0 of every row in the order shown. The text is trimmed so that padding in a cell
// does not matter in comparisons with plain names.
QStringList descriptions(Form1 &form) {
    QStringList texts;
    for (int row = 0; row < form.table().rowCount(); ++row)
        texts.append(form.table().text(row, 0).trimmed());
    return texts;
}

// Sends a real mouse click to the viewport, so the selection is made the way a user makes it.
void clickRow(Form1 &form, int row) {
    auto *list = control<QListView>(&form, "List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, lineRect(list, row).center());
}

void press(QWidget *window, const char *button) {
    QPushButton *b = control<QPushButton>(window, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Adds an entry through the Add URL dialog, leaving it unsaved.
void addUrl(Form1 &form, const QString &description) {
    // The steps are queued and started first, because pressing Command5 opens a modal dialog and
    // comes back only when that is closed. Command1 takes the entry over and Command2 then closes
    // the dialog.
    ModalDriver driver;
    driver
        .window("Form2",
                [description](QWidget *w) {
                    QTest::keyClicks(control<QLineEdit>(w, "Text1"), description);
                    QTest::keyClicks(control<QLineEdit>(w, "Text2"),
                                     "http://" + description + ".example/");
                    press(w, "Command1");
                    press(w, "Command2");
                })
        .start();
    press(&form, "Command5");
    // Fails when a queued step never took place, with the driver's own account of what went wrong.
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
}

// Expects exactly the one confirmation. A test that reckons with a question before the save queues
// its own steps instead of calling this.
void save(Form1 &form) {
    ModalDriver driver;
    driver.message("Update Database", "The database has been updated.").start();
    control<QAction>(&form, "update")->trigger();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
}

// The file is named in the message by its plain name, without the folder.
QString changedText(const QString &file) {
    return QString("\u201C%1\u201D was changed outside Linkfold. Keep both (your changes are added "
                   "to the new version), keep only yours, or take only the new version?")
        .arg(file);
}

// The second argument is the program's wording for the target, such as "page 1" or "the password
// book", and not a file name.
QString mergeText(const QString &copy, const QString &into) {
    return QString("Merge the entries of \u201C%1\u201D into %2?").arg(copy, into);
}

// Answers the three-way question by clicking the button of that name.
std::function<void(QMessageBox *)> clicking(const QString &button) {
    // The expected text names the file of page 1, so this helper fits only questions about that
    // page; the test with an open book looks for its button itself.
    return [button](QMessageBox *box) {
        QCOMPARE(box->text(), changedText(pageFile(1)));
        QPushButton *chosen = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == button)
                chosen = qobject_cast<QPushButton *>(b);
        }
        // Stops here when no button has that text, before a null pointer reaches mouseClick.
        QVERIFY(chosen);
        QTest::mouseClick(chosen, Qt::LeftButton);
    };
}

void closeForm(Form1 &form) {
    ModalDriver driver;
    // The exit question comes on every close, saved or not, so it has to be answered each time.
    // Tests read the files again after this to see that closing wrote nothing unexpected.
    driver.message("Exit Linkfold", "Are you sure you want to exit Linkfold?", QMessageBox::Yes)
        .start();
    form.close();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
}

// Lists hidden files too, so that a leftover of any name in the folder is noticed. The list is
// empty when nothing has been moved and the folder does not exist.
QStringList mergedCopies(const QString &folder) {
    return QDir(QDir(folder).filePath(OwnFiles::mergedFolderName()))
        .entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A data folder made the working directory, with a Linkfold shown on it.
struct RunningFolder {
    // Must be declared before the form: members are built in this order, so the folder exists when
    // the form opens it, and are destroyed in reverse, so the form is gone before the folder is
    // removed.
    TempWorkDir dir;
    // The comma expression fills the folder first and then yields its path, so the files are there
    // when the constructor of Form1 reads them.
    Form1 form{(writeFolder(dir.path()), dir.path())};

    RunningFolder() {
        form.show();
        // Waits for the window to be active, so that no test brings a file or sends a key before
        // the program is ready for it.
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
};

} // namespace

// Each test follows one pattern: fill a folder, show Form1 on it, queue the expected windows in a
// ModalDriver, change files with bring or TempWorkDir::write, then compare the rows shown with the
// bytes on disk. A driver has to be started before the action that opens its first window. Where
// something must not happen, the test waits a while and checks that no modal window is up. Most
// end with closeForm and one more look at the files, since closing could still write over what the
// sync brought.
class TestSync : public QObject {
    Q_OBJECT

private slots:
    void aPageBroughtWithNothingUnsavedIsShown();
    void unsavedChangesAskWhichToKeep_data();
    void unsavedChangesAskWhichToKeep();
    void aSaveNeverOverwritesAnOutsideChangeUnasked();
    void aChangeWaitsWhileADialogIsOpen();
    void undoNeverActsOnAPageChangedOutside();
    void newPageNamesAreShown();
    void conflictCopiesAreMergedAndMovedAside_data();
    void conflictCopiesAreMergedAndMovedAside();
    void aDeclinedCopyStays();
    void aBookOpenWhenItsFileChanges();
    void theAssociationsFollowTheBooksBrought();
    void aLockOfAnotherHostAsks_data();
    void aLockOfAnotherHostAsks();
    void anotherHostsRecoveryCopyIsLeftAlone();
    void twoMachinesEndWithEveryEntryOfBoth();
};

void TestSync::aPageBroughtWithNothingUnsavedIsShown() {
    RunningFolder running;
    // Selects "bravo", which keeps place 1 in the new version although the entries around it
    // change.
    clickRow(running.form, 1);
    // Nothing is unsaved, so no driver is set up here: the page must be replaced without a
    // question.
    bring(running.dir.path(), pageFile(1), urls({"zulu", "bravo", "alpha", "new"}));
    QTRY_COMPARE_WITH_TIMEOUT(descriptions(running.form),
                              QStringList({"zulu", "bravo", "alpha", "new"}), SeenTimeoutMs);
    // The entry selected stays selected where it went.
    QCOMPARE(running.form.table().selectedRow(), 1);
    // And the next replacement is seen too, the watch following the new file.
    bring(running.dir.path(), pageFile(1), urls({"only"}));
    QTRY_COMPARE_WITH_TIMEOUT(descriptions(running.form), QStringList({"only"}), SeenTimeoutMs);
    // The entry selected before is not in the new version, so the selection is dropped and does
    // not pass to whichever row took its place.
    QCOMPARE(running.form.table().selectedRow(), -1);
    closeForm(running.form);
    // Closing must leave the version brought last on disk and not write an older one back.
    QCOMPARE(running.dir.read(pageFile(1)), urls({"only"}));
}

void TestSync::unsavedChangesAskWhichToKeep_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("kept");
    // The version on disk comes first with "delta", and "mine", which it lacks, is added at the
    // end. Entries found in both versions are not doubled.
    QTest::newRow("Keep Both") << "Keep Both"
                               << QStringList{"alpha", "bravo", "charlie", "delta", "mine"};
    // The page as it stood in this program: "delta" from outside is given up.
    QTest::newRow("Keep Mine") << "Keep Mine" << QStringList{"alpha", "bravo", "charlie", "mine"};
    // The unsaved "mine" is given up, and the page equals the file that was brought.
    QTest::newRow("Take New") << "Take New" << QStringList{"alpha", "bravo", "charlie", "delta"};
}

// The answer is saved at once, so that the other machine gets it.
void TestSync::unsavedChangesAskWhichToKeep() {
    QFETCH(QString, button);
    QFETCH(QStringList, kept);
    RunningFolder running;
    addUrl(running.form, "mine");
    // Waits until the recovery copy has been written. Otherwise its absence later on would prove
    // nothing, as it might never have existed.
    QTRY_VERIFY_WITH_TIMEOUT(running.dir.exists(OwnFiles::recoveryName(pageFile(1))),
                             SeenTimeoutMs);

    ModalDriver driver;
    // Started before the file is brought, because the question opens on its own once the change is
    // seen, without any command from the test.
    driver.readMessage(ChangedTitle, clicking(button)).start();
    bring(running.dir.path(), pageFile(1), urls({"alpha", "bravo", "charlie", "delta"}));
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Window and file are both checked straight after the answer, with no save in between, as the
    // answer itself has to write the result.
    QCOMPARE(descriptions(running.form), kept);
    QCOMPARE(running.dir.read(pageFile(1)), urls(kept));
    // The changes given up or saved leave no recovery copy for the next start to offer.
    QTRY_VERIFY_WITH_TIMEOUT(!running.dir.exists(OwnFiles::recoveryName(pageFile(1))),
                             SeenTimeoutMs);
    // Asked once: nothing more comes.
    QTest::qWait(1000);
    QVERIFY(!QApplication::activeModalWidget());
    closeForm(running.form);
    QCOMPARE(running.dir.read(pageFile(1)), urls(kept));
}

// A change that the watch has not told yet is found by the save's own check.
void TestSync::aSaveNeverOverwritesAnOutsideChangeUnasked() {
    RunningFolder running;
    addUrl(running.form, "mine");
    // No waiting between this and the save, so the save meets a file that differs from the one the
    // program loaded.
    bring(running.dir.path(), pageFile(1), urls({"theirs"}));
    ModalDriver driver;
    // The question has to come before the confirmation: the driver takes the steps in this order,
    // so a save that wrote first and asked later would fail.
    driver.readMessage(ChangedTitle, clicking("Keep Both"))
        .message("Update Database", "The database has been updated.")
        .start();
    control<QAction>(&running.form, "update")->trigger();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The new version holds only "theirs", so all four entries of this program's page are added
    // behind it, in their own order. That includes the three from the original file, which the
    // outside change had dropped.
    QCOMPARE(running.dir.read(pageFile(1)), urls({"theirs", "alpha", "bravo", "charlie", "mine"}));
    closeForm(running.form);
}

// The steps Undo would take back on a page name rows by their places; once another machine has
// changed the page, those places name other rows, so the steps go.
void TestSync::undoNeverActsOnAPageChangedOutside() {
    RunningFolder running;
    // A new entry goes to the end of the page, so sorting has something to move: alpha, bravo,
    // charlie, aaa becomes aaa, alpha, bravo, charlie.
    addUrl(running.form, "aaa");
    control<QAction>(&running.form, "sortbydescription")->trigger();
    press(&running.form, "Command10");
    // The sorted page must already be on disk here. With nothing unsaved, the outside version is
    // taken over without a question.
    QCOMPARE(running.dir.read(pageFile(1)), urls({"aaa", "alpha", "bravo", "charlie"}));
    // Five entries against the four before, none of them shared, so a step applied by its old row
    // numbers would visibly damage the page.
    const QByteArray theirs = urls({"one", "two", "three", "four", "five"});
    bring(running.dir.path(), pageFile(1), theirs);
    // Twice the settling time, so that the program has taken the change in before the keys are
    // pressed.
    QTest::qWait(2 * DataFolderWatcher::SettleMs);
    // Pressed twice, once for the sort and once for the added entry; neither may have any effect
    // now.
    QTest::keyClick(&running.form, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&running.form, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!control<QAction>(&running.form, "undo")->isEnabled());
    closeForm(running.form);
    // Closing with these bytes still in place shows that neither key press altered the page.
    QCOMPARE(running.dir.read(pageFile(1)), theirs);
}

void TestSync::aChangeWaitsWhileADialogIsOpen() {
    RunningFolder running;
    // Started in the first handler and read by the until condition, so both capture it by
    // reference; it has to outlive the driver's steps.
    QElapsedTimer open;
    ModalDriver driver;
    driver
        .window("Form2",
                [&](QWidget *) {
                    // The file changes while Form2 is open, and the dialog is left alone until
                    // more than a second has passed.
                    bring(running.dir.path(), pageFile(1), urls({"theirs"}));
                    open.start();
                })
        .until("the change has had time to be seen", [&] { return open.elapsed() > 1000; })
        .window(
            "Form2",
            [&](QWidget *w) {
                // The list behind the dialog must still show the old entries, although the change
                // has long been on disk.
                QCOMPARE(descriptions(running.form), QStringList({"alpha", "bravo", "charlie"}));
                press(w, "Command2");
            })
        .start();
    press(&running.form, "Command5");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Only after the dialog has been closed may the page change, and then by itself, without
    // another event in the folder.
    QTRY_COMPARE_WITH_TIMEOUT(descriptions(running.form), QStringList({"theirs"}), SeenTimeoutMs);
    closeForm(running.form);
}

// Undo's steps count on the pages as this program left them, so new names take them away.
void TestSync::newPageNamesAreShown() {
    RunningFolder running;
    ModalDriver driver;
    driver.message("Clear Page", ClearQuestion, QMessageBox::Yes).start();
    control<QAction>(&running.form, "clearpage")->trigger();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Checked first, so that the same command being disabled further down can only be the work of
    // the names brought in.
    QVERIFY(control<QAction>(&running.form, "undo")->isEnabled());
    bring(running.dir.path(), "pageno.lf", nameBytes({"Office", "Home", "Travel"}));
    // The count goes from two to three, which serves as the sign that the new names have been
    // read; the checks after it depend on this wait.
    QTRY_COMPARE_WITH_TIMEOUT(running.form.state().PageCount, 3, SeenTimeoutMs);
    QVERIFY(!control<QAction>(&running.form, "undo")->isEnabled());
    // The caption shows the new name of page 1, which was "Work" until then.
    QCOMPARE(control<QPushButton>(&running.form, "Command9")->text(), "Page 1 - Office");
    closeForm(running.form);
    QCOMPARE(running.dir.read("pageno.lf"), nameBytes({"Office", "Home", "Travel"}));
}

// Each row holds the copy's file name, its content, the program's wording for the target, the
// target file and the bytes expected there. The names follow different services' patterns, and the
// program has to work out the target from the name alone.
void TestSync::conflictCopiesAreMergedAndMovedAside_data() {
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("into");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("merged");
    // "bravo" is on the page already and is skipped; only "echo" is added, at the end.
    QTest::newRow("Syncthing, the page on screen")
        << "urls 1.sync-conflict-20261225-101500-ABCDEFG.lf" << urls({"bravo", "echo"}) << "page 1"
        << pageFile(1) << urls({"alpha", "bravo", "charlie", "echo"});
    // Page 2 is not the one on screen, so the merge has to reach the file of a page that is not
    // shown. "yankee" lands behind "xray" although the copy has them the other way round.
    QTest::newRow("Nextcloud, another page")
        << "urls 2 (conflicted copy 2026-12-25 101500).lf" << urls({"yankee", "xray"}) << "page 2"
        << pageFile(2) << urls({"xray", "yankee"});
    // "bob" is in both and stays single, so the book ends with ann, bob and cleo.
    QTest::newRow("Dropbox, the password book")
        << "passwords (Someone's conflicted copy 2026-12-25).lf"
        << password("bob") + password("cleo") << "the password book"
        << "passwords.lf" << password("ann") + password("bob") + password("cleo");
    // Here the marker stands after the extension, so the file does not end in .lf and must still
    // be recognised.
    QTest::newRow("a .conflict copy of the address book")
        << "email.lf.conflict" << address("Ben") << "the e-mail address book"
        << "email.lf" << address("Ann") + address("Ben");
    // Names are matched by place, not by content: the copy's first two differ from Work and Home
    // and are ignored, and only the third, for which there is no page yet, is added.
    QTest::newRow("the page names: the pages only the copy names")
        << "pageno.sync-conflict-20261225-101500-ABCDEFG.lf"
        << nameBytes({"Other", "Names", "Added"})
        << "the page names (the pages only it names are added)"
        << "pageno.lf" << nameBytes({"Work", "Home", "Added"});
}

void TestSync::conflictCopiesAreMergedAndMovedAside() {
    QFETCH(QString, copy);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, into);
    QFETCH(QString, file);
    QFETCH(QByteArray, merged);
    // One folder serves both rounds. In the second the target already holds the merged entries, so
    // merging the same copy again must add nothing.
    TempWorkDir dir;
    writeFolder(dir.path());
    // One found at start, one while the program runs.
    for (const bool atStart : {true, false}) {
        // In the first round the copy is there before the form is built; in the second it appears
        // once the window is active, and the watch has to find it.
        if (atStart)
            dir.write(copy, bytes);
        Form1 form;
        ModalDriver driver;
        // Started before show, as the question about a copy found at start can come as soon as the
        // window appears.
        driver.message(ChangedTitle, mergeText(copy, into), QMessageBox::Yes).start();
        form.show();
        if (!atStart) {
            QVERIFY(QTest::qWaitForWindowActive(&form));
            dir.write(copy, bytes);
        }
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
        QCOMPARE(dir.read(file), merged);
        // The copy has to leave the data folder, or it would be found and asked about again at the
        // next start.
        QVERIFY(!dir.exists(copy));
        // Only page 1 is on screen, so only its row can be checked in the window as well as on
        // disk.
        if (file == pageFile(1))
            QCOMPARE(descriptions(form), QStringList({"alpha", "bravo", "charlie", "echo"}));
        closeForm(form);
        QCOMPARE(dir.read(file), merged);
    }
    // The second copy of the same name is kept beside the first.
    QStringList expected{copy,
                         QFileInfo(copy).completeBaseName() + " (2)." + QFileInfo(copy).suffix()};
    // Both lists are sorted the same way before they are compared, because the order of a
    // directory listing need not match that of QStringList.
    expected.sort();
    QStringList found = mergedCopies(dir.path());
    found.sort();
    QCOMPARE(found, expected);
    // The copy is moved as it was, with its own bytes and not the merged ones. For
    // email.lf.conflict the second one is called "email.lf (2).conflict", the number going before
    // the last suffix.
    QCOMPARE(dir.read(OwnFiles::mergedFolderName() + "/" + copy), bytes);
}

void TestSync::aDeclinedCopyStays() {
    TempWorkDir dir;
    writeFolder(dir.path());
    const QString copy = "urls 1 (conflicted copy 2026-12-25 101500).lf";
    // Lies in the folder before the form is built, so the question belongs to the start.
    dir.write(copy, urls({"echo"}));
    Form1 form;
    ModalDriver driver;
    driver.message(ChangedTitle, mergeText(copy, "page 1"), QMessageBox::No).start();
    form.show();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Not asked again in this run, however the folder changes.
    bring(dir.path(), pageFile(2), urls({"xray", "zulu"}));
    QTest::qWait(1000);
    QVERIFY(!QApplication::activeModalWidget());
    closeForm(form);
    // Refusing leaves both files as they were: the copy stays in place under its name, and page 1
    // has not gained "echo".
    QCOMPARE(dir.read(copy), urls({"echo"}));
    QCOMPARE(dir.read(pageFile(1)), urls({"alpha", "bravo", "charlie"}));
}

// The book open is the window in front: it shows the new version when it holds nothing unsaved,
// and asks when it does.
void TestSync::aBookOpenWhenItsFileChanges() {
    RunningFolder running;
    ModalDriver driver;
    driver
        .window("Form6",
                [&](QWidget *) {
                    // Nothing has been changed in the book yet, so the new version must appear
                    // without a question.
                    bring(running.dir.path(), "passwords.lf", password("ann") + password("dora"));
                })
        .until("the new version is shown",
               [&] {
                   // The open book is the active modal window at this point, and its list is read
                   // directly. The row count alone would not do, as the book has two rows before
                   // and after; only the second row changes, from "bob" to "dora".
                   auto *book = QApplication::activeModalWidget();
                   return lineCount(control<QListView>(book, "List1")) == 2 &&
                          lineText(control<QListView>(book, "List1"), 1).trimmed() == "dora";
               })
        .window("Form6",
                [&](QWidget *w) {
                    // An unsaved change: the first row deleted.
                    auto *list = control<QListView>(w, "List1");
                    // Selects "ann", and Command4 then asks before deleting it. After the Yes the
                    // book holds "dora" alone, and that is unsaved.
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                      lineRect(list, 0).center());
                    press(w, "Command4");
                })
        .message("Delete Password", {}, QMessageBox::Yes)
        .window("Form6",
                [&](QWidget *) {
                    // Brought while the deletion is unsaved, so this time the program has to ask.
                    // The file has "ann" again and "eve" in place of "dora".
                    bring(running.dir.path(), "passwords.lf", password("ann") + password("eve"));
                })
        .readMessage(ChangedTitle,
                     [](QMessageBox *box) {
                         // The question names the book's file, which is why the helper for page 1
                         // is not used here.
                         QCOMPARE(box->text(), changedText("passwords.lf"));
                         for (QAbstractButton *b : box->buttons()) {
                             if (b->text() == "Keep Both")
                                 QTest::mouseClick(b, Qt::LeftButton);
                         }
                     })
        .window("Form6", [&](QWidget *w) { press(w, "Command7"); })
        .start();
    press(&running.form, "Command1");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The new version, with the entry the window had that it lacks.
    QCOMPARE(running.dir.read("passwords.lf"),
             password("ann") + password("eve") + password("dora"));
    closeForm(running.form);
}

// The Add URL dialog offers the passwords and names of the books as the sync brought them.
void TestSync::theAssociationsFollowTheBooksBrought() {
    RunningFolder running;
    // Replaces both earlier passwords, so "secret-ann" disappearing from the choices shows that
    // the list was rebuilt and not just extended.
    bring(running.dir.path(), "passwords.lf", password("cleo"));
    bring(running.dir.path(), "email.lf", address("Ann") + address("Dan"));
    // Two choices, Ann and Dan, mean that the address book has been read again. The passwords were
    // brought before it.
    QTRY_COMPARE_WITH_TIMEOUT(running.form.state().EmailChoiceCount, 2, SeenTimeoutMs);
    QStringList offered;
    ModalDriver driver;
    driver
        .window("Form2",
                [&](QWidget *w) {
                    // Collects the choices of both boxes into one list; passwords and names cannot
                    // be confused, as each password starts with "secret-".
                    for (const char *name : {"Combo1", "Combo2"}) {
                        auto *combo = control<QComboBox>(w, name);
                        for (int i = 0; i < combo->count(); ++i)
                            offered.append(combo->itemText(i).trimmed());
                    }
                    press(w, "Command2");
                })
        .start();
    press(&running.form, "Command5");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The old password must be gone as well as the new one present. On failure the whole list is
    // printed.
    QVERIFY2(offered.contains("secret-cleo") && !offered.contains("secret-ann") &&
                 offered.contains("Dan"),
             qPrintable(offered.join(", ")));
    closeForm(running.form);
}

void TestSync::aLockOfAnotherHostAsks_data() {
    QTest::addColumn<bool>("openHere");
    QTest::newRow("opened here too") << true;
    QTest::newRow("not opened") << false;
}

void TestSync::aLockOfAnotherHostAsks() {
    QFETCH(bool, openHere);
    TempWorkDir dir;
    writeFolder(dir.path());
    // As QLockFile writes it: the process, the program and the host.
    const QByteArray lock = "4242\nlinkfold\nlaptop-elsewhere\n";
    dir.write(OwnFiles::lockName(), lock);
    // An hour back, so that the time in the question can come only from the lock file and not from
    // the moment of asking.
    const QDateTime since = QDateTime::currentDateTime().addSecs(-3600);
    {
        // The time can be set only on an open file, and the block closes it again before the
        // program looks at the lock.
        QFile file(dir.filePath(OwnFiles::lockName()));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(since, QFileDevice::FileModificationTime));
    }
    // The time is read back from the file and not taken from the variable, so any rounding by the
    // file system is the same on both sides.
    const QString text =
        QString("This folder is open in Linkfold on laptop-elsewhere (since %1). Open it here too? "
                "Changes made at the same time on both are merged as above.")
            .arg(QLocale().toString(QFileInfo(dir.filePath(OwnFiles::lockName())).lastModified(),
                                    QLocale::ShortFormat));
    // Started before the form is built, because the question is asked inside the constructor;
    // finish is checked directly after it.
    ModalDriver driver;
    driver.message("Open Folder Here Too", text, openHere ? QMessageBox::Yes : QMessageBox::No)
        .start();
    Form1 form;
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Answering No leaves the object in place but marks the folder as in use, and no entries are
    // loaded.
    QCOMPARE(form.folderInUse(), !openHere);
    if (openHere) {
        form.show();
        QCOMPARE(descriptions(form), QStringList({"alpha", "bravo", "charlie"}));
        // Having agreed, the user can work and save as usual, even though the foreign lock is
        // still there.
        addUrl(form, "mine");
        closeForm(form);
        QCOMPARE(dir.read(pageFile(1)), urls({"alpha", "bravo", "charlie", "mine"}));
    } else {
        QCOMPARE(descriptions(form), QStringList());
        // The user has answered: no message follows.
        form.reportFolderInUse();
    }
    // The other machine's lock is never touched.
    QCOMPARE(dir.read(OwnFiles::lockName()), lock);
}

void TestSync::anotherHostsRecoveryCopyIsLeftAlone() {
    TempWorkDir dir;
    writeFolder(dir.path());
    // The second argument puts another host's name into the file name; without it the name is the
    // one this machine uses.
    const QString copy = OwnFiles::recoveryName(pageFile(1), "laptop-elsewhere");
    dir.write(copy, urls({"unsaved elsewhere"}));
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Leaves time for an offer to restore the copy, which must not come, since the unsaved work
    // belongs to the other machine.
    QTest::qWait(500);
    QVERIFY(!QApplication::activeModalWidget());
    // An edit and a save make the program handle its own recovery copy for the same page, and the
    // foreign one must survive that.
    addUrl(form, "mine");
    save(form);
    closeForm(form);
    QCOMPARE(dir.read(copy), urls({"unsaved elsewhere"}));
}

// Two machines, each with its Linkfold on its copy of the folder, edit the same page at once; the
// sync makes the later version the file on both and the other a conflict copy on both, as
// Syncthing does.
void TestSync::twoMachinesEndWithEveryEntryOfBoth() {
    // Two folders are open in one process, which has only one working directory, so each form is
    // given its path.
    QTemporaryDir laptop, desktop;
    writeFolder(laptop.path());
    writeFolder(desktop.path());
    Form1 onLaptop(laptop.path());
    Form1 onDesktop(desktop.path());
    onLaptop.show();
    onDesktop.show();
    // Each side saves before any file is exchanged, so neither has unsaved changes and the only
    // question to expect is the one about merging.
    addUrl(onLaptop, "from laptop");
    save(onLaptop);
    addUrl(onDesktop, "from desktop");
    save(onDesktop);

    const QString copy = "urls 1.sync-conflict-20261225-101500-DESKTOP.lf";
    // Both versions are read now, because bringing the laptop's page to the desktop overwrites the
    // desktop's own file.
    const QByteArray laptopPage = readFile(QDir(laptop.path()).filePath(pageFile(1)));
    const QByteArray desktopPage = readFile(QDir(desktop.path()).filePath(pageFile(1)));
    ModalDriver driver;
    // One question for each window. Both have the same text, so it does not matter which program
    // asks first.
    driver.message(ChangedTitle, mergeText(copy, "page 1"), QMessageBox::Yes)
        .message(ChangedTitle, mergeText(copy, "page 1"), QMessageBox::Yes)
        .start();
    // The desktop receives the laptop's page, and its own version only as the conflict copy. The
    // laptop already has the winning page and needs just the copy.
    bring(desktop.path(), pageFile(1), laptopPage);
    bring(desktop.path(), copy, desktopPage);
    bring(laptop.path(), copy, desktopPage);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // Both merges start from the laptop's page and add the one entry it lacks, so the order is the
    // same on both sides.
    const QByteArray both = urls({"alpha", "bravo", "charlie", "from laptop", "from desktop"});
    for (const QString &folder : {laptop.path(), desktop.path()}) {
        QCOMPARE(readFile(QDir(folder).filePath(pageFile(1))), both);
        // Each folder has moved its copy aside exactly once, with no numbered second one.
        QCOMPARE(mergedCopies(folder), QStringList{copy});
    }
    QCOMPARE(descriptions(onLaptop), descriptions(onDesktop));
    // The next sync finds both files alike: nothing more is asked.
    bring(desktop.path(), pageFile(1), readFile(QDir(laptop.path()).filePath(pageFile(1))));
    // Time for a question to appear. The file brought was replaced but has the same bytes as the
    // desktop's own, which must not count as a change.
    QTest::qWait(1000);
    QVERIFY(!QApplication::activeModalWidget());
    closeForm(onLaptop);
    closeForm(onDesktop);
}

QTEST_MAIN(TestSync)
#include "test_sync.moc"
