// SPDX-License-Identifier: MIT
#include "data/ownfiles.h"
#include "data/records.h"
#include "faultinjection.h"
#include "listlines.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "pagefiles.h"
#include "tempworkdir.h"
#include "ui/listtable.h"
#include "ui/recoverykeeper.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

// The unsaved changes of the page on screen and of an open book are kept in a recovery file
// a second after they are made, until they are saved or given up; a start after a crash offers
// them back.
namespace {

// Name of the recovery file for the first page's data file. The form starts on that page, so its
// edits end up here.
const QString PageCopy = OwnFiles::recoveryName("urls 1.lf");
const QString RestoreTitle = "Restore Unsaved Changes";
// Time enough for the copy of a change to be written, however busy the machine.
constexpr int CopyTimeoutMs = 5000;

QByteArray url(const QString &description, const QString &comment = QString()) {
    return UrlRecord{description, "http://" + description + ".example/", comment, "NONE", "NONE"}
        .toBytes();
}

// The rows are out of alphabetical order, so sorting by description changes the bytes. Row 1,
// alpha, is the one deleteSecondRow takes out, which leaves bravo and charlie.
const QByteArray PageOne = url("bravo", "a note") + url("alpha") + url("charlie");
const QByteArray PageTwo = url("xray");
// Two records, so that one is left to check after the first is deleted. The address book below is
// built the same way.
const QByteArray Passwords = PasswordRecord{"ann", "first", "       NONE"}.toBytes() +
                             PasswordRecord{"bob", "second", "       NONE"}.toBytes();
const QByteArray Addresses = AddressRecord{"Ann", "ann@example.org", "         NONE"}.toBytes() +
                             AddressRecord{"Bob", "bob@example.org", "         NONE"}.toBytes();

// Sets up two named pages and both books. There is no third page, and the case of a copy whose
// page is gone relies on that.
void writeFolder(const TempWorkDir &dir) {
    dir.write("pageno.lf", nameBytes({"Work", "Home"}));
    dir.write(pageFile(1), PageOne);
    dir.write(pageFile(2), PageTwo);
    dir.write("passwords.lf", Passwords);
    dir.write("email.lf", Addresses);
}

// A copy as a crash leaves it: written after its data file was last saved, or before.
void leaveCopy(const TempWorkDir &dir, const QString &dataFile, const QByteArray &bytes,
               int secondsAfterTheSave) {
    const QString name = OwnFiles::recoveryName(dataFile);
    dir.write(name, bytes);
    // The save is placed a minute back so that both times lie in the past: an offset of 10 dates
    // the copy 50 seconds ago, and -10 dates it 70 seconds ago, before the save.
    const QDateTime saved = QDateTime::currentDateTime().addSecs(-60);
    for (const auto &[file, when] :
         {std::pair{dataFile, saved}, std::pair{name, saved.addSecs(secondsAfterTheSave)}}) {
        QFile f(dir.filePath(file));
        // The data file of page 3 does not exist. Opening it for ReadWrite would create it and
        // undo the case of the missing page, so it is skipped.
        if (!f.exists())
            continue;
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The time is set after the bytes are written, since a later write would move it to the
        // present. setFileTime also needs the file to be open.
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
}

// Finds a list by its number: 1 gives "List1". The main form and both book windows have a list of
// that name, so the helpers below work on all of them.
QListView *list(QWidget *window, int n) {
    return control<QListView>(window, QString("List%1").arg(n));
}

// Selects a row, counted from 0, by clicking the middle of its rectangle. The click goes to the
// viewport because that is the widget of a list view that receives mouse events.
void clickRow(QWidget *window, int row) {
    QListView *l = list(window, 1);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, lineRect(l, row).center());
}

// Does not return while a modal dialog opened by the click is still up, so a driver that has to
// answer the dialog must be started first.
void press(QWidget *window, const char *button) {
    control<QPushButton>(window, button)->click();
}

// Triggers a menu action by its object name. As with press, a driver for any dialog it opens must
// already be running.
void trigger(Form1 &form, const char *menuItem) {
    control<QAction>(&form, menuItem)->trigger();
}

// Reads the first column of the table on screen from top to bottom. The texts are trimmed, so
// padding plays no part in comparisons.
QStringList descriptions(Form1 &form) {
    QStringList texts;
    for (int row = 0; row < form.table().rowCount(); ++row)
        texts.append(form.table().text(row, 0).trimmed());
    return texts;
}

// An edit of the page, as a person makes it: its steps for the dialogs it opens, then the action
// that opens the first.
using Edit = std::function<void(Form1 &, ModalDriver &)>;

// Deletes row 1 and answers Yes to the question. With PageOne on screen, alpha goes and bravo and
// charlie stay.
void deleteSecondRow(Form1 &form, ModalDriver &driver) {
    driver.message("Delete URL", "Are you sure you want to delete this URL?", QMessageBox::Yes)
        .start();
    clickRow(&form, 1);
    press(&form, "Command6");
}

// Adds a record through the dialog. The table gets it as the last row, so on PageOne it becomes
// row 3.
void addUrl(Form1 &form, ModalDriver &driver, const QString &description) {
    driver
        .window("Form2",
                [description](QWidget *w) {
                    // The description is captured by value because the step is kept in the
                    // caller's driver, which outlives this call and its reference parameter.
                    QTest::keyClicks(control<QLineEdit>(w, "Text1"), description);
                    QTest::keyClicks(control<QLineEdit>(w, "Text2"), "http://added.example/");
                    press(w, "Command1");
                    press(w, "Command2");
                })
        .start();
    press(&form, "Command5");
}

} // namespace

