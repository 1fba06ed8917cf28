// SPDX-License-Identifier: MIT
#include "data/appstate.h"
#include "faultinjection.h"
#include "listlines.h"
#include "modaldriver.h"
#include "passwordfixture.h"
#include "passwords/form6.h"
#include "passwords/form8.h"
#include "passwords/passworddialogs.h"
#include "shortcutkeys.h"
#include "tempworkdir.h"
#include "ui/sessionend.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Each record is 125 bytes: a login name padded to 50, a password padded to 50 and an expiry date
// padded to 25. The leading blanks of the date belong to the stored text and have to survive
// loading and saving.
const QByteArray Alice = passwordRecord("alice", "s3cret", "      3/15/98");
const QByteArray Nobody = passwordRecord("NONE", "hunter2", "       NONE");
// A blank password is a real entry. It is loaded, copied and offered like the others, as an empty
// text.
const QByteArray Blank = passwordRecord("carol", "", "      12/31/02");
// The padding that brings a login name of five letters, such as alice or carol, to the 50
// characters of its field.
const QString Pad45 = QString(45, ' ');

// A password file in a fresh working directory and the Passwords window over it.
struct Book {
    // A null array leaves the folder without a password file, while an empty but not null one
    // writes a file of no bytes. The two cases take different paths through loading, so the test
    // is on isNull() and not on isEmpty().
    explicit Book(const QByteArray &file) {
        if (!file.isNull())
            dir.write("passwords.lf", file);
        state.PasswordFilePath = dir.filePath("passwords.lf");
        // One known choice stands in the association list beforehand. A test can then tell whether
        // closing the window replaced the list or left it alone. The list counts from 1.
        state.PasswordChoiceCount = 1;
        state.PasswordChoices(1) = "before";
    }
    // Has to come before table(), button(), list() and click(), which all go through the form and
    // find a null pointer until it is made.
    Form6 &open() {
        form = std::make_unique<Form6>(state, dialogs, &owner);
        // A function that returns a reference cannot use QVERIFY, which returns from its caller
        // without a value, so a failed load ends the program.
        if (!form->load())
            qFatal("the password file did not load");
        form->show();
        return *form;
    }
    ListTable &table() { return form->table(); }
    QPushButton *button(const char *name) { return control<QPushButton>(form.get(), name); }
    QListView *list(const char *name) { return control<QListView>(form.get(), name); }
    // The four buttons that act on the selected row, in the order Command1 to Command4, for
    // comparing with AllOn and AllOff in one step.
    QList<bool> rowButtonsEnabled() {
        QList<bool> enabled;
        for (const char *name : {"Command1", "Command2", "Command3", "Command4"})
            enabled.append(button(name)->isEnabled());
        return enabled;
    }
    // Sends a real mouse click to the middle of the line, so the selection goes through the same
    // event handling as a user's click. The viewport is the target because it is the part of a
    // list view that takes the mouse.
    void click(const char *listName, int row) {
        QListView *l = list(listName);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, lineRect(l, row).center());
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // form goes before the owner, the state and the dialogs it was given. The dialogs need the
    // owner to be declared before them, as they are built with its address.
    TempWorkDir dir;
    QWidget owner;
    AppState state;
    PasswordDialogs dialogs{&owner};
    std::unique_ptr<Form6> form;
};

const QList<bool> AllOn = {true, true, true, true};
const QList<bool> AllOff = {false, false, false, false};

} // namespace

// Each test builds its own Book with its own folder, so no file or window passes from one test to
// the next. The clipboard is shared by the whole program, so the tests that check it first put a
// known text there.
class TestForm6 : public QObject {
    Q_OBJECT

private slots:
    void emptyBookGivesAnEmptyFile_data();
    void emptyBookGivesAnEmptyFile();
    void loadsWholeRecordsAsTheyStand();
    void clickInAnyColumnSelectsTheRow_data();
    void clickInAnyColumnSelectsTheRow();
    void theFirstDownSelectsTheFirstRow_data();
    void theFirstDownSelectsTheFirstRow();
    void copies_data();
    void copies();
    void commandsWithoutASelectionAsk_data();
    void commandsWithoutASelectionAsk();
    void editHandsOverAndAppliesOnOk();
    void editCancelLeavesTheRow();
    void addAppendsWithoutSelecting();
    void deleteAsksFirst();
    void sortReordersTheTable();
    void changesAreUndoneAndRedoneWithTheKeys_data();
    void changesAreUndoneAndRedoneWithTheKeys();
    void closingSavesTheTable_data();
    void closingSavesTheTable();
    void doneTakesTheFirstHundredPasswords();
    void failedSaveLetsTheUserKeepTheWindow_data();
    void failedSaveLetsTheUserKeepTheWindow();
    void sessionEndSavesWithoutAsking();
    void altKeysPressTheButtons_data();
    void altKeysPressTheButtons();
    void altKeysOfDisabledButtonsDoNothing();
};

