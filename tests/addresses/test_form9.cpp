// SPDX-License-Identifier: MIT
#include "addressbookfixture.h"
#include "faultinjection.h"
#include "shortcutkeys.h"
#include "tempworkdir.h"
#include "ui/listtable.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

using Rows = QList<QStringList>;

// Builds the bytes of an address file. A row of two fields gets NoMailingDate through the default
// of value(). The tests use it both to write the starting file and to state the expected one, so
// files are compared byte for byte.
QByteArray book(const Rows &rows) {
    QByteArray bytes;
    for (const QStringList &row : rows)
        bytes += address(row.at(0), row.at(1), row.value(2, NoMailingDate));
    return bytes;
}

// The rows as the file holds them, each field padded to its width.
Rows padded(const Rows &rows) {
    // leftJustified only lengthens: "Ann" gains NameWidth - 3 blanks, while a field already at
    // full width comes back unchanged. Padding a row twice therefore does no harm, which the edit
    // test relies on.
    Rows result;
    for (const QStringList &row : rows)
        result.append({row.at(0).leftJustified(AddressRecord::NameWidth),
                       row.at(1).leftJustified(AddressRecord::EmailAddressWidth),
                       row.value(2, NoMailingDate).leftJustified(AddressRecord::MailingDateWidth)});
    return result;
}

// Gives null for a window of another class. The helpers use the result unchecked, so call them
// only in a step that meets Form9.
Form9 *form9(QWidget *w) {
    return qobject_cast<Form9 *>(w);
}

QLineEdit *box(QWidget *w, const char *name) {
    return control<QLineEdit>(w, name);
}

// Reads the fields from the table without trimming, so a comparison also tells a padded row from
// the file from one typed in since.
Rows rowsOf(QWidget *w) {
    ListTable &table = form9(w)->table();
    Rows rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows.append({table.text(row, 0), table.text(row, 1), table.text(row, 2)});
    return rows;
}

// One row number for each list, with -1 where nothing is selected. Three equal numbers show that
// the lists move together.
QList<int> selections(QWidget *w) {
    return {ListTable::selectedRow(list(w, 1)), ListTable::selectedRow(list(w, 2)),
            ListTable::selectedRow(list(w, 3))};
}

// Send Mail, Edit and Delete, in that order: the buttons that need a selected row. Add, Sort and
// Done are left out because they work without one.
QList<bool> selectionButtonsEnabled(QWidget *w) {
    return {button(w, "Command1")->isEnabled(), button(w, "Command3")->isEnabled(),
            button(w, "Command4")->isEnabled()};
}

// Opens the book, notes its rows and closes it by Done.
Rows rowsOnOpening(Form1 &form) {
    // Filled inside the step, since the window no longer exists once it has closed. If the script
    // fails, the row returned in its place matches no book used here, so the caller's comparison
    // fails.
    Rows rows;
    ModalDriver driver;
    driver.window("Form9", [&](QWidget *w) {
        rows = rowsOf(w);
        button(w, "Command5")->click();
    });
    openBook(form, driver);
    return driver.finish() ? rows : Rows{{"the window was not met"}};
}

// Works for both the Add and the Edit dialog, which name their boxes alike. setText replaces what
// a box held and cuts the text at the box's maxLength.
void typeEntry(QWidget *dialog, const QString &name, const QString &email) {
    box(dialog, "Text1")->setText(name);
    box(dialog, "Text2")->setText(email);
}

} // namespace

// Tests the address book window from the main form, through its buttons, lists and dialogs. Each
// test makes its own work folder and Form1, queues on a ModalDriver one step for each window or
// message it expects, in order, and only then opens the book. A window that comes back after a
// dialog needs a further step of its own. Steps copy what they see into locals, which are compared
// after finish(), when Form9 is gone.
class TestForm9 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its table by name: the slot with the suffix _data runs first and
    // supplies the rows that QFETCH reads. Rename the two together.
    void bothCommandsOpenTheWindow_data();
    void bothCommandsOpenTheWindow();
    void windowHasItsControls();
    void loadsWholeRecordsAndWritesThemBack_data();
    void loadsWholeRecordsAndWritesThemBack();
    void aClickSelectsTheRowInAllThreeLists_data();
    void aClickSelectsTheRowInAllThreeLists();
    void aCommandWithoutASelectionAsksForOne_data();
    void aCommandWithoutASelectionAsksForOne();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void addAppendsTheRowAsTyped_data();
    void addAppendsTheRowAsTyped();
    void addOpensEmptyEachTime();
    void anIncompleteEntryIsRefused_data();
    void anIncompleteEntryIsRefused();
    void addCancelledChangesNothing();
    void editShowsTrimmedValuesAndClearsTheDate_data();
    void editShowsTrimmedValuesAndClearsTheDate();
    void editOpensCentredOnTheScreen();
    void editOfABlankAddressAsksForOne();
    void doneRefillsTheChoicesTheCloseBoxDoesNot_data();
    void doneRefillsTheChoicesTheCloseBoxDoesNot();
    void aLargeBookIsKeptWhole();
    void sortOrdersTheRows_data();
    void sortOrdersTheRows();
    void sortCancelledChangesNothing();
    void sortKeepsTheSelectedEntryAndItsOption();
    void aSortIsUndoneWithTheKeys();
    void aFailedSaveAsksBeforeClosing_data();
    void aFailedSaveAsksBeforeClosing();
    void anUnreadableBookIsNotOpened();
    void altKeysPressTheButtons_data();
    void altKeysPressTheButtons();
};

void TestForm9::bothCommandsOpenTheWindow_data() {
    // False presses the button on the main form, true triggers the menu action; the rows are named
    // after the control used.
    QTest::addColumn<bool>("menu");
    QTest::newRow("Command2") << false;
    QTest::newRow("email2") << true;
}