// Lets an Edit be stored in a test data column and fetched again. The macro has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Edit)

class TestRecovery : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the tests as private slots. It runs a function ending in _data first, then the
    // test of the same name once for each row it added.
    void anEditIsKeptASecondLater_data();
    void anEditIsKeptASecondLater();
    void theCopyGoesWhenThePageIsSavedOrGivenUp_data();
    void theCopyGoesWhenThePageIsSavedOrGivenUp();
    void theCopyGoesWhenThePageIsAsItsFileAgain();
    void startUpOffersTheChangesACrashLeft_data();
    void startUpOffersTheChangesACrashLeft();
    void aBookKeepsItsChangesUntilItCloses_data();
    void aBookKeepsItsChangesUntilItCloses();
    void startUpOffersABooksChanges_data();
    void startUpOffersABooksChanges();
};

void TestRecovery::anEditIsKeptASecondLater_data() {
    // The column name must equal the variable name in QFETCH, and the types must match too; a
    // mismatch shows up when the test runs, not when it is compiled.
    QTest::addColumn<Edit>("edit");
    QTest::newRow("Delete URL") << Edit(deleteSecondRow);
    QTest::newRow("Add URL") << Edit(
        [](Form1 &form, ModalDriver &driver) { addUrl(form, driver, "delta"); });
    QTest::newRow("Insert Comment") << Edit([](Form1 &form, ModalDriver &driver) {
        driver
            .window("Form4",
                    [](QWidget *w) {
                        QTest::keyClicks(control<QPlainTextEdit>(w, "Text1"), " and more");
                        press(w, "Command1");
                    })
            .start();
        // Row 0 is bravo, the one row that already has a comment, so this case changes a comment
        // instead of adding a first one.
        clickRow(&form, 0);
        press(&form, "Command7");
    });
    QTest::newRow("Sort By Description") << Edit([](Form1 &form, ModalDriver &driver) {
        // Sorting is expected to ask nothing, so the driver has no steps. It is still started
        // because the test calls finish on it for every row.
        driver.start();
        trigger(form, "sortbydescription");
    });
    QTest::newRow("Clear Page") << Edit([](Form1 &form, ModalDriver &driver) {
        driver
            .message("Clear Page",
                     "Are you sure you want to clear this page? If you do so, all the URLs on "
                     "this page will lost.",
                     QMessageBox::Yes)
            .start();
        trigger(form, "clearpage");
    });
}