// Three ways to have no entries. The last is 124 bytes, one short of a record, so it must not give
// a row.
void TestForm6::emptyBookGivesAnEmptyFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("less than a record") << QByteArray(124, 'x');
}

void TestForm6::emptyBookGivesAnEmptyFile() {
    QFETCH(QByteArray, file);
    Book book(file);
    book.open();
    QCOMPARE(book.table().rowCount(), 0);
    QCOMPARE(book.rowButtonsEnabled(), AllOff);
    // Add, Sort and Done need no selected row, so they stay enabled in an empty book.
    for (const char *name : {"Command5", "Command6", "Command7"})
        QVERIFY(book.button(name)->isEnabled());
    book.form->close();
    QVERIFY(!book.form->isVisible());
    // Closing writes the file even where there was none before, and the 124 stray bytes are not
    // carried over.
    QVERIFY(book.dir.exists("passwords.lf"));
    QCOMPARE(book.dir.read("passwords.lf"), QByteArray());
    // The file holds passwords in plain text, so only its owner may read or write it.
    QCOMPARE(book.dir.mode("passwords.lf"), 0600);
}

// The file is 310 bytes long: two whole records of 125 and a tail of 60. The tail is too short for
// a row and is dropped.
void TestForm6::loadsWholeRecordsAsTheyStand() {
    Book book(Alice + Nobody + QByteArray(60, 'z'));
    book.open();
    QCOMPARE(book.table().rowCount(), 2);
    // The table keeps the padding of the file: 5 letters and 45 blanks make the 50 of the login
    // field, and the 6 of the password need 44.
    QCOMPARE(book.table().text(0, 0), "alice" + Pad45);
    QCOMPARE(book.table().text(0, 1), "s3cret" + QString(44, ' '));
    QCOMPARE(book.table().text(0, 2), QString("      3/15/98").leftJustified(25));
    QCOMPARE(lineText(book.list("List4"), 1), QString("       NONE").leftJustified(25));
    // Loading selects nothing, so the row buttons start disabled.
    QCOMPARE(book.table().selectedRow(), -1);
    book.form->close();
    // The two records come back byte for byte, and the tail of 60 bytes is gone from the file.
    QCOMPARE(book.dir.read("passwords.lf"), Alice + Nobody);
}

void TestForm6::clickInAnyColumnSelectsTheRow_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("login names") << "List1";
    QTest::newRow("passwords") << "List2";
    QTest::newRow("expiry dates") << "List4";
}

// The same three lists are tried here, so the rows are borrowed from the other test and cannot
// drift apart from it.
void TestForm6::theFirstDownSelectsTheFirstRow_data() {
    clickInAnyColumnSelectsTheRow_data();
}

void TestForm6::theFirstDownSelectsTheFirstRow() {
    QFETCH(QString, list);
    Book book(Alice + Nobody + Blank);
    book.open();
    // Key events need the focus, and a widget gets it only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(book.form.get()));
    book.list(qPrintable(list))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(book.list(qPrintable(list)), Qt::Key_Down);
    for (const char *name : {"List1", "List2", "List4"})
        QCOMPARE(ListTable::selectedRow(book.list(name)), 0);
    QCOMPARE(book.rowButtonsEnabled(), AllOn);
}