void TestForm9::bothCommandsOpenTheWindow() {
    QFETCH(bool, menu);
    TempWorkDir dir;
    Form1 form;
    form.show();
    // A QPointer becomes null when its widget is destroyed, so the check after closing can tell
    // that the window is gone without touching it.
    QPointer<QWidget> opened;
    ModalDriver driver;
    driver.window("Email Addresses", [&](QWidget *w) {
        opened = w;
        // On failure QVERIFY returns from this lambda only, not from the test function, though the
        // test is still recorded as failed.
        QVERIFY(w->isModal());
        w->close();
    });
    // Started by hand here because openBook knows only the button. The driver has to be running
    // before the window opens.
    driver.start();
    if (menu)
        control<QAction>(&form, "email2")->trigger();
    else
        button(&form, "Command2")->click();
    // Checked before the results, so that a run that left the script is reported with the driver's
    // own text and not as a puzzling difference in values.
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Made afresh for each opening and gone after it.
    QVERIFY(opened.isNull());
    QVERIFY(!form.findChild<Form9 *>());
}

void TestForm9::windowHasItsControls() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    QStringList captions;
    QList<int> listWidths;
    bool fixed = false;
    Qt::WindowFlags flags;
    ModalDriver driver;
    driver.window("Form9", [&](QWidget *w) {
        for (const char *name : {"Label1", "Label2", "Label3"})
            captions.append(control<QLabel>(w, name)->text());
        // Command5 comes after Command6 on purpose: the expected captions end with "Sort", "Done".
        for (const char *name :
             {"Command1", "Command2", "Command3", "Command4", "Command6", "Command5"})
            captions.append(button(w, name)->text());
        for (int n = 1; n <= 3; ++n)
            listWidths.append(list(w, n)->width());
        // Equal minimum and maximum sizes leave the user nothing to resize.
        fixed = w->minimumSize() == w->maximumSize();
        flags = w->windowFlags();
        w->close();
    });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(captions, QStringList({"Name", "E-mail Address", "Mailing Date", "Send Mail", "Add",
                                    "Edit", "Delete", "Sort", "Done"}));
    QVERIFY(fixed);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Widths in about the proportion 3 : 4 : 2.
    QVERIFY(listWidths.at(0) > listWidths.at(2) && listWidths.at(1) > listWidths.at(0));
}

void TestForm9::loadsWholeRecordsAndWritesThemBack_data() {
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("byDone");
    const Rows two = {{"Ann", "ann@example.org"}, {"Bob", "bob@example.org", "        1/5/98"}};
    // A missing file counts as an empty book: the window opens without rows, and closing must
    // leave an empty file with the mode checked below. The `file` column is not used in this row.
    QTest::newRow("missing file") << true << QByteArray() << Rows() << true;
    QTest::newRow("empty file") << false << QByteArray() << Rows() << false;
    QTest::newRow("two rows, Done") << false << book(two) << two << true;
    QTest::newRow("two rows, close box") << false << book(two) << two << false;
}

void TestForm9::loadsWholeRecordsAndWritesThemBack() {
    QFETCH(bool, missing);
    QFETCH(QByteArray, file);
    QFETCH(Rows, rows);
    QFETCH(bool, byDone);
    TempWorkDir dir;
    Form1 form;
    form.show();
    // The file is changed after the main form was made, so the rows can only be right if the
    // window reads the file when it opens. The removal must succeed, which means that the work
    // folder starts out with an email.lf.
    if (missing)
        QVERIFY(QFile::remove(dir.filePath("email.lf")));
    else
        dir.write("email.lf", file);
    Rows shown;
    QList<bool> enabled;
    ModalDriver driver;
    driver.window("Form9", [&](QWidget *w) {
        shown = rowsOf(w);
        enabled = selectionButtonsEnabled(w);
        // Both ways of closing must write the book. They differ only in what happens to the main
        // form's choices, which doneRefillsTheChoicesTheCloseBoxDoesNot covers.
        if (byDone)
            button(w, "Command5")->click();
        else
            w->close();
    });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(shown, padded(rows));
    QCOMPARE(enabled, QList<bool>({false, false, false}));
    QCOMPARE(dir.read("email.lf"), book(rows));
    // The number is octal: read and write for the owner, nothing for others. It is checked after a
    // save, so writing must not loosen it.
    QCOMPARE(dir.mode("email.lf"), 0600);
    // And so on for any number of openings.
    QCOMPARE(rowsOnOpening(form), padded(rows));
    QCOMPARE(dir.read("email.lf"), book(rows));
}

void TestForm9::aClickSelectsTheRowInAllThreeLists_data() {
    QTest::addColumn<int>("listNumber");
    QTest::addColumn<bool>("firstDown");
    QTest::addColumn<int>("row");
    // Three lists in two ways give six rows. The click goes to the last row, 2, so that it cannot
    // be mistaken for a first row selected by default.
    for (int n = 1; n <= 3; ++n) {
        QTest::addRow("List%d, a click", n) << n << false << 2;
        // A list filled afresh has no line current: the first Down selects the first row.
        QTest::addRow("List%d, the first Down", n) << n << true << 0;
    }
}

void TestForm9::aClickSelectsTheRowInAllThreeLists() {
    QFETCH(int, listNumber);
    QFETCH(bool, firstDown);
    QFETCH(int, row);
    TempWorkDir dir;
    dir.write("email.lf", book({{"A", "a@x"}, {"B", "b@x"}, {"C", "c@x"}}));
    Form1 form;
    form.show();
    QList<int> selected;
    QList<bool> enabled;
    ModalDriver driver;
    driver.window("Form9", [&](QWidget *w) {
        if (firstDown) {
            // Qt's item views may make the first line current by themselves when focus arrives by
            // Tab, and Down would then go on to the second row. Expecting row 0 rules that out.
            list(w, listNumber)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list(w, listNumber), Qt::Key_Down);
        } else {
            clickRow(w, listNumber, row);
        }
        selected = selections(w);
        enabled = selectionButtonsEnabled(w);
        w->close();
    });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The parentheses matter: this is three copies of `row`, whereas braces would make a list of
    // the two numbers 3 and `row`.
    QCOMPARE(selected, QList<int>(3, row));
    QCOMPARE(enabled, QList<bool>({true, true, true}));
}