// The copy holds what the next save writes, byte for byte, and the file stays as it was.
void TestRecovery::anEditIsKeptASecondLater() {
    QFETCH(Edit, edit);
    TempWorkDir dir;
    writeFolder(dir);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Started before the edit, so the measured time is at least as long as the time since the
    // change.
    QElapsedTimer sinceEdit;
    sinceEdit.start();
    ModalDriver driver;
    edit(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The copy must not exist straight after the edit. On a slow machine the delay may be nearly
    // over by now and the copy could rightly be there, so the check is made only within the first
    // half of the delay.
    if (sinceEdit.elapsed() < RecoveryKeeper::DelayMs / 2)
        QVERIFY(!dir.exists(PageCopy));
    // Keeps the event loop running while it waits, which a delayed write needs, and goes on as
    // soon as the file appears.
    QTRY_VERIFY_WITH_TIMEOUT(dir.exists(PageCopy), CopyTimeoutMs);
    // Read before the update, because a successful save removes the copy.
    const QByteArray copy = dir.read(PageCopy);
    QVERIFY(copy != PageOne);
    QCOMPARE(dir.read(pageFile(1)), PageOne);

    ModalDriver update;
    update.message("Update Database", "The database has been updated.").start();
    trigger(form, "update");
    QVERIFY2(update.finish(), qPrintable(update.failure()));
    QCOMPARE(dir.read(pageFile(1)), copy);
    QVERIFY(!dir.exists(PageCopy));
}

void TestRecovery::theCopyGoesWhenThePageIsSavedOrGivenUp_data() {
    QTest::addColumn<Edit>("leave");
    // What the first page's file must hold after the page is left. The ways that save it expect
    // PageOne without alpha.
    QTest::addColumn<QByteArray>("pageOneAfter");
    const QByteArray saved = url("bravo", "a note") + url("charlie");
    QTest::newRow("Update Database") << Edit([](Form1 &form, ModalDriver &driver) {
        driver.message("Update Database", "The database has been updated.").start();
        trigger(form, "update");
    }) << saved;
    QTest::newRow("NEXT") << Edit([](Form1 &form, ModalDriver &driver) {
        driver.start();
        press(&form, "Command10");
    }) << saved;
    QTest::newRow("Exit") << Edit([](Form1 &form, ModalDriver &driver) {
        driver.message("Exit Linkfold", "Are you sure you want to exit Linkfold?", QMessageBox::Yes)
            .start();
        trigger(form, "exit5");
    }) << saved;
    QTest::newRow("the close box") << Edit([](Form1 &form, ModalDriver &driver) {
        driver.message("Exit Linkfold", "Are you sure you want to exit Linkfold?", QMessageBox::Yes)
            .start();
        form.close();
    }) << saved;
    // After the first page is deleted, the second takes its place and its file name, so "urls
    // 1.lf" then holds xray.
    QTest::newRow("Delete Page") << Edit([](Form1 &form, ModalDriver &driver) {
        driver.message("Delete Page", QString(), QMessageBox::Yes).start();
        trigger(form, "deletepage");
    }) << PageTwo;
}

void TestRecovery::theCopyGoesWhenThePageIsSavedOrGivenUp() {
    QFETCH(Edit, leave);
    QFETCH(QByteArray, pageOneAfter);
    TempWorkDir dir;
    writeFolder(dir);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ModalDriver driver;
    deleteSecondRow(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The copy has to be on disk before the page is left; otherwise its absence afterwards would
    // prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(dir.exists(PageCopy), CopyTimeoutMs);

    ModalDriver leaving;
    leave(form, leaving);
    QVERIFY2(leaving.finish(), qPrintable(leaving.failure()));
    QVERIFY(!dir.exists(PageCopy));
    QCOMPARE(dir.read(pageFile(1)), pageOneAfter);
    // Nothing is written again afterwards.
    QTest::qWait(RecoveryKeeper::DelayMs + 200);
    // The wait was longer than the delay, so a write still pending would have happened by now.
    // QDir::Hidden is needed because names that start with a dot are otherwise left out. The lock
    // file is the one match allowed.
    QCOMPARE(QDir(dir.path()).entryList({".linkfold*"}, QDir::Files | QDir::Hidden),
             QStringList{OwnFiles::lockName()});
}

// Adds a record and deletes it again without saving. The page then equals its file, so there is
// nothing left to recover.
void TestRecovery::theCopyGoesWhenThePageIsAsItsFileAgain() {
    TempWorkDir dir;
    writeFolder(dir);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ModalDriver adding;
    addUrl(form, adding, "delta");
    QVERIFY2(adding.finish(), qPrintable(adding.failure()));
    QTRY_VERIFY_WITH_TIMEOUT(dir.exists(PageCopy), CopyTimeoutMs);

    ModalDriver deleting;
    deleting.message("Delete URL", "Are you sure you want to delete this URL?", QMessageBox::Yes)
        .start();
    // The three rows of the file are 0 to 2, so row 3 is the added one.
    clickRow(&form, 3);
    press(&form, "Command6");
    QVERIFY2(deleting.finish(), qPrintable(deleting.failure()));
    // Polled, since the copy need not be gone the moment the row is deleted.
    QTRY_VERIFY_WITH_TIMEOUT(!dir.exists(PageCopy), CopyTimeoutMs);
    QCOMPARE(dir.read(pageFile(1)), PageOne);
}

void TestRecovery::startUpOffersTheChangesACrashLeft_data() {
    QTest::addColumn<int>("page");
    // Positive when the copy is newer than the data file, negative when the file was saved after
    // the copy was written.
    QTest::addColumn<int>("secondsAfterTheSave");
    QTest::addColumn<QString>("question"); // empty: none is asked
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QStringList>("shown");
    const QString text = "Linkfold did not end normally. Restore the changes made to page "
                         "\u201C%1\u201D since it was last saved?";
    const QStringList fileRows{"bravo", "alpha", "charlie"};
    const QStringList copyRows{"kilo", "lima"};
    QTest::newRow("page 1, Yes") << 1 << 10 << text.arg("Work") << QMessageBox::Yes << copyRows;
    QTest::newRow("page 1, No") << 1 << 10 << text.arg("Work") << QMessageBox::No << fileRows;
    QTest::newRow("page 2, Yes") << 2 << 10 << text.arg("Home") << QMessageBox::Yes << copyRows;
    // With No, the start stays on the first page, so its rows are expected although the copy
    // belonged to the second.
    QTest::newRow("page 2, No") << 2 << 10 << text.arg("Home") << QMessageBox::No << fileRows;
    // The copy is 10 seconds older than the saved file, so it holds nothing newer: no question is
    // asked and the copy is removed.
    QTest::newRow("saved after it") << 1 << -10 << QString() << QMessageBox::NoButton << fileRows;
    QTest::newRow("of a page that is gone")
        << 3 << 10 << QString() << QMessageBox::NoButton << fileRows;
}

void TestRecovery::startUpOffersTheChangesACrashLeft() {
    QFETCH(int, page);
    QFETCH(int, secondsAfterTheSave);
    QFETCH(QString, question);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QStringList, shown);
    TempWorkDir dir;
    writeFolder(dir);
    // The second record has a comment, which shows later that restoring brings back more than the
    // descriptions in the table.
    const QByteArray copy = url("kilo") + url("lima", "kept");
    leaveCopy(dir, pageFile(page), copy, secondsAfterTheSave);
    const QString copyName = OwnFiles::recoveryName(pageFile(page));
    const QByteArray pageBefore = dir.read(pageFile(page));

    Form1 form;
    ModalDriver driver;
    if (!question.isEmpty())
        driver.message(RestoreTitle, question, answer);
    // Started before the form is shown, because the question belongs to the start-up. Without an
    // expected question the driver has no steps.
    driver.start();
    form.show();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Gives an unexpected question time to appear; the next check then finds it as the active
    // modal window.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    if (!question.isEmpty())
        QCOMPARE(driver.messages().constFirst().defaultButton, QMessageBox::Yes);

    // False for No and also when nothing was asked, so both kinds of row go through the same
    // checks.
    const bool restored = answer == QMessageBox::Yes;
    // Restoring also turns to the page the copy belongs to, for example from 1 to 2.
    QCOMPARE(form.state().CurrentPage, restored ? page : 1);
    QCOMPARE(descriptions(form), shown);
    // Restored changes are unsaved, as before the crash: the copy stays until they are saved.
    QCOMPARE(dir.read(pageFile(page)), pageBefore);
    QCOMPARE(dir.exists(copyName), restored);
    if (!restored)
        return;
    QCOMPARE(form.page().comment(1), QString("kept"));
    ModalDriver update;
    update.message("Update Database", "The database has been updated.").start();
    trigger(form, "update");
    QVERIFY2(update.finish(), qPrintable(update.failure()));
    QCOMPARE(dir.read(pageFile(page)), copy);
    QVERIFY(!dir.exists(copyName));
}

namespace {

// Names and texts by which the tests work one of the two books, so that the same test code runs
// for both. The pointers refer to string literals, which last as long as the program.
struct BookCase {
    // Button on the main form that opens the book.
    const char *button;
    const char *window;
    // Title of the message that asks whether to close the book when its changes could not be
    // saved.
    const char *title;
    const char *file;
    const char *deleteTitle;
    const char *deleteQuestion;
    // Button in the book window that saves the changes and closes it.
    const char *done;
    // The words that stand for the book in the restore question at start-up.
    const char *name;
};

const BookCase PasswordBook{"Command1",        "Form6",
                            "Passwords",       "passwords.lf",
                            "Delete Password", "Are you sure you want to delete this password?",
                            "Command7",        "the password book"};
const BookCase AddressBook{"Command2",
                           "Form9",
                           "Email Addresses",
                           "email.lf",
                           "Delete E-Mail Address",
                           "Are you sure you want to delete this E-Mail address?",
                           "Command5",
                           "the address book"};

// The first row of the book deleted, as the copy and the file after Done hold it.
QByteArray withoutFirstRow(const BookCase &book) {
    // The file name is wrapped in a QByteArray so that == compares the text; two plain char
    // pointers would be compared by address. Skipping one record's size leaves the record of bob
    // or Bob.
    return QByteArray(book.file) == "email.lf" ? Addresses.mid(AddressRecord::Size)
                                               : Passwords.mid(PasswordRecord::Size);
}

} // namespace

// The data rows hold pointers, not copies. Both books are namespace constants, so the pointers
// stay valid throughout the run.
Q_DECLARE_METATYPE(const BookCase *)

void TestRecovery::aBookKeepsItsChangesUntilItCloses_data() {
    QTest::addColumn<const BookCase *>("book");
    QTest::addColumn<bool>("saveFails");
    QTest::newRow("passwords, Done") << &PasswordBook << false;
    QTest::newRow("passwords, closed without saving") << &PasswordBook << true;
    QTest::newRow("addresses, Done") << &AddressBook << false;
    QTest::newRow("addresses, closed without saving") << &AddressBook << true;
}

void TestRecovery::aBookKeepsItsChangesUntilItCloses() {
    QFETCH(const BookCase *, book);
    QFETCH(bool, saveFails);
    TempWorkDir dir;
    writeFolder(dir);
    const QString copyName = OwnFiles::recoveryName(book->file);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Declared before the driver because a step writes to it by reference.
    QByteArray copy;
    ModalDriver driver;
    // The steps run while the press further down is still waiting for the modal book to close:
    // delete the first row, confirm, wait for the copy with the book open, then read the copy and
    // press Done.
    driver
        .window(book->window,
                [](QWidget *w) {
                    clickRow(w, 0);
                    press(w, "Command4");
                })
        .message(book->deleteTitle, book->deleteQuestion, QMessageBox::Yes)
        .until("the recovery file", [&] { return dir.exists(copyName); })
        .window(book->window, [&](QWidget *w) {
            copy = dir.read(copyName);
            // The fault is set once the copy is written, so the copy succeeds and the save started
            // by Done is what fails.
            if (saveFails)
                QVERIFY(injectFault(dir.filePath(book->file), Fault::Folder));
            press(w, book->done);
        });
    // A failed save brings two messages: a report answered with Ok, then the question whether to
    // lose the changes. Yes closes the book.
    if (saveFails)
        driver.anyMessage(QMessageBox::Ok)
            .message(book->title, "Your changes could not be saved. Close anyway and lose them?",
                     QMessageBox::Yes);
    driver.start();
    press(&form, book->button);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(copy, withoutFirstRow(*book));
    // The copy goes in both cases, whether the changes were saved or knowingly given up.
    QVERIFY(!dir.exists(copyName));
    if (saveFails)
        QVERIFY(removeFault(dir.filePath(book->file)));
    else
        QCOMPARE(dir.read(book->file), copy);
}

void TestRecovery::startUpOffersABooksChanges_data() {
    QTest::addColumn<const BookCase *>("book");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("passwords, Yes") << &PasswordBook << QMessageBox::Yes;
    QTest::newRow("passwords, No") << &PasswordBook << QMessageBox::No;
    QTest::newRow("addresses, Yes") << &AddressBook << QMessageBox::Yes;
    QTest::newRow("addresses, No") << &AddressBook << QMessageBox::No;
}

// Yes opens the book with the changes, which its closing saves.
void TestRecovery::startUpOffersABooksChanges() {
    QFETCH(const BookCase *, book);
    QFETCH(QMessageBox::StandardButton, answer);
    TempWorkDir dir;
    writeFolder(dir);
    const QByteArray before = dir.read(book->file);
    const QByteArray copy = withoutFirstRow(*book);
    // Dated 10 seconds after the data file was saved, so the start offers it.
    leaveCopy(dir, book->file, copy, 10);
    const QString copyName = OwnFiles::recoveryName(book->file);

    Form1 form;
    // Not a possible row count, so the comparison with 1 fails if the book's step did not run.
    int rowsShown = -1;
    ModalDriver driver;
    driver.message(RestoreTitle,
                   QString("Linkfold did not end normally. Restore the changes made to %1 since "
                           "it was last saved?")
                       .arg(book->name),
                   answer);
    // The book opens by itself only after Yes, so only then does the driver need a step to close
    // it.
    if (answer == QMessageBox::Yes)
        driver.window(book->window, [&](QWidget *w) {
            rowsShown = lineCount(list(w, 1));
            // Opening the book with the restored changes does not save them; the data file changes
            // when Done is pressed.
            QCOMPARE(dir.read(book->file), before);
            press(w, book->done);
        });
    driver.start();
    form.show();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // After Yes the save on closing removes the copy; after No the start drops it and the data
    // file keeps both records.
    QVERIFY(!dir.exists(copyName));
    if (answer == QMessageBox::Yes) {
        QCOMPARE(rowsShown, 1);
        QCOMPARE(dir.read(book->file), copy);
    } else {
        QCOMPARE(dir.read(book->file), before);
    }
}

// Supplies main with an application object and runs the slots. The moc output is included after it
// because the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(TestRecovery)
#include "test_recovery.moc"