// The three lists are the columns of one table, so a selection made in one has to show in the
// others. Moving it by key is checked as well as by mouse: Up from row 2 must bring all three to
// row 1.
void TestForm6::clickInAnyColumnSelectsTheRow() {
    QFETCH(QString, list);
    Book book(Alice + Nobody + Blank);
    book.open();
    book.click(qPrintable(list), 2);
    for (const char *name : {"List1", "List2", "List4"})
        QCOMPARE(ListTable::selectedRow(book.list(name)), 2);
    QCOMPARE(book.rowButtonsEnabled(), AllOn);
    QTest::keyClick(book.list(qPrintable(list)), Qt::Key_Up);
    for (const char *name : {"List1", "List2", "List4"})
        QCOMPARE(ListTable::selectedRow(book.list(name)), 1);
}

// A value of "how" that starts with List means a double-click in that list, and other values name
// a button to press. The rows refer to the book Alice, Nobody, Blank, counted from 0.
void TestForm6::copies_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString password = "Copy Password To Clipboard";
    const QString byButton = "The password has been copied to the clipboard.";
    const QString byDoubleClick = "The selected password has been copied to the clipboard.";
    const QString login = "Copy Login Name To Clipboard";
    const QString loginCopied = "The login name has been copied to the clipboard.";
    QTest::newRow("password button") << "Command1" << 0 << "s3cret" << password << byButton;
    QTest::newRow("double-click password") << "List2" << 0 << "s3cret" << password << byDoubleClick;
    // The dates themselves are not copied: a double-click on the date in row 1 gives that row's
    // password, hunter2.
    QTest::newRow("double-click expiry copies the password")
        << "List4" << 1 << "hunter2" << password << byDoubleClick;
    // The empty text has to replace what the clipboard held. The test puts "untouched" there
    // first, so a copy that was skipped would show.
    QTest::newRow("blank password copies empty text")
        << "Command1" << 2 << "" << password << byButton;
    QTest::newRow("login name button") << "Command2" << 0 << "alice" << login << loginCopied;
    QTest::newRow("login NONE copied as NONE") << "Command2" << 1 << "NONE" << login << loginCopied;
}

void TestForm6::copies() {
    QFETCH(QString, how);
    QFETCH(int, row);
    QFETCH(QString, clipboard);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Book book(Alice + Nobody + Blank);
    book.open();
    QGuiApplication::clipboard()->setText("untouched");
    // The row is selected in the list that is then double-clicked, or in List1 for a button, which
    // is disabled until a row is selected.
    book.click(how.startsWith("List") ? qPrintable(how) : "List1", row);
    ModalDriver driver;
    // The message box runs its own event loop inside the click, so the driver must be waiting for
    // it before the click is made.
    driver.message(title, text).start();
    if (how.startsWith("List")) {
        QListView *list = book.list(qPrintable(how));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, lineRect(list, row).center());
    } else {
        book.button(qPrintable(how))->click();
    }
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().first().icon, QMessageBox::Information);
    // The data is read instead of the plain text because a second format travels with it.
    // Clipboard managers that know this KDE hint do not keep an entry marked as secret. Login
    // names carry the mark as well as passwords.
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(copied->text(), clipboard);
    QCOMPARE(copied->data("x-kde-passwordManagerHint"), QByteArray("secret"));
    // Only a password is taken off the clipboard again, after the program's thirty seconds.
    QCOMPARE(book.dialogs.clipboard().passwordPending(), title == "Copy Password To Clipboard");
    // The lifetime is read as a setting and not waited for, which would hold the test up for half
    // a minute.
    QCOMPARE(book.dialogs.clipboard().passwordLifetime(), std::chrono::seconds(30));
}

void TestForm6::commandsWithoutASelectionAsk_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString copy = "Copy Password To Clipboard";
    const QString copyText = "Please select the password you would like to copy to the clipboard.";
    QTest::newRow("copy password") << "Command1" << copy << copyText;
    QTest::newRow("double-click password") << "List2" << copy << copyText;
    QTest::newRow("double-click expiry") << "List4" << copy << copyText;
    QTest::newRow("copy login name")
        << "Command2"
        << "Copy Login Name To Clipboard"
        << "Please select the login name you would like to copy to the clipboard.";
    QTest::newRow("edit") << "Command3"
                          << "Edit Password"
                          << "Please select the password you would like to edit.";
    QTest::newRow("delete") << "Command4"
                            << "Delete Password"
                            << "Please select the password you would like to delete.";
}