void TestForm9::aCommandWithoutASelectionAsksForOne_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("Edit") << "Command3"
                          << "Edit E-Mail Address"
                          << "Please select the e-mail address you would like to edit.";
    QTest::newRow("Delete") << "Command4"
                            << "Delete E-Mail Address"
                            << "Please select the e-mail address you would like to delete.";
}

// The buttons are disabled without a selection; the commands still refuse on their own.
void TestForm9::aCommandWithoutASelectionAsksForOne() {
    QFETCH(QString, command);
    QFETCH(QString, title);
    QFETCH(QString, text);
    TempWorkDir dir;
    const QByteArray file = book({{"A", "a@x"}});
    dir.write("email.lf", file);
    Form1 form;
    form.show();
    ModalDriver driver;
    // After the message Form9 is met once more, still open, so the script ends with a step that
    // closes it.
    driver
        .window("Form9",
                [&](QWidget *w) {
                    QPushButton *target = control<QPushButton>(w, command);
                    // click() does nothing on a disabled button, so it is enabled by force to
                    // reach the check inside the command.
                    target->setEnabled(true);
                    target->click();
                })
        .message(title, text)
        .window("Form9", closeWindow);
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().size(), 1);
    QCOMPARE(driver.messages().first().icon, QMessageBox::Warning);
    QCOMPARE(driver.messages().first().buttons, QMessageBox::Ok);
    // Closing writes the book, so equal bytes show that the refused command did not change the
    // table.
    QCOMPARE(dir.read("email.lf"), file);
}

void TestForm9::deleteAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// The middle one of three rows is chosen, so the test can tell that the right row went and that
// its neighbours closed up in order.
void TestForm9::deleteAsksFirst() {
    QFETCH(bool, yes);
    TempWorkDir dir;
    const Rows rows = {{"A", "a@x"}, {"B", "b@x"}, {"C", "c@x"}};
    dir.write("email.lf", book(rows));
    Form1 form;
    form.show();
    Rows after;
    QList<int> selected;
    QList<bool> enabled;
    ModalDriver driver;
    driver.window("Form9", clickRowAndPress(2, 1, "Command4"))
        .message("Delete E-Mail Address", "Are you sure you want to delete this E-Mail address?",
                 yes ? QMessageBox::Yes : QMessageBox::No)
        .window("Form9", [&](QWidget *w) {
            after = rowsOf(w);
            selected = selections(w);
            enabled = selectionButtonsEnabled(w);
            // The file changes only when the window closes.
            QCOMPARE(dir.read("email.lf"), book(rows));
            button(w, "Command5")->click();
        });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    const ModalDriver::SeenMessage &question = driver.messages().first();
    QCOMPARE(question.icon, QMessageBox::Warning);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    // No is the default, so Enter pressed out of habit keeps the entry.
    QCOMPARE(question.defaultButton, QMessageBox::No);
    const Rows expected = yes ? Rows{rows.at(0), rows.at(2)} : rows;
    QCOMPARE(after, padded(expected));
    // After Yes nothing is selected, rather than the row that moved up into place 1; after No the
    // selection stays where it was.
    QCOMPARE(selected, yes ? QList<int>({-1, -1, -1}) : QList<int>({1, 1, 1}));
    // With Yes the three are false, since no row is left for the buttons to act on; with No they
    // are true.
    QCOMPARE(enabled, QList<bool>({!yes, !yes, !yes}));
    QCOMPARE(dir.read("email.lf"), book(expected));
}

void TestForm9::addAppendsTheRowAsTyped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::newRow("plain") << "Carol"
                           << "carol@example.org";
    QTest::newRow("trailing blanks kept") << "Carol   "
                                          << "carol@example.org  ";
    // Blanks count as a name when adding: the entry is accepted and stored as typed. Only an empty
    // box is refused, as anIncompleteEntryIsRefused shows.
    QTest::newRow("a name of three blanks") << "   "
                                            << "x@y";
    // The longest text the boxes accept; addOpensEmptyEachTime checks that limit. Neither the
    // table nor the file may lose a character of it.
    QTest::newRow("full 60 characters") << QString(60, 'n') << QString(60, 'e');
}

void TestForm9::addAppendsTheRowAsTyped() {
    QFETCH(QString, name);
    QFETCH(QString, email);
    TempWorkDir dir;
    const Rows rows = {{"Ann", "ann@x"}, {"Bob", "bob@x"}};
    dir.write("email.lf", book(rows));
    Form1 form;
    form.show();
    Rows after;
    QList<int> selected;
    ModalDriver driver;
    // Row 0 is selected first, although Add does not need it, to show that adding leaves the
    // selection alone and does not jump to the new row.
    driver.window("Form9", clickRowAndPress(1, 0, "Command2"))
        .window("Add New E-Mail Address",
                [&](QWidget *w) {
                    typeEntry(w, name, email);
                    button(w, "Command1")->click();
                })
        .window("Form9", [&](QWidget *w) {
            after = rowsOf(w);
            selected = selections(w);
            button(w, "Command5")->click();
        });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The date is written out instead of using NoMailingDate, so the constant's own text is
    // checked too.
    const Rows added = {{name, email, "         NONE"}};
    // The file's rows are padded but the new one is not: "Carol" stays five characters long until
    // the book is saved and read again. The last comparison of this test sees it padded.
    QCOMPARE(after, padded(rows) + added);
    QCOMPARE(selected, QList<int>({0, 0, 0}));
    QCOMPARE(dir.read("email.lf"), book(rows + Rows{{name, email}}));
    QCOMPARE(rowsOnOpening(form).last(), padded({{name, email}}).first());
}

// The Add dialog is one object that serves several openings of the book, so it must clear its
// boxes each time. The first pass leaves "Ann" in them, and the second must find them empty.
void TestForm9::addOpensEmptyEachTime() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    QStringList texts;
    QWidget *firstDialog = nullptr;
    QWidget *secondDialog = nullptr;
    ModalDriver driver;
    driver.window("Form9", pressing("Command2"))
        .window("Form10",
                [&](QWidget *w) {
                    firstDialog = w;
                    typeEntry(w, "Ann", "ann@x");
                    button(w, "Command1")->click();
                })
        .window("Form9", closeWindow);
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Another opening of the window, the same dialog.
    ModalDriver again;
    again.window("Form9", pressing("Command2"))
        .window("Form10",
                [&](QWidget *w) {
                    secondDialog = w;
                    texts = {box(w, "Text1")->text(), box(w, "Text2")->text()};
                    // The name box must have the focus on opening, even though the dialog was last
                    // left by a button.
                    QCOMPARE(QApplication::focusWidget(), box(w, "Text1"));
                    button(w, "Command2")->click();
                })
        .window("Form9", closeWindow);
    openBook(form, again);
    QVERIFY2(again.finish(), qPrintable(again.failure()));
    QCOMPARE(texts, QStringList({"", ""}));
    // The dialog outlives both address windows, which is why its boxes can still be read here,
    // after the second one has closed.
    QCOMPARE(secondDialog, firstDialog);
    QCOMPARE(box(secondDialog, "Text1")->maxLength(), 60);
    QCOMPARE(box(secondDialog, "Text2")->maxLength(), 60);
    // Only the first entry is there: the second opening of the dialog ended with Cancel.
    QCOMPARE(dir.read("email.lf"), book({{"Ann", "ann@x"}}));
}

void TestForm9::anIncompleteEntryIsRefused_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::newRow("Add, only a name") << "Form10"
                                      << "Ann"
                                      << "";
    QTest::newRow("Add, only an address") << "Form10"
                                          << ""
                                          << "ann@x";
    QTest::newRow("Add, nothing") << "Form10"
                                  << ""
                                  << "";
    QTest::newRow("Edit, only a name") << "Form11"
                                       << "Ann"
                                       << "";
    QTest::newRow("Edit, only an address") << "Form11"
                                           << ""
                                           << "ann@x";
}

// After the message the dialog stays open with its text; Cancel then leaves the row alone.
void TestForm9::anIncompleteEntryIsRefused() {
    QFETCH(QString, dialog);
    QFETCH(QString, name);
    QFETCH(QString, email);
    TempWorkDir dir;
    const Rows rows = {{"Ann", "ann@x", "        1/5/98"}};
    dir.write("email.lf", book(rows));
    Form1 form;
    form.show();
    QStringList kept;
    bool focusOnName = false;
    Rows after;
    ModalDriver driver;
    driver
        .window("Form9",
                [&](QWidget *w) {
                    clickRow(w, 1, 0);
                    // Command2 opens Form10 and Command3 opens Form11, so the `dialog` column also
                    // decides which button is pressed. The row clicked beforehand is needed by
                    // Edit only.
                    button(w, dialog == "Form10" ? "Command2" : "Command3")->click();
                })
        .window(dialog,
                [&](QWidget *w) {
                    typeEntry(w, name, email);
                    // The focus is moved away from the name box first. Otherwise the later check
                    // would pass merely because the dialog had opened with the focus there.
                    box(w, "Text2")->setFocus();
                    button(w, "Command1")->click();
                })
        .message("Incomplete Entry",
                 "Please fill in the new name and corresponding e-mail address.")
        .window(dialog,
                [&](QWidget *w) {
                    kept = {box(w, "Text1")->text(), box(w, "Text2")->text()};
                    // Asks the dialog for its own focus widget, which it remembers even while it
                    // is not the active window.
                    focusOnName = w->focusWidget() == box(w, "Text1");
                    button(w, "Command2")->click();
                })
        .window("Form9", [&](QWidget *w) {
            after = rowsOf(w);
            button(w, "Command5")->click();
        });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().first().icon, QMessageBox::Warning);
    QCOMPARE(driver.messages().first().buttons, QMessageBox::Ok);
    QCOMPARE(kept, QStringList({name, email}));
    QVERIFY(focusOnName);
    // The date is part of this check: an accepted edit would have set it to NONE, while a refused
    // and then cancelled one keeps 1/5/98.
    QCOMPARE(after, padded(rows));
}

void TestForm9::addCancelledChangesNothing() {
    TempWorkDir dir;
    const Rows rows = {{"Ann", "ann@x"}};
    dir.write("email.lf", book(rows));
    Form1 form;
    form.show();
    Rows after;
    ModalDriver driver;
    driver.window("Form9", pressing("Command2"))
        .window("Form10",
                [&](QWidget *w) {
                    // Text is typed before Cancel, so the test shows that a complete entry is
                    // dropped, not just that an untouched dialog adds nothing.
                    typeEntry(w, "Bob", "bob@x");
                    button(w, "Command2")->click();
                })
        .window("Form9", [&](QWidget *w) {
            after = rowsOf(w);
            w->close();
        });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(after, padded(rows));
}

void TestForm9::editShowsTrimmedValuesAndClearsTheDate_data() {
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("newEmail");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("expected");
    // Null strings tell the test to leave the boxes as the dialog filled them. OK still resets the
    // date, even though nothing was changed. Of the name only the trailing padding goes; the two
    // leading blanks are kept.
    QTest::newRow("OK unchanged") << QString() << QString() << true
                                  << QStringList({"  Bob", "bob@x", "         NONE"});
    QTest::newRow("OK changed") << "Robert "
                                << "rob@y" << true
                                << QStringList({"Robert ", "rob@y", "         NONE"});
    // Cancel must leave the row exactly as it was read, so this one is expected with its padding
    // and its date.
    QTest::newRow("Cancel") << "Robert"
                            << "rob@y" << false
                            << padded({{"  Bob", "bob@x", "        12/21/97"}}).first();
}