// The row buttons are disabled without a selection; their commands still check it first.
void TestForm6::commandsWithoutASelectionAsk() {
    QFETCH(QString, how);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Book book(Alice);
    book.open();
    // A known text that must still be there at the end, as a command without a selection may not
    // touch the clipboard.
    QGuiApplication::clipboard()->setText("untouched");
    ModalDriver driver;
    driver.message(title, text).start();
    if (how.startsWith("List")) {
        QListView *list = book.list(qPrintable(how));
        // With a single record the point at height 150 is below the only line, so the double-click
        // hits the list but no row.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, 150));
    } else {
        QPushButton *button = book.button(qPrintable(how));
        // click() does nothing on a disabled button, so the button is enabled by hand to reach the
        // check inside its command.
        button->setEnabled(true);
        button->click();
    }
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().first().icon, QMessageBox::Warning);
    QCOMPARE(driver.messages().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("untouched"));
    // Shows for Delete that the warning came instead of the removal.
    QCOMPARE(book.table().rowCount(), 1);
}

// The step for Form8 runs while the click on Command3 is still blocked. What is to be checked
// about the dialog is copied into locals there and compared after it has closed.
void TestForm6::editHandsOverAndAppliesOnOk() {
    Book book(Alice + Nobody);
    book.open();
    book.click("List2", 0);
    ModalDriver driver;
    QStringList handedOver;
    QRect placed;
    bool overTheBook = false;
    driver
        .window("Form8",
                [&](QWidget *form8) {
                    // The stored date is taken apart for the boxes: 3/15/98 puts 98 into Text5 and
                    // 3 into Text3, without the leading blanks. The login name arrives without its
                    // padding.
                    handedOver = {control<QLineEdit>(form8, "Text5")->text(),
                                  control<QLineEdit>(form8, "Text6")->text(),
                                  control<QLineEdit>(form8, "Text3")->text()};
                    // Taken while the dialog is on the screen, since its place and its window are
                    // of no use once it has closed.
                    placed = form8->frameGeometry();
                    overTheBook =
                        form8->windowHandle()->transientParent() == book.form->windowHandle();
                    // A login name left empty is stored as the word NONE, as the check on the
                    // first column shows.
                    control<QLineEdit>(form8, "Text6")->clear();
                    control<QLineEdit>(form8, "Text1")->setText("fresh");
                    control<QLineEdit>(form8, "Text3")->setText("03");
                    control<QPushButton>(form8, "Command1")->click();
                })
        .start();
    book.button("Command3")->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(handedOver, (QStringList{"98", "alice", "3"}));
    QVERIFY(overTheBook);
    // The dialog is centred on the screen and not on the book's window. Three pixels either way
    // are allowed for rounding and for the window frame.
    const QPoint offCentre = placed.center() - book.form->screen()->geometry().center();
    QVERIFY2(qAbs(offCentre.x()) <= 3 && qAbs(offCentre.y()) <= 3, "Form8 is not centred");
    QCOMPARE(book.table().text(0, 0), QString("NONE"));
    QCOMPARE(book.table().text(0, 1), QString("fresh"));
    // The month is kept as typed, so 03 gives 03/15/98 behind the six leading blanks. The new
    // texts stand in the table without padding on the right.
    QCOMPARE(book.table().text(0, 2), QString("      03/15/98"));
    // The other row was not rewritten: hunter2 still has its 43 blanks from the file.
    QCOMPARE(book.table().text(1, 1), "hunter2" + QString(43, ' '));
    book.form->close();
    // Saving pads the edited fields again, so the file keeps records of equal length whether a row
    // was edited or not.
    QCOMPARE(book.dir.read("passwords.lf"),
             passwordRecord("NONE", "fresh", "      03/15/98") + Nobody);
}

// The same row is edited twice. The first dialog is cancelled after typing and the second is
// accepted without typing, and the driver takes its two Form8 steps in that order.
void TestForm6::editCancelLeavesTheRow() {
    Book book(Alice);
    book.open();
    book.click("List1", 0);
    ModalDriver driver;
    driver
        .window("Form8",
                [](QWidget *form8) {
                    control<QLineEdit>(form8, "Text1")->setText("typed");
                    control<QPushButton>(form8, "Command2")->click();
                })
        .window("Form8", [](QWidget *form8) { control<QPushButton>(form8, "Command1")->click(); });
    driver.start();
    book.button("Command3")->click();
    // Checked between the two edits. The 44 blanks show that Cancel wrote nothing back, not even
    // the same text trimmed.
    QCOMPARE(book.table().text(0, 1), "s3cret" + QString(44, ' '));
    book.button("Command3")->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // OK without changes: the same texts without their padding.
    QCOMPARE(book.table().text(0, 0), QString("alice"));
    // The padding tells the two outcomes apart: OK writes the row back from the boxes, so 50
    // characters become 6.
    QCOMPARE(book.table().text(0, 1), QString("s3cret"));
    QCOMPARE(book.table().text(0, 2), QString("      3/15/98"));
}