// The second of three rows, read from the file with a date, is edited.
void TestForm9::editShowsTrimmedValuesAndClearsTheDate() {
    QFETCH(QString, newName);
    QFETCH(QString, newEmail);
    QFETCH(bool, ok);
    QFETCH(QStringList, expected);
    TempWorkDir dir;
    const Rows rows = {{"Ann", "ann@x"}, {"  Bob", "bob@x", "        12/21/97"}, {"Cy", "cy@x"}};
    dir.write("email.lf", book(rows));
    Form1 form;
    form.show();
    QStringList shown;
    Rows after;
    QList<int> selected;
    // From here on this pointer hides the function book() for the rest of the test, so the file
    // has to be written above it.
    QWindow *book = nullptr;
    bool overTheBook = false;
    ModalDriver driver;
    driver
        .window("Form9",
                [&](QWidget *w) {
                    book = w->windowHandle();
                    // clickRowAndPress returns a step; it is called at once because this step must
                    // also note the window handle.
                    clickRowAndPress(3, 1, "Command3")(w);
                })
        .window("Edit E-Mail Address",
                [&](QWidget *w) {
                    shown = {box(w, "Text1")->text(), box(w, "Text2")->text()};
                    // The dialog must belong to the address window, not to the main form, so that
                    // it stays in front of the book it edits.
                    overTheBook = w->windowHandle()->transientParent() == book;
                    QCOMPARE(QApplication::focusWidget(), box(w, "Text1"));
                    // isNull and not isEmpty: a null string means that nothing is to be typed,
                    // while an empty one would still be a text to enter.
                    if (!newName.isNull())
                        typeEntry(w, newName, newEmail);
                    button(w, ok ? "Command1" : "Command2")->click();
                })
        .window("Form9", [&](QWidget *w) {
            after = rowsOf(w);
            selected = selections(w);
            button(w, "Command5")->click();
        });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(shown, QStringList({"  Bob", "bob@x"}));
    QVERIFY(overTheBook);
    QCOMPARE(after, Rows({padded(rows).at(0), expected, padded(rows).at(2)}));
    QCOMPARE(selected, QList<int>({1, 1, 1}));
    // After OK the new values come back padded from the file. After Cancel `expected` is padded
    // already, and padding it again changes nothing.
    QCOMPARE(rowsOnOpening(form).at(1), padded({expected}).first());
}

void TestForm9::editOpensCentredOnTheScreen() {
    TempWorkDir dir;
    dir.write("email.lf", book({{"Ann", "ann@x"}}));
    Form1 form;
    form.show();
    QRect geometry;
    ModalDriver driver;
    driver.window("Form9", clickRowAndPress(1, 0, "Command3"))
        .window("Form11",
                [&](QWidget *w) {
                    // frameGeometry includes the title bar and borders, so it is the whole window
                    // that is measured.
                    geometry = w->frameGeometry();
                    button(w, "Command2")->click();
                })
        .window("Form9", closeWindow);
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // This is the full screen, not the part that panels leave free; the centre would differ if
    // availableGeometry were used.
    const QRect screen = form.screen()->geometry();
    // Within the width of a window frame, unknown until the dialog was first shown.
    QVERIFY(qAbs(geometry.center().x() - screen.center().x()) <= 4);
    QVERIFY(qAbs(geometry.center().y() - screen.center().y()) <= 4);
}

void TestForm9::editOfABlankAddressAsksForOne() {
    TempWorkDir dir;
    // An address of five blanks is shown trimmed, hence empty, so OK without any typing is
    // refused. Adding treats blanks differently, because there they are taken as typed.
    dir.write("email.lf", book({{"Ann", "     "}}));
    Form1 form;
    form.show();
    // Starts as a text the box cannot hold, so that the empty string found at the end proves that
    // the step ran.
    QString shownAddress = "not seen";
    ModalDriver driver;
    driver.window("Form9", clickRowAndPress(1, 0, "Command3"))
        .window("Form11",
                [&](QWidget *w) {
                    shownAddress = box(w, "Text2")->text();
                    button(w, "Command1")->click();
                })
        .message("Incomplete Entry", {})
        .window("Form11", pressing("Command2"))
        .window("Form9", closeWindow);
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(shownAddress, QString(""));
}

void TestForm9::doneRefillsTheChoicesTheCloseBoxDoesNot_data() {
    QTest::addColumn<bool>("byDone");
    QTest::newRow("Done") << true;
    QTest::newRow("close box") << false;
}

void TestForm9::doneRefillsTheChoicesTheCloseBoxDoesNot() {
    QFETCH(bool, byDone);
    TempWorkDir dir;
    dir.write("email.lf",
              book({{"One", "1@x"}, {"Two", "2@x"}, {"Three", "3@x"}, {"Four", "4@x"}}));
    Form1 form;
    form.show();
    // The choices are filled before the book is ever opened, so the later checks can tell a refill
    // from values that were simply left alone.
    QCOMPARE(form.state().EmailChoiceCount, 4);
    ModalDriver driver;
    driver
        .window("Form9",
                [&](QWidget *w) {
                    // Three rows are left of four: a plain name, one with trailing blanks and
                    // one of blanks only, after one is deleted and one added.
                    ListTable &table = form9(w)->table();
                    // Removing "One" leaves Two, Three and Four. The first two are then renamed,
                    // and Add appends New as the fourth row.
                    table.removeRow(0);
                    table.setText(0, 0, "Name   ");
                    table.setText(1, 0, "    ");
                    button(w, "Command2")->click();
                })
        .window("Form10",
                [&](QWidget *w) {
                    typeEntry(w, "New", "new@x");
                    button(w, "Command1")->click();
                })
        .window("Form9", [&](QWidget *w) {
            // Row 2 is now "Four", so what remains is "Name   ", the blank name and "New", with
            // the addresses 2@x, 3@x and new@x.
            form9(w)->table().removeRow(2);
            if (byDone)
                button(w, "Command5")->click();
            else
                w->close();
        });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    const AppState &state = form.state();
    if (byDone) {
        // Choices count from 1 and have their trailing blanks removed: "Name   " becomes "Name",
        // and the name made of blanks becomes an empty choice that still takes its place.
        QCOMPARE(state.EmailChoiceCount, 3);
        QCOMPARE(state.EmailChoices(1), QString("Name"));
        QCOMPARE(state.EmailChoices(2), QString(""));
        QCOMPARE(state.EmailChoices(3), QString("New"));
        // Beyond the count the old values stay; nobody reads them.
        QCOMPARE(state.EmailChoices(4), QString("Four"));
    } else {
        // The close box leaves all four old choices, although the table had changed.
        QCOMPARE(state.EmailChoiceCount, 4);
        QCOMPARE(state.EmailChoices(1), QString("One"));
        QCOMPARE(state.EmailChoices(4), QString("Four"));
    }
    // Outside the branch on purpose: both ways of closing save the same three rows, names with
    // their blanks. Only the choices in memory differ.
    QCOMPARE(dir.read("email.lf"), book({{"Name   ", "2@x"}, {"    ", "3@x"}, {"New", "new@x"}}));
}

void TestForm9::aLargeBookIsKeptWhole() {
    TempWorkDir dir;
    Rows rows;
    // Counting from 1 makes name100 the hundredth row, and so choice number 100, the last one
    // kept.
    for (int k = 1; k <= 120; ++k)
        rows.append({QString("name%1").arg(k), QString("%1@x").arg(k)});
    dir.write("email.lf", book(rows));
    Form1 form;
    form.show();
    int shown = 0;
    ModalDriver driver;
    driver.window("Form9", [&](QWidget *w) {
        shown = form9(w)->table().rowCount();
        button(w, "Command5")->click();
    });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(shown, 120);
    // The choices stop at 100, but the table and the file must hold all 120 rows. Saving must
    // therefore work from the table and never from the choices.
    QCOMPARE(form.state().EmailChoiceCount, 100);
    QCOMPARE(form.state().EmailChoices(100), QString("name100"));
    QCOMPARE(dir.read("email.lf"), book(rows));
}

// `order` lists, for each place after sorting, the index of the row that belongs there: {1, 2, 0}
// means that the second row comes first, then the third, then the first.
void TestForm9::sortOrdersTheRows_data() {
    QTest::addColumn<bool>("byDate");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QList<int>>("order");
    // Case is ignored, so "Alice" and "alice" are equal and must keep their order, which takes a
    // stable sort.
    QTest::newRow("by name, equal names keep their order")
        << false << Rows{{"bob", "b@x"}, {"Alice", "a1@x"}, {"alice", "a2@x"}}
        << QList<int>{1, 2, 0};
    // The empty name comes first, and "ann" comes before "Annabel", being its beginning once case
    // is ignored.
    QTest::newRow("by name, prefix first")
        << false << Rows{{"Annabel", "1@x"}, {"ann", "2@x"}, {"Zed", "3@x"}, {"", "4@x"}}
        << QList<int>{3, 1, 0, 2};
    // Years 97 and 98 count as 1997 and 1998, but 01 as 2001, and NONE follows every date.
    // Compared as plain text, "1/5/98" would come before "12/21/97".
    QTest::newRow("by date, two-digit years") << true
                                              << Rows{{"a", "1", "12/21/97"},
                                                      {"b", "2", "         NONE"},
                                                      {"c", "3", "3/2/01"},
                                                      {"d", "4", "1/5/98"}}
                                              << QList<int>{0, 3, 2, 1};
    // Comparing numbers matters here: 9/30 precedes 10/1, and 1/3/2027 follows 12/22/2026. The two
    // equal dates, rows 1 and 5, keep their order, as do the two NONE rows at the end.
    QTest::newRow("by date, four-digit years and NONE in order")
        << true << Rows{{"a", "1", "         NONE"},     {"b", "2", "        12/22/2026"},
                        {"c", "3", "         NONE"},     {"d", "4", "        1/3/2027"},
                        {"e", "5", "        9/30/2026"}, {"f", "6", "        12/22/2026"},
                        {"g", "7", "        10/1/2026"}}
        << QList<int>{4, 6, 1, 5, 3, 0, 2};
    // Both ways of writing a year share one scale: 12/31/98 is a few days before 1/5/1999, then
    // come 6/1/25 as 2025, 12/22/2026, and 1/3/27 as 2027.
    QTest::newRow("by date, two-digit and four-digit years mixed")
        << true
        << Rows{{"a", "1", "        12/22/2026"},
                {"b", "2", "6/1/25"},
                {"c", "3", "1/3/27"},
                {"d", "4", "12/31/98"},
                {"e", "5", "        1/5/1999"}}
        << QList<int>{3, 4, 1, 0, 2};
    // A blank date goes before all dates, whereas NONE goes after them, so the two must not be
    // treated alike.
    QTest::newRow("by date, blank first")
        << true << Rows{{"a", "1", "1/1/05"}, {"b", "2", "   "}} << QList<int>{1, 0};
    QTest::newRow("one row") << true << Rows{{"a", "1", "1/1/05"}} << QList<int>{0};
    // Sort must also cope with an empty table, and Done must then leave an empty file.
    QTest::newRow("no rows") << false << Rows{} << QList<int>{};
}