// The login name is 60 letters long, more than its field of 50 holds. The table keeps all 60 for
// the session, and only the saved record is cut to 50.
void TestForm6::addAppendsWithoutSelecting() {
    Book book(Alice);
    book.open();
    ModalDriver driver;
    driver
        .window("Form7",
                [](QWidget *form7) {
                    control<QLineEdit>(form7, "Text6")->setText(QString(60, 'L'));
                    control<QLineEdit>(form7, "Text1")->setText("pw");
                    control<QPushButton>(form7, "Command1")->click();
                })
        .start();
    book.button("Command5")->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(book.table().rowCount(), 2);
    QCOMPARE(book.table().text(1, 0), QString(60, 'L'));
    // The new row is not selected, so the row buttons stay disabled after Add.
    QCOMPARE(book.table().selectedRow(), -1);
    QCOMPARE(book.rowButtonsEnabled(), AllOff);
    book.form->close();
    QCOMPARE(book.dir.read("passwords.lf"),
             Alice + passwordRecord(QByteArray(50, 'L'), "pw", "       NONE"));
}

// The question is answered with No and then with Yes. After No the row must still be there and
// still be selected, because the second press relies on that selection.
void TestForm6::deleteAsksFirst() {
    Book book(Alice + Nobody + Blank);
    book.open();
    book.click("List4", 1);
    const QString title = "Delete Password";
    const QString question = "Are you sure you want to delete this password?";
    ModalDriver driver;
    driver.message(title, question, QMessageBox::No)
        .message(title, question, QMessageBox::Yes)
        .start();
    book.button("Command4")->click();
    QCOMPARE(book.table().rowCount(), 3);
    QCOMPARE(book.table().selectedRow(), 1);
    book.button("Command4")->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    const ModalDriver::SeenMessage asked = driver.messages().first();
    QCOMPARE(asked.icon, QMessageBox::Warning);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    // Enter pressed without reading must not delete, so No is the default.
    QCOMPARE(asked.defaultButton, QMessageBox::No);
    QCOMPARE(book.table().rowCount(), 2);
    // carol has moved up from row 2 into the place of the deleted row.
    QCOMPARE(book.table().text(1, 0), "carol" + Pad45);
    // The row that takes the deleted one's place is not selected, so pressing Delete again cannot
    // remove a second entry by accident.
    for (const char *name : {"List1", "List2", "List4"})
        QCOMPARE(ListTable::selectedRow(book.list(name)), -1);
    QCOMPARE(book.rowButtonsEnabled(), AllOff);
    // Deleting changes only the table. The file keeps its three records until the window closes.
    QCOMPARE(book.dir.read("passwords.lf"), Alice + Nobody + Blank);
    book.form->close();
    QCOMPARE(book.dir.read("passwords.lf"), Alice + Blank);
}

// Option3 sorts by expiry date. 3/15/98 comes before 12/31/02, so the two-digit years are ordered
// across the century, and the entry without a date comes last. Compared as plain text, 12/31/02
// would have come first.
void TestForm6::sortReordersTheTable() {
    Book book(Nobody + Blank + Alice);
    book.open();
    // Selects the entry without a date while it is at row 0. The sort sends it to row 2, and the
    // selection has to follow it.
    book.click("List2", 0);
    ModalDriver driver;
    driver
        .window("Form14",
                [](QWidget *form14) {
                    control<QRadioButton>(form14, "Option3")->click();
                    control<QPushButton>(form14, "Command1")->click();
                })
        .start();
    book.button("Command6")->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(book.table().text(0, 0), "alice" + Pad45);
    QCOMPARE(book.table().text(1, 0), "carol" + Pad45);
    QCOMPARE(book.table().text(2, 0), "NONE" + QString(46, ' '));
    // The entry selected stays selected where the sort put it.
    for (const char *name : {"List1", "List2", "List4"})
        QCOMPARE(ListTable::selectedRow(book.list(name)), 2);
    // Sorting, like deleting, leaves the file alone until the window closes.
    QCOMPARE(book.dir.read("passwords.lf"), Nobody + Blank + Alice);
    book.form->close();
    QCOMPARE(book.dir.read("passwords.lf"), Alice + Blank + Nobody);
}

void TestForm6::changesAreUndoneAndRedoneWithTheKeys_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("changed");
    QTest::addColumn<int>("selectedAfterUndo");
    // The dialogs below are filled with a password only, so the login name and the date are stored
    // as NONE. The record is used for Edit, and its content equals that of Nobody, which stands
    // for the added row.
    const QByteArray edited = passwordRecord("NONE", "hunter2", "       NONE");
    // The book starts as Nobody, Blank, Alice with row 1 selected. Undoing Delete brings carol
    // back at row 1 and selects her there.
    QTest::newRow("Delete") << "Command4" << Nobody + Alice << 1;
    QTest::newRow("Sort by expiry date") << "Command6" << Alice + Blank + Nobody << 1;
    // Undoing Add removes the row it made, so no row is left to select and -1 is expected.
    QTest::newRow("Add") << "Command5" << Nobody + Blank + Alice + Nobody << -1;
    QTest::newRow("Edit") << "Command3" << Nobody + edited + Alice << 1;
}

// The second row, selected, is changed by the button; Ctrl+Z brings the book back as it
// opened, with the row that came back or changed selected, and Ctrl+Shift+Z or Ctrl+Y makes the
// change again.
void TestForm6::changesAreUndoneAndRedoneWithTheKeys() {
    QFETCH(QString, button);
    QFETCH(QByteArray, changed);
    QFETCH(int, selectedAfterUndo);
    Book book(Nobody + Blank + Alice);
    Form6 &form = book.open();
    // Takes a snapshot of all three columns, padding included, so undo has to restore the texts
    // exactly and not only their trimmed form.
    const auto rows = [&book] {
        QList<QStringList> rows;
        for (int r = 0; r < book.table().rowCount(); ++r)
            rows.append(
                {book.table().text(r, 0), book.table().text(r, 1), book.table().text(r, 2)});
        return rows;
    };
    const QList<QStringList> opened = rows();
    book.click("List2", 1);
    ModalDriver driver;
    if (button == "Command4") {
        driver.message("Delete Password", {}, QMessageBox::Yes);
    } else if (button == "Command6") {
        driver.window("Form14", [](QWidget *form14) {
            control<QRadioButton>(form14, "Option3")->click();
            control<QPushButton>(form14, "Command1")->click();
        });
    } else {
        // The Add and Edit dialogs use the same names for their boxes and for OK, so one step
        // serves both. The boxes cleared are the login name and the parts of the date.
        driver.window(button == "Command5" ? "Form7" : "Form8", [](QWidget *dialog) {
            for (const char *box : {"Text6", "Text3", "Text4", "Text5"})
                control<QLineEdit>(dialog, box)->clear();
            control<QLineEdit>(dialog, "Text1")->setText("hunter2");
            control<QPushButton>(dialog, "Command1")->click();
        });
    }
    driver.start();
    book.button(qPrintable(button))->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    const QList<QStringList> after = rows();
    // If the button had changed nothing, the comparisons after undo and redo would pass without
    // proving anything.
    QVERIFY(after != opened);

    pressUndo(&form);
    QCOMPARE(rows(), opened);
    QCOMPARE(book.table().selectedRow(), selectedAfterUndo);
    pressRedo(&form);
    QCOMPARE(rows(), after);
    // The change has to be undone once more, or Ctrl+Y would have nothing left to redo.
    pressUndo(&form);
    pressKeys(&form, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(rows(), after);
    book.form->close();
    // The book is closed in its redone state, so this also checks that the restored texts are
    // padded into proper records again.
    QCOMPARE(book.dir.read("passwords.lf"), changed);
}

// Each way of closing saves the file, but only Done hands the passwords to the association list.
// After the close box or Escape the list still holds the one choice that Book put there.
void TestForm6::closingSavesTheTable_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("choices");
    // The blank password of the second record is offered as an empty text and not skipped, so the
    // choices keep the order and number of the entries.
    QTest::newRow("Done") << "Done" << QStringList{"s3cret", "", "hunter2"};
    QTest::newRow("close box") << "close box" << QStringList{"before"};
    QTest::newRow("Escape") << "Escape" << QStringList{"before"};
}