void TestForm9::sortOrdersTheRows() {
    QFETCH(bool, byDate);
    QFETCH(Rows, rows);
    QFETCH(QList<int>, order);
    TempWorkDir dir;
    dir.write("email.lf", book(rows));
    Form1 form;
    form.show();
    Rows after;
    ModalDriver driver;
    driver.window("Form9", pressing("Command6"))
        .window("Sort Addresses",
                [&](QWidget *w) {
                    // Option1 sorts by name and Option2 by date. The choice is set in both cases,
                    // so the test does not lean on the option the dialog opens with.
                    control<QRadioButton>(w, byDate ? "Option2" : "Option1")->setChecked(true);
                    button(w, "Command1")->click();
                })
        .window("Form9", [&](QWidget *w) {
            after = rowsOf(w);
            button(w, "Command5")->click();
        });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    Rows expected;
    // Picks the rows in the expected order; for {3, 1, 0, 2} the fourth input row comes first.
    for (int k : order)
        expected.append(rows.at(k));
    QCOMPARE(after, padded(expected));
    QCOMPARE(dir.read("email.lf"), book(expected));
}

void TestForm9::sortCancelledChangesNothing() {
    TempWorkDir dir;
    // The names are out of order, so a sort that went ahead in spite of Cancel would show.
    const Rows rows = {{"b", "1"}, {"a", "2"}};
    dir.write("email.lf", book(rows));
    Form1 form;
    form.show();
    Rows after;
    ModalDriver driver;
    driver.window("Form9", pressing("Command6"))
        .window("Form15", pressing("Command2"))
        .window("Form9", [&](QWidget *w) {
            after = rowsOf(w);
            w->close();
        });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(after, padded(rows));
}

// A row added since opening sorts before a file row of the same name, whose name carries the
// blanks of its field. The selected entry stays selected where it went; the option chosen stays
// chosen.
void TestForm9::sortKeepsTheSelectedEntryAndItsOption() {
    TempWorkDir dir;
    dir.write("email.lf", book({{"Sam", "file@x"}, {"Al", "al@x"}}));
    Form1 form;
    form.show();
    Rows after;
    QList<int> selected;
    QList<bool> enabled;
    QList<bool> options;
    QString frame;
    ModalDriver driver;
    driver
        .window("Form9",
                [&](QWidget *w) {
                    // Appending straight to the table gives a name without padding. "Sam" is then
                    // shorter than the file's "Sam" with its blanks, and so sorts before it
                    // although it was added later.
                    form9(w)->table().appendRow({"Sam", "added@x", NoMailingDate});
                    // Selects the "Sam" read from the file, at row 0. The sort moves it to row 2,
                    // behind "Al" and the added "Sam".
                    clickRow(w, 1, 0);
                    button(w, "Command6")->click();
                })
        .window("Form15",
                [&](QWidget *w) {
                    // Read before anything is pressed, so this is the option a new main form
                    // starts with: by name.
                    options = {control<QRadioButton>(w, "Option1")->isChecked(),
                               control<QRadioButton>(w, "Option2")->isChecked()};
                    frame = control<QGroupBox>(w, "Frame1")->title();
                    button(w, "Command1")->click();
                })
        .window("Form9",
                [&](QWidget *w) {
                    after = rowsOf(w);
                    selected = selections(w);
                    enabled = selectionButtonsEnabled(w);
                    // Sorts a second time, now by date, only to leave Option2 chosen for the
                    // second opening below.
                    button(w, "Command6")->click();
                })
        .window("Form15",
                [&](QWidget *w) {
                    control<QRadioButton>(w, "Option2")->setChecked(true);
                    button(w, "Command1")->click();
                })
        .window("Form9", closeWindow);
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(options, QList<bool>({true, false}));
    QCOMPARE(frame, QString("Sort Type"));
    QCOMPARE(after, Rows({padded({{"Al", "al@x"}}).first(),
                          {"Sam", "added@x", NoMailingDate},
                          padded({{"Sam", "file@x"}}).first()}));
    // The selection follows the entry and not the row number; had it stayed at 0, Edit or Delete
    // would act on "Al".
    QCOMPARE(selected, QList<int>({2, 2, 2}));
    QCOMPARE(enabled, QList<bool>({true, true, true}));

    ModalDriver again;
    // Form9 is made afresh for this opening, so the chosen option has to be kept somewhere that
    // outlives it.
    again.window("Form9", pressing("Command6"))
        .window("Form15",
                [&](QWidget *w) {
                    options = {control<QRadioButton>(w, "Option1")->isChecked(),
                               control<QRadioButton>(w, "Option2")->isChecked()};
                    button(w, "Command2")->click();
                })
        .window("Form9", closeWindow);
    openBook(form, again);
    QVERIFY2(again.finish(), qPrintable(again.failure()));
    QCOMPARE(options, QList<bool>({false, true}));
}

// The sort goes with Ctrl+Z, the entry selected going back with it, and comes again with
// Ctrl+Shift+Z; closing saves what the table then holds.
void TestForm9::aSortIsUndoneWithTheKeys() {
    TempWorkDir dir;
    // Sorting by name turns Sam, Al into Al, Sam, so each undo or redo shows as a swap of the two
    // rows.
    const Rows rows{{"Sam", "sam@x"}, {"Al", "al@x"}};
    dir.write("email.lf", book(rows));
    Form1 form;
    form.show();
    Rows undone;
    Rows redone;
    QList<int> selected;
    ModalDriver driver;
    driver
        .window("Form9",
                [](QWidget *w) {
                    clickRow(w, 1, 0);
                    button(w, "Command6")->click();
                })
        .window("Form15",
                [](QWidget *w) {
                    // Chosen explicitly, so the test holds whichever option the dialog opens with.
                    control<QRadioButton>(w, "Option1")->setChecked(true);
                    button(w, "Command1")->click();
                })
        .window("Form9", [&](QWidget *w) {
            pressUndo(w);
            undone = rowsOf(w);
            // Read between undo and redo. Sam went to row 1 with the sort and must be selected at
            // row 0 again.
            selected = selections(w);
            pressRedo(w);
            redone = rowsOf(w);
            button(w, "Command5")->click();
        });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(undone, padded(rows));
    QCOMPARE(selected, QList<int>({0, 0, 0}));
    QCOMPARE(redone, padded({rows.at(1), rows.at(0)}));
    // The last key pressed was redo, so Done has to write the sorted order.
    QCOMPARE(dir.read("email.lf"), book({rows.at(1), rows.at(0)}));
}