void TestForm6::closingSavesTheTable() {
    QFETCH(QString, how);
    QFETCH(QStringList, choices);
    Book book(Alice + Blank);
    book.open();
    // The row goes straight into the table, which makes it differ from the file. Its name and
    // password have no padding and its date has too much or too little for the field, so saving
    // must bring all three to length.
    book.table().appendRow({"dave", "hunter2", "       NONE              "});
    if (how == "Done")
        book.button("Command7")->click();
    else if (how == "Escape")
        QTest::keyClick(book.form.get(), Qt::Key_Escape);
    else
        book.form->close();
    QVERIFY(!book.form->isVisible());
    QCOMPARE(book.dir.read("passwords.lf"),
             Alice + Blank + passwordRecord("dave", "hunter2", "       NONE"));
    QStringList offered;
    // The choices are counted from 1, up to and including PasswordChoiceCount.
    for (int k = 1; k <= book.state.PasswordChoiceCount; ++k)
        offered.append(book.state.PasswordChoices(k));
    QCOMPARE(offered, choices);
}

// The book is kept and saved whole; the association list holds only its first hundred.
void TestForm6::doneTakesTheFirstHundredPasswords() {
    // The entries are numbered, so a wrong cut shows in the text: the hundredth choice must be
    // pw100, which rules out the last hundred, pw31 to pw130.
    QByteArray file;
    for (int k = 1; k <= 130; ++k)
        file += passwordRecord("user" + QByteArray::number(k), "pw" + QByteArray::number(k),
                               "       NONE");
    Book book(file);
    book.open();
    QCOMPARE(book.table().rowCount(), 130);
    book.button("Command7")->click();
    QCOMPARE(book.dir.read("passwords.lf"), file);
    QCOMPARE(book.state.PasswordChoiceCount, 100);
    QCOMPARE(book.state.PasswordChoices(100), QString("pw100"));
}

void TestForm6::failedSaveLetsTheUserKeepTheWindow_data() {
    QTest::addColumn<bool>("closeAnyway");
    QTest::newRow("No keeps the window") << false;
    QTest::newRow("Yes closes unsaved") << true;
}

void TestForm6::failedSaveLetsTheUserKeepTheWindow() {
    QFETCH(bool, closeAnyway);
    Book book(Alice);
    book.open();
    // The fault is set after open(), so the loading succeeds and only the saving fails.
    QVERIFY(injectFault(book.state.PasswordFilePath, Fault::Folder));
    ModalDriver driver;
    // Two boxes follow each other: first the error, which names the file, then the question
    // whether to close all the same.
    driver.message("File Error", QString())
        .message("Passwords", QString(), closeAnyway ? QMessageBox::Yes : QMessageBox::No)
        .start();
    book.button("Command7")->click();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(driver.messages().first().text.contains("passwords.lf"));
    // Closing now would lose the changes, so the default answer keeps the window.
    QCOMPARE(driver.messages().at(1).defaultButton, QMessageBox::No);
    QCOMPARE(book.form->isVisible(), !closeAnyway);
    // With Yes the window is gone and nothing is left to try again.
    if (closeAnyway)
        return;
    QCOMPARE(book.table().rowCount(), 1);
    // The table was kept, so once the fault is removed the same window can save it. This second
    // close runs without a started driver, as no message is expected.
    QVERIFY(removeFault(book.state.PasswordFilePath));
    book.form->close();
    QVERIFY(!book.form->isVisible());
    QCOMPARE(book.dir.read("passwords.lf"), Alice);
}

void TestForm6::sessionEndSavesWithoutAsking() {
    Book book(Alice);
    book.open();
    // Makes the table differ from the file: the empty file at the end can only come from a save.
    book.table().removeRow(0);
    SessionEnd end;
    ModalDriver driver;
    // The driver is started without any steps, because the end of a session must not wait for an
    // answer.
    driver.start();
    book.form->endSession(end);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(!end.failed());
    QVERIFY(!book.form->isVisible());
    QCOMPARE(book.dir.read("passwords.lf"), QByteArray());
    // The end of the session saves like the close box: the passwords are not handed over as they
    // are by Done.
    QCOMPARE(book.state.PasswordChoices(1), QString("before"));
}