void TestForm9::aFailedSaveAsksBeforeClosing_data() {
    QTest::addColumn<bool>("closeAnyway");
    QTest::newRow("stay") << false;
    QTest::newRow("close anyway") << true;
}

void TestForm9::aFailedSaveAsksBeforeClosing() {
    QFETCH(bool, closeAnyway);
    TempWorkDir dir;
    dir.write("email.lf", book({{"Ann", "ann@x"}}));
    Form1 form;
    form.show();
    bool stillOpen = false;
    ModalDriver driver;
    driver
        .window("Form9",
                [&](QWidget *w) {
                    // Gives the table a row that the file lacks, so a later successful save can be
                    // told from the old contents.
                    form9(w)->table().appendRow({"Bob", "bob@x", NoMailingDate});
                    // The fault comes only after the window has read the book: loading must
                    // succeed and saving must fail.
                    QVERIFY(injectFault(dir.filePath("email.lf"), Fault::Folder));
                    button(w, "Command5")->click();
                })
        .message("File Error", {})
        .message("Email Addresses", {}, closeAnyway ? QMessageBox::Yes : QMessageBox::No);
    // Only after No is the window met again, so only then may this step be queued. It clears the
    // fault and closes once more, and this time the save goes through.
    if (!closeAnyway)
        driver.window("Form9", [&](QWidget *w) {
            stillOpen = w->isVisible();
            QVERIFY(removeFault(dir.filePath("email.lf")));
            w->close();
        });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The first message must name the file that could not be written; the question whether to
    // close comes second.
    QVERIFY(driver.messages().first().text.contains(dir.filePath("email.lf")));
    // No is the default, so Enter keeps the window open, and the unsaved entries with it.
    QCOMPARE(driver.messages().at(1).defaultButton, QMessageBox::No);
    QCOMPARE(stillOpen, !closeAnyway);
    // After Yes the fault is still in place and there is no book to read, so the contents are
    // compared only when the user stayed.
    if (!closeAnyway)
        QCOMPARE(dir.read("email.lf"), book({{"Ann", "ann@x"}, {"Bob", "bob@x"}}));
    QVERIFY(!form.findChild<Form9 *>());
}

void TestForm9::anUnreadableBookIsNotOpened() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    // Set after the main form has been made, so that its own start is not disturbed and the
    // message comes from opening the book.
    QVERIFY(injectFault(dir.filePath("email.lf"), Fault::Folder));
    ModalDriver driver;
    // Only the message is expected. There is no step for Form9, because the window must not appear
    // at all.
    driver.message("File Error", {});
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(driver.messages().first().text.contains(dir.filePath("email.lf")));
    // The folder standing in for the file still has its content, so the failed opening neither
    // removed nor overwrote it.
    QVERIFY(QFileInfo(dir.filePath("email.lf/inside")).isDir());
}

void TestForm9::altKeysPressTheButtons_data() {
    QTest::addColumn<int>("key");
    // A value beginning with "Form" names the window the key opens, any other text is the title of
    // a message, and an empty one means that the key just closes the book.
    QTest::addColumn<QString>("opens");
    QTest::newRow("Alt+M Send Mail, no browser yet") << int(Qt::Key_M) << "Form19";
    QTest::newRow("Alt+A Add") << int(Qt::Key_A) << "Form10";
    QTest::newRow("Alt+E Edit") << int(Qt::Key_E) << "Form11";
    QTest::newRow("Alt+D Delete") << int(Qt::Key_D) << "Delete E-Mail Address";
    QTest::newRow("Alt+S Sort") << int(Qt::Key_S) << "Form15";
    QTest::newRow("Alt+O Done") << int(Qt::Key_O) << "";
}

// The keys work from the list the user has just clicked; each dialog is left by its Cancel. The
// captions keep their text.
void TestForm9::altKeysPressTheButtons() {
    QFETCH(int, key);
    QFETCH(QString, opens);
    TempWorkDir dir;
    dir.write("email.lf", book({{"Ann", "ann@x"}, {"Bob", "bob@x"}}));
    Form1 form;
    form.show();
    QStringList captions;
    ModalDriver driver;
    driver.window("Form9", [&](QWidget *w) {
        // Selects Bob, without which Send Mail, Edit and Delete would be disabled and their keys
        // would do nothing.
        clickRow(w, 2, 1);
        QTest::keyClick(list(w, 2), Qt::Key(key), Qt::AltModifier);
        // text() would show an ampersand if a shortcut were written into the caption, so the plain
        // captions expected below show that the keys are set some other way.
        for (QPushButton *b : w->findChildren<QPushButton *>())
            captions.append(b->text());
    });
    if (opens.startsWith("Form"))
        driver.window(opens, pressing("Command2"));
    else if (!opens.isEmpty())
        driver.message(opens, {}, QMessageBox::No);
    // Alt+O has already closed the window, so no further step is queued for it; in the other cases
    // Done closes the book after the dialog.
    if (!opens.isEmpty())
        driver.window("Form9", pressing("Command5"));
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(!form.findChild<Form9 *>());
    QCOMPARE(captions, (QStringList{"Send Mail", "Add", "Edit", "Delete", "Sort", "Done"}));
    // Every case ends through Done and changes no rows, since the dialogs are cancelled and the
    // deletion is answered with No, so both names are still offered.
    QCOMPARE(form.state().EmailChoiceCount, 2);
}

// Supplies main() with the QApplication that widgets need. Because the Q_OBJECT class is declared
// in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestForm9)
#include "test_form9.moc"