// The second column says what the key brings up: a name starting with Form is a dialog, other
// texts are the title of a message, and the empty text stands for Done, which opens nothing.
void TestForm6::altKeysPressTheButtons_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens");
    QTest::newRow("Alt+L Copy Login Name") << int(Qt::Key_L) << "Copy Login Name To Clipboard";
    QTest::newRow("Alt+P Copy Password") << int(Qt::Key_P) << "Copy Password To Clipboard";
    QTest::newRow("Alt+A Add") << int(Qt::Key_A) << "Form7";
    QTest::newRow("Alt+E Edit") << int(Qt::Key_E) << "Form8";
    QTest::newRow("Alt+D Delete") << int(Qt::Key_D) << "Delete Password";
    QTest::newRow("Alt+S Sort") << int(Qt::Key_S) << "Form14";
    QTest::newRow("Alt+O Done") << int(Qt::Key_O) << "";
}

// The keys work from the list the user has just clicked; each dialog is left by its Cancel. The
// captions keep their text.
void TestForm6::altKeysPressTheButtons() {
    QFETCH(int, key);
    QFETCH(QString, opens);
    Book book(Alice + Nobody);
    Form6 &form = book.open();
    // Shortcuts are matched only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Selects a row, without which four of the seven buttons are disabled and their keys dead.
    book.click("List2", 1);
    ModalDriver driver;
    if (opens.startsWith("Form"))
        driver.window(opens, [](QWidget *w) { control<QPushButton>(w, "Command2")->click(); });
    else if (!opens.isEmpty())
        driver.message(opens, {}, opens.startsWith("Delete") ? QMessageBox::No : QMessageBox::Ok);
    driver.start();
    QTest::keyClick(book.list("List2"), Qt::Key(key), Qt::AltModifier);
    if (opens.isEmpty()) {
        // Tried repeatedly, because the window may close a little after the key event has
        // returned.
        QTRY_VERIFY(!form.isVisible());
        // The count was 1 before, and 2 is the number of entries in the book. A plain close would
        // also have hidden the window but left the count at 1.
        QCOMPARE(book.state.PasswordChoiceCount, 2);
    }
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QStringList captions;
    for (QPushButton *b : form.findChildren<QPushButton *>())
        captions.append(b->text());
    // The texts hold no ampersand, although Alt with a letter works for each of them. The list is
    // in the order in which the buttons are found in the form.
    QCOMPARE(captions, (QStringList{"Copy Login Name To Clipboard", "Copy Password to Clipboard",
                                    "Add", "Edit", "Delete", "Sort", "Done"}));
}

// No row is selected, so Command1 to Command4 are disabled. The pressed signal is watched
// directly, which shows that the key did not reach the button at all and not only that no dialog
// opened.
void TestForm6::altKeysOfDisabledButtonsDoNothing() {
    Book book(Alice);
    Form6 &form = book.open();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    book.list("List1")->setFocus();
    const QList<std::pair<const char *, Qt::Key>> keys = {{"Command2", Qt::Key_L},
                                                          {"Command1", Qt::Key_P},
                                                          {"Command3", Qt::Key_E},
                                                          {"Command4", Qt::Key_D}};
    for (const auto &[name, key] : keys) {
        QSignalSpy pressed(book.button(name), &QPushButton::pressed);
        QTest::keyClick(book.list("List1"), key, Qt::AltModifier);
        QCOMPARE(pressed.count(), 0);
    }
    // The counterpart to the loop: Add is enabled, and its key sent in the same way from the same
    // list does press it. This shows that the silence above comes from the disabled buttons and
    // not from keys that never arrived.
    QSignalSpy pressed(book.button("Command5"), &QPushButton::pressed);
    ModalDriver driver;
    driver.window("Form7", [](QWidget *w) { control<QPushButton>(w, "Command2")->click(); })
        .start();
    QTest::keyClick(book.list("List1"), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(pressed.count(), 1);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
}

QTEST_MAIN(TestForm6)
#include "test_form6.moc"
