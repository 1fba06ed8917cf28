// SPDX-License-Identifier: MIT
#include "data/ownfiles.h"
#include "data/records.h"
#include "data/textutil.h"
#include "faultinjection.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "pagefiles.h"
#include "shortcutkeys.h"
#include "tempworkdir.h"
#include "ui/listtable.h"
#include "urls/urltable.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Every page made here holds two rows named after the page, the first with a comment.
QByteArray pageBytes(const QString &name) {
    // The order is description, address, comment, password-like fourth field and the name that
    // Sort By Email orders by. As the first record carries a comment and the second does not,
    // first(UrlRecord::Size) gives exactly what a page holds after its second row is removed.
    return UrlRecord{name + " one", "http://one.example", "about " + name, "secret", "Ann"}
               .toBytes() +
           UrlRecord{name + " two", "http://two.example", "", "NONE", "NONE"}.toBytes();
}

// Rows are numbered from 1. Used to make a page with more records than the form will load.
QByteArray bigPageBytes(int rows) {
    QByteArray bytes;
    for (int k = 1; k <= rows; ++k)
        bytes +=
            UrlRecord{QString("Row %1").arg(k), "http://row.example", "", "NONE", "NONE"}.toBytes();
    return bytes;
}

// Page numbers start at 1 and the list at 0, so page k gets the rows of names.at(k - 1). The files
// must be in place before the form is made, which reads them.
void makePages(const TempWorkDir &dir, const QStringList &names) {
    dir.write("pageno.lf", nameBytes(names));
    for (int k = 1; k <= names.size(); ++k)
        dir.write(pageFile(k), pageBytes(names.at(k - 1)));
}

QStringList pageRows(const QString &name) {
    return {name + " one", name + " two"};
}

// Taken from the table on screen, including changes not saved yet; tests read the file separately
// to see what was saved.
QStringList descriptions(Form1 &form) {
    QStringList texts;
    for (int row = 0; row < form.table().rowCount(); ++row)
        texts.append(TrimTrailingBlanks(form.table().text(row, UrlTable::DescriptionColumn)));
    return texts;
}

QString pageButton(Form1 &form) {
    return control<QPushButton>(&form, "Command9")->text();
}

// Command3 stands for the group of buttons that act on a selected row.
bool rowButtonsEnabled(Form1 &form) {
    return control<QPushButton>(&form, "Command3")->isEnabled();
}

// The selection is set from code, so the button state is brought up to date explicitly. Several
// tests then check whether a command keeps or resets the two.
void selectFirstRow(Form1 &form) {
    form.table().selectRow(0);
    form.UpdateRowButtons();
}

// A command that opens a modal box does not return from here until the box is closed, so its
// ModalDriver must already be started.
void trigger(Form1 &form, const QString &action) {
    control<QAction>(&form, action)->trigger();
}

// Presses the button from code, without mouse events; a disabled button ignores it.
void click(Form1 &form, const QString &button) {
    control<QPushButton>(&form, button)->click();
}

// Puts a folder in the place of a data file, so that reading and writing it fail.
void obstruct(const TempWorkDir &dir, const QString &name) {
    // A failed QVERIFY returns from this helper only, not from the test that called it.
    QVERIFY(injectFault(dir.filePath(name), Fault::Folder));
}

// Everything in the folder: each file's bytes and modification time. The times are set into
// the past first, so that a file written again with the same bytes still shows.
struct DiskState {
    // Both maps are keyed by file name. The defaulted comparison covers names, bytes and times
    // together, so a file added, removed, changed or merely written again makes two states differ.
    QMap<QString, QByteArray> bytes;
    QMap<QString, QDateTime> times;
    bool operator==(const DiskState &) const = default;
};

// Call it with age = true for the state before the command and without it for the state after.
// Ageing again the second time would hide the very rewrite that the times are meant to show.
DiskState diskState(const TempWorkDir &dir, bool age = false) {
    DiskState state;
    const QDateTime past(QDate(2001, 2, 3), QTime(4, 5, 6));
    // Hidden files and folders are included, so a leftover with a leading dot counts as a
    // difference too.
    for (const QFileInfo &info :
         QDir(dir.path())
             .entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(info.filePath());
        // With age false the condition stops at once and the file is not opened. Setting a time
        // needs an open file, and folders are passed over.
        if (age && info.isFile() && file.open(QIODevice::ReadWrite))
            file.setFileTime(past, QFileDevice::FileModificationTime);
        file.close();
        state.bytes.insert(info.fileName(), dir.read(info.fileName()));
        // A fresh QFileInfo is used because the one from the listing may still hold the time from
        // before the ageing.
        state.times.insert(info.fileName(), QFileInfo(info.filePath()).lastModified());
    }
    return state;
}

// A user's double-click: the first click of the pair selects, then the double-click follows.
void doubleClick(QListWidget *list, int row) {
    // A row of -1 means no row: the point is 5 pixels above the bottom of the list, below the last
    // entry as long as the list is short.
    const QPoint at = row >= 0 ? list->visualItemRect(list->item(row)).center()
                               : QPoint(10, list->viewport()->height() - 5);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

QStringList listTexts(QListWidget *list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// The texts are captured by value because the function runs later, when the dialog opens. Typing
// by key events sends the text through the line edit as a user's typing would go.
std::function<void(QWidget *)> typeAndPress(const QString &typed, const QString &button) {
    return [typed, button](QWidget *dialog) {
        QTest::keyClicks(control<QLineEdit>(dialog, "Text1"), typed);
        control<QPushButton>(dialog, button)->click();
    };
}

// Runs a page command and answers its name dialog by typing and pressing a button.
void answerNameDialog(Form1 &form, const QString &command, const QString &dialog,
                      const QString &typed, const QString &button) {
    // The driver is started first, since trigger() returns only after the dialog has closed;
    // finish() then tells whether the expected dialog was met.
    ModalDriver driver;
    driver.window(dialog, typeAndPress(typed, button)).start();
    trigger(form, command);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
}

// This and DeleteQuestion are handed to the driver as the text expected in the box, so they have
// to change together with the wording in the form.
const QString ClearQuestion = "Are you sure you want to clear this page? If you do so, all the "
                              "URLs on this page will lost.";
const QString DeleteQuestion = "Are you sure you want to delete this page? If you do so, all "
                               "the URLs on this page will be lost.";
// Exactly as long as a stored page name, which takes 50 characters: this one must come through
// whole.
const QString Fifty = "Fifty characters of a name, cut exactly at the end";
// Nine characters longer than a name can be, so the stored name must be cut back to Fifty.
const QString Sixty = Fifty + " and more";

} // namespace

// Each test makes page files, opens a form on them, runs page commands and then compares the
// table, the form's state and the files. Many first remove row 1 from the table. That change is in
// memory only, so afterwards it tells what happened: a file with one record means the page was
// saved, one row on screen with two in the file means it was neither saved nor read again.
class TestForm1Pages : public QObject {
    Q_OBJECT

private slots:
    void theEndsOfThePageListChangeNothing_data();
    void theEndsOfThePageListChangeNothing();
    void nextSavesThePageAndShowsTheNext();
    void backKeepsARowAddedOnTheLaterPage();
    void aFailedLeaveOrShowStaysOnThePage_data();
    void aFailedLeaveOrShowStaysOnThePage();

    void pickerListsThePagesAsStored();
    void pickerGoesToTheChosenPage();
    void pickerReadsTheCurrentPageBackWhenChosen();
    void pickerIgnoresADoubleClickOnNoRow();

    void addNewPageAppendsANamedPage_data();
    void addNewPageAppendsANamedPage();
    void cancelledNameDialogsChangeNoName_data();
    void cancelledNameDialogsChangeNoName();
    void addNewPageCancelledKeepsTheSave();
    void addNewPageRefusesAThirtyFirstPage();
    void renameNamesTheCurrentPage_data();
    void renameNamesTheCurrentPage();

    void deletePageNeedsASecondPage();
    void deletePageAnsweredNoChangesNothing();
    void deletePageRenumbersTheLaterPages_data();
    void deletePageRenumbersTheLaterPages();
    void deletePageRightAfterAddingOne();
    void aFailedDeletionChangesNothing_data();
    void aFailedDeletionChangesNothing();
    void deletePageBacksUpRecordsNeverLoaded();

    void clearPageEmptiesOnlyTheTable_data();
    void clearPageEmptiesOnlyTheTable();

    void undoGoesBackToThePageItChanged();
    void undoPutsADeletedPageBack();
    void undoOfPageCommandsUndoesTheirFiles();
    void undoGoesBackAHundredSteps();
    void aClearedPageIsSavedEmpty();
};

// ---- BACK and NEXT ----

void TestForm1Pages::theEndsOfThePageListChangeNothing_data() {
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("startPage");
    QTest::addColumn<QString>("button");
    // With three pages, BACK has nowhere to go from page 1 and NEXT nowhere from page 3; with one
    // page both ends are the same page.
    QTest::newRow("BACK on page 1") << 3 << 1 << "Command8";
    QTest::newRow("NEXT on the last page") << 3 << 3 << "Command10";
    QTest::newRow("NEXT on the only page") << 1 << 1 << "Command10";
    QTest::newRow("BACK on the only page") << 1 << 1 << "Command8";
}

void TestForm1Pages::theEndsOfThePageListChangeNothing() {
    QFETCH(int, pages);
    QFETCH(int, startPage);
    QFETCH(QString, button);
    TempWorkDir dir;
    makePages(dir, QStringList{"First", "Second", "Third"}.first(pages));
    Form1 form;
    form.show();
    if (startPage > 1)
        QVERIFY(form.goToPage(startPage));
    // An unsaved change and a selection, so that a save, a reload or a reset of the selection by
    // the button would show up below.
    form.table().removeRow(1);
    selectFirstRow(form);
    const QString caption = pageButton(form);
    // Taken after the move to the start page, which may itself write files.
    const DiskState before = diskState(dir, true);

    click(form, button);

    // No file was written, not even with the same bytes: the times set into the past are still
    // there.
    QVERIFY(diskState(dir) == before);
    QCOMPARE(form.state().CurrentPage, startPage);
    QCOMPARE(pageButton(form), caption);
    QCOMPARE(form.table().rowCount(), 1);
    QCOMPARE(form.table().selectedRow(), 0);
    QVERIFY(rowButtonsEnabled(form));
}

void TestForm1Pages::nextSavesThePageAndShowsTheNext() {
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Form1 form;
    form.show();
    // The name record is written from memory, so a name changed on disk meanwhile is undone.
    dir.write("pageno.lf", nameBytes({"Changed", "Second"}));
    // Makes the saved page differ from its file, so the check below can tell a real save from a
    // file left alone.
    form.table().removeRow(1);
    selectFirstRow(form);

    click(form, "Command10");

    // One record is left of the two: the file was cut to the new length, with nothing remaining of
    // the removed row.
    QCOMPARE(dir.read(pageFile(1)), pageBytes("First").first(UrlRecord::Size));
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"First", "Second"}));
    QCOMPARE(form.state().CurrentPage, 2);
    QCOMPARE(pageButton(form), QString("Page 2 - Second"));
    QCOMPARE(descriptions(form), pageRows("Second"));
    QCOMPARE(form.page().comment(0), QString("about Second"));
    // The selection belonged to the page that was left. The new page starts with none, and so with
    // the row buttons disabled.
    QCOMPARE(form.table().selectedRow(), -1);
    QVERIFY(!rowButtonsEnabled(form));
    QCOMPARE(dir.read(pageFile(2)), pageBytes("Second"));
}

void TestForm1Pages::backKeepsARowAddedOnTheLaterPage() {
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Form1 form;
    form.show();
    click(form, "Command10");
    // The table row has no place for the comment; it is set through page() under the same row
    // number, 2, the third row. The saved record must bring the two parts together.
    form.table().appendRow({"Added", "http://added.example", "NONE", "NONE"});
    form.page().setText(2, PageColumns::Comment, "a new comment");

    click(form, "Command8");
    QCOMPARE(pageButton(form), QString("Page 1 - First"));
    const UrlRecord added{"Added", "http://added.example", "a new comment", "NONE", "NONE"};
    // The record is appended behind the two old ones, whose bytes stay as they were.
    QCOMPARE(dir.read(pageFile(2)), pageBytes("Second") + added.toBytes());

    click(form, "Command10");
    QCOMPARE(descriptions(form), pageRows("Second") << "Added");
    QCOMPARE(form.page().comment(2), QString("a new comment"));
}

// The first and third cases fail while saving page 1. In the second, page 1 can be saved but page
// 2 cannot be read, and the form must still stay where it was.
void TestForm1Pages::aFailedLeaveOrShowStaysOnThePage_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("command");
    QTest::newRow("NEXT, the page cannot be saved") << pageFile(1) << "Command10";
    QTest::newRow("NEXT, the next page cannot be read") << pageFile(2) << "Command10";
    QTest::newRow("Add New Page, the page cannot be saved") << pageFile(1) << "newpage";
}

void TestForm1Pages::aFailedLeaveOrShowStaysOnThePage() {
    QFETCH(QString, obstacle);
    QFETCH(QString, command);
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Form1 form;
    form.show();
    // Put in place after the form has loaded page 1, so that the failure falls on the command and
    // not on opening.
    obstruct(dir, obstacle);
    form.table().removeRow(1);
    selectFirstRow(form);

    ModalDriver driver;
    // The empty argument leaves the text open here; the message is checked further down, where it
    // must name the full path of the obstacle.
    driver.message("File Error", {}).start();
    if (command == "newpage")
        trigger(form, command);
    else
        click(form, command);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QVERIFY(driver.messages().first().text.contains(dir.filePath(obstacle)));
    QCOMPARE(form.state().CurrentPage, 1);
    QCOMPARE(form.state().PageCount, 2);
    QCOMPARE(pageButton(form), QString("Page 1 - First"));
    // The row removed before the command is still missing: the page on screen was not read back
    // from disk after the failure.
    QCOMPARE(descriptions(form), QStringList{"First one"});
    QCOMPARE(form.table().selectedRow(), 0);
}

// ---- The page picker ----

void TestForm1Pages::pickerListsThePagesAsStored() {
    TempWorkDir dir;
    makePages(dir, {"First", "", "Third"});
    Form1 form;
    form.show();
    QList<QStringList> shown;
    QList<int> selected;
    QList<QWidget *> pickers;
    // Runs inside the open picker, records what it shows and closes it without a choice. It
    // captures by reference, so the second opening appends to the same lists.
    auto look = [&](QWidget *picker) {
        auto *list = control<QListWidget>(picker, "List1");
        shown.append(listTexts(list));
        selected.append(int(list->selectedItems().size()));
        pickers.append(picker);
        picker->close();
    };
    const DiskState before = diskState(dir, true);

    ModalDriver driver;
    driver.window("Form18", look).start();
    click(form, "Command9");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(diskState(dir) == before);

    // Changed behind the form's back: one page renamed and one added. The second opening has to
    // show both, so the picker reads the names each time it opens.
    dir.write("pageno.lf", nameBytes({"First", "", "Renamed", "Fourth"}));
    ModalDriver again;
    // Matched by its title this time and by Form18 before; the comparison of the two pointers
    // below shows that it is the same window, kept and reused.
    again.window("Select A Page To View", look).start();
    click(form, "Command9");
    QVERIFY2(again.finish(), qPrintable(again.failure()));

    // A page without a name is listed with nothing after the dash.
    QCOMPARE(shown.at(0), (QStringList{"Page 1 - First", "Page 2 - ", "Page 3 - Third"}));
    QCOMPARE(shown.at(1),
             (QStringList{"Page 1 - First", "Page 2 - ", "Page 3 - Renamed", "Page 4 - Fourth"}));
    QCOMPARE(selected, (QList<int>{0, 0}));
    QCOMPARE(pickers.at(0), pickers.at(1));
    // Opening the picker also updates the page count and the file paths, up to page 4, although
    // that page has no file. The page on screen stays the same.
    QCOMPARE(form.state().PageCount, 4);
    QCOMPARE(form.state().CurrentPage, 1);
    QCOMPARE(pageButton(form), QString("Page 1 - First"));
    QCOMPARE(form.state().PageFilePaths(4), dir.filePath(pageFile(4)));
}

void TestForm1Pages::pickerGoesToTheChosenPage() {
    TempWorkDir dir;
    makePages(dir, {"First", "Second", "Third"});
    Form1 form;
    form.show();
    form.table().removeRow(1);
    selectFirstRow(form);
    bool hidden = false;

    ModalDriver driver;
    driver
        .window("Form18",
                [&](QWidget *picker) {
                    // List rows count from 0, so row 2 is page 3.
                    doubleClick(control<QListWidget>(picker, "List1"), 2);
                    // Looked at inside the handler, before the driver goes on: the picker must
                    // have closed itself on the double-click.
                    hidden = !picker->isVisible();
                })
        .start();
    click(form, "Command9");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QVERIFY(hidden);
    // Choosing from the picker saves the page being left, as NEXT does.
    QCOMPARE(dir.read(pageFile(1)), pageBytes("First").first(UrlRecord::Size));
    QCOMPARE(form.state().CurrentPage, 3);
    QCOMPARE(pageButton(form), QString("Page 3 - Third"));
    QCOMPARE(descriptions(form), pageRows("Third"));
    QVERIFY(!rowButtonsEnabled(form));
}

void TestForm1Pages::pickerReadsTheCurrentPageBackWhenChosen() {
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Form1 form;
    form.show();
    // Ten characters more than the 120 that a record keeps of a description. The table holds the
    // full text, so a shortened one later proves a trip through the file.
    const QString longDescription(130, 'd');
    form.table().appendRow({longDescription, "http://long.example", "NONE", "NONE"});
    form.page().setText(2, PageColumns::Comment, "");
    selectFirstRow(form);

    ModalDriver driver;
    driver
        .window("Form18",
                [](QWidget *picker) { doubleClick(control<QListWidget>(picker, "List1"), 0); })
        .start();
    click(form, "Command9");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(form.state().CurrentPage, 1);
    // All three rows are there, so the unsaved row was saved first; its description has 120
    // characters, so the page was then read back even though it was already on screen.
    QCOMPARE(descriptions(form), pageRows("First") << longDescription.first(120));
    QCOMPARE(form.table().selectedRow(), -1);
    QVERIFY(!rowButtonsEnabled(form));
}

void TestForm1Pages::pickerIgnoresADoubleClickOnNoRow() {
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Form1 form;
    form.show();
    const DiskState before = diskState(dir, true);
    bool stillOpen = false;

    ModalDriver driver;
    driver
        .window("Form18",
                [&](QWidget *picker) {
                    // A double-click on the empty part of the list must neither choose a page nor
                    // close the picker, so the handler has to close it.
                    doubleClick(control<QListWidget>(picker, "List1"), -1);
                    stillOpen = picker->isVisible();
                    picker->close();
                })
        .start();
    click(form, "Command9");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QVERIFY(stillOpen);
    // Unlike a choice in the picker, opening and closing it does not save the current page.
    QVERIFY(diskState(dir) == before);
    QCOMPARE(form.state().CurrentPage, 1);
    QCOMPARE(descriptions(form), pageRows("First"));
}

// ---- Add New Page and Rename Page ----

void TestForm1Pages::addNewPageAppendsANamedPage_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("caption");
    QTest::newRow("a name") << "Third"
                            << "Third"
                            << "Page 3 - Third";
    QTest::newRow("an empty name") << ""
                                   << ""
                                   << "Page 3 - ";
    QTest::newRow("60 characters") << Sixty << Fifty << "Page 3 - " + Fifty;
}

void TestForm1Pages::addNewPageAppendsANamedPage() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, caption);
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Form1 form;
    form.show();
    form.table().removeRow(1);
    selectFirstRow(form);

    answerNameDialog(form, "newpage", "Form16", typed, "Command1");

    // The page on screen was saved before the new one took its place.
    QCOMPARE(dir.read(pageFile(1)), pageBytes("First").first(UrlRecord::Size));
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"First", "Second", stored}));
    // The new entry is the last 50 bytes of the name file, filled up to that width; checked
    // directly, so that the test does not rest on nameBytes() alone.
    QCOMPARE(dir.read("pageno.lf").right(50), FitToWidth(stored, 50).toLatin1());
    QCOMPARE(form.state().PageCount, 3);
    QCOMPARE(form.state().CurrentPage, 3);
    QCOMPARE(pageButton(form), caption);
    QCOMPARE(form.table().rowCount(), 0);
    QVERIFY(!rowButtonsEnabled(form));
    // A new page exists only in the name file and in memory until it is left. Going back then
    // saves it and creates a file with no records.
    QVERIFY(!dir.exists(pageFile(3)));

    click(form, "Command8");
    QCOMPARE(dir.read(pageFile(3)), QByteArray());
    QCOMPARE(pageButton(form), QString("Page 2 - Second"));
}

void TestForm1Pages::cancelledNameDialogsChangeNoName_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Add New Page") << "newpage"
                                  << "Form16";
    QTest::newRow("Rename Page") << "renamepage"
                                 << "Form17";
}

void TestForm1Pages::cancelledNameDialogsChangeNoName() {
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Form1 form;
    form.show();
    // Starts with a text the dialog would not show, so the comparison with an empty string also
    // proves that the second handler ran.
    QString textOnReopening = "not seen";
    bool focused = false;

    ModalDriver driver;
    // The dialog is opened twice: first a name is typed and cancelled, then the second opening is
    // inspected and closed by its window. The typed text must not reappear, and the text field
    // must have the focus.
    driver.window(dialog, typeAndPress("Typed", "Command2"))
        .window(dialog,
                [&](QWidget *shown) {
                    auto *text = control<QLineEdit>(shown, "Text1");
                    textOnReopening = text->text();
                    focused = shown->focusWidget() == text;
                    shown->close();
                })
        .start();
    trigger(form, command);
    trigger(form, command);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(textOnReopening, QString());
    QVERIFY(focused);
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"First", "Second"}));
    QCOMPARE(form.state().PageCount, 2);
    QCOMPARE(form.state().CurrentPage, 1);
    QCOMPARE(pageButton(form), QString("Page 1 - First"));
    QCOMPARE(descriptions(form), pageRows("First"));
}

// Add New Page saves the current page before it asks for a name. Cancelling ends the adding but
// does not take back that save, which also writes the name record from memory and so turns
// "Changed" into "First" again.
void TestForm1Pages::addNewPageCancelledKeepsTheSave() {
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Form1 form;
    form.show();
    dir.write("pageno.lf", nameBytes({"Changed", "Second"}));
    form.table().removeRow(1);

    answerNameDialog(form, "newpage", "Form16", "Never", "Command2");

    QCOMPARE(dir.read(pageFile(1)), pageBytes("First").first(UrlRecord::Size));
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"First", "Second"}));
    QCOMPARE(form.state().PageCount, 2);
    QCOMPARE(form.state().CurrentPage, 1);
    QCOMPARE(descriptions(form), QStringList{"First one"});
}

void TestForm1Pages::addNewPageRefusesAThirtyFirstPage() {
    TempWorkDir dir;
    QStringList names;
    // Thirty pages, the most the form allows, so that the next one is refused.
    for (int k = 1; k <= 30; ++k)
        names.append(QString("Page name %1").arg(k));
    makePages(dir, names);
    Form1 form;
    form.show();
    form.table().removeRow(1);

    ModalDriver driver;
    driver.message("Add New Page", {}).start();
    trigger(form, "newpage");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    const ModalDriver::SeenMessage &seen = driver.messages().first();
    QVERIFY2(seen.text.contains("at most 30 pages"), qPrintable(seen.text));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The refusal comes after the current page was saved: its file has lost the removed row, while
    // names, page count and page number are as before.
    QCOMPARE(dir.read(pageFile(1)), pageBytes(names.first()).first(UrlRecord::Size));
    QCOMPARE(dir.read("pageno.lf"), nameBytes(names));
    QCOMPARE(form.state().PageCount, 30);
    QCOMPARE(form.state().CurrentPage, 1);
    QCOMPARE(form.table().rowCount(), 1);
}

// The typed, the stored and the shown name can differ. An empty entry is stored as "Untitled".
// Three blanks are stored as typed and read as an empty name because names are padded with blanks,
// yet the caption says "Untitled" until the page is shown again.
void TestForm1Pages::renameNamesTheCurrentPage_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("caption");
    QTest::newRow("a name") << "Renamed"
                            << "Renamed"
                            << "Page 2 - Renamed";
    QTest::newRow("an empty entry") << ""
                                    << "Untitled"
                                    << "Page 2 - Untitled";
    QTest::newRow("60 characters") << Sixty << Fifty << "Page 2 - " + Fifty;
    QTest::newRow("blanks only") << "   "
                                 << ""
                                 << "Page 2 - Untitled";
}

void TestForm1Pages::renameNamesTheCurrentPage() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, caption);
    TempWorkDir dir;
    makePages(dir, {"First", "Second", "Third"});
    Form1 form;
    form.show();
    // Moving to page 2 saves page 1, so this has to come before the state of the disk is noted.
    click(form, "Command10");
    form.table().removeRow(1);
    selectFirstRow(form);
    const DiskState before = diskState(dir, true);

    answerNameDialog(form, "renamepage", "Form17", typed, "Command1");

    QCOMPARE(dir.read("pageno.lf"), nameBytes({"First", stored, "Third"}));
    QCOMPARE(pageButton(form), caption);
    // The removed row is still missing and the selection is kept: renaming does not read the page
    // again.
    QCOMPARE(descriptions(form), QStringList{"Second one"});
    QCOMPARE(form.table().selectedRow(), 0);
    DiskState after = diskState(dir);
    // The name file is meant to change, so it is taken out of both states. What remains must be
    // equal, which shows that the page file was not saved along with the name.
    after.bytes.remove("pageno.lf");
    after.times.remove("pageno.lf");
    DiskState expected = before;
    expected.bytes.remove("pageno.lf");
    expected.times.remove("pageno.lf");
    QVERIFY(after == expected);

    // Leaving and returning builds the caption from the stored name. For the entry of blanks it
    // now ends after the dash, where it said "Untitled" right after renaming.
    click(form, "Command8");
    click(form, "Command10");
    QCOMPARE(pageButton(form), "Page 2 - " + stored);
}

// ---- Delete Page ----

void TestForm1Pages::deletePageNeedsASecondPage() {
    TempWorkDir dir;
    makePages(dir, {"Only"});
    Form1 form;
    form.show();
    form.table().removeRow(1);
    const DiskState before = diskState(dir, true);

    ModalDriver driver;
    // The refusal is the only box the driver expects: no question comes before it, as there is
    // nothing to confirm.
    driver.message("Cannot Delete Page", "You need at least one page to work with!").start();
    trigger(form, "deletepage");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(driver.messages().first().icon, QMessageBox::Warning);
    QCOMPARE(driver.messages().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(diskState(dir) == before);
    QCOMPARE(descriptions(form), QStringList{"Only one"});
    QCOMPARE(form.state().PageCount, 1);
}

void TestForm1Pages::deletePageAnsweredNoChangesNothing() {
    TempWorkDir dir;
    makePages(dir, {"First", "Second", "Third"});
    Form1 form;
    form.show();
    // NEXT saves page 1, and the state is noted after that, so that later differences can come
    // only from the refused deletion.
    click(form, "Command10");
    const DiskState before = diskState(dir, true);

    ModalDriver driver;
    driver.message("Delete Page", DeleteQuestion, QMessageBox::No).start();
    trigger(form, "deletepage");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(driver.messages().first().icon, QMessageBox::Warning);
    QCOMPARE(driver.messages().first().buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(diskState(dir) == before);
    QCOMPARE(form.state().PageCount, 3);
    QCOMPARE(form.state().CurrentPage, 2);
    QCOMPARE(pageButton(form), QString("Page 2 - Second"));
    QCOMPARE(descriptions(form), pageRows("Second"));
}

void TestForm1Pages::deletePageRenumbersTheLaterPages_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QString>("caption");
    // The page that moves up takes the place of the deleted one: page 3 becomes page 2 and is
    // shown. Deleting the last page leaves nothing to move up, so the form goes to the page before
    // it. Deleting page 1 shows the former page 2 as page 1.
    QTest::newRow("the middle of three") << 2 << QStringList{"First", "Third"} << "Page 2 - Third";
    QTest::newRow("the last of three") << 3 << QStringList{"First", "Second"} << "Page 2 - Second";
    QTest::newRow("the first of three") << 1 << QStringList{"Second", "Third"} << "Page 1 - Second";
}

void TestForm1Pages::deletePageRenumbersTheLaterPages() {
    QFETCH(int, current);
    QFETCH(QStringList, remaining);
    QFETCH(QString, caption);
    TempWorkDir dir;
    makePages(dir, {"First", "Second", "Third"});
    Form1 form;
    form.show();
    if (current > 1)
        QVERIFY(form.goToPage(current));
    // An unsaved change on the page about to be deleted. It must not reach one of the remaining
    // pages, whose files are compared byte by byte below.
    form.table().removeRow(1);
    selectFirstRow(form);
    const DiskState before = diskState(dir, true);

    ModalDriver driver;
    driver.message("Delete Page", DeleteQuestion, QMessageBox::Yes).start();
    trigger(form, "deletepage");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(dir.read("pageno.lf"), nameBytes(remaining));
    // The contents move with the names: after deleting page 1, "urls 1.lf" holds the rows of
    // Second and "urls 2.lf" those of Third.
    QCOMPARE(dir.read(pageFile(1)), pageBytes(remaining.at(0)));
    QCOMPARE(dir.read(pageFile(2)), pageBytes(remaining.at(1)));
    QVERIFY(!dir.exists(pageFile(3)));
    // The pages before the deleted one are not written.
    for (int k = 1; k < current; ++k)
        QCOMPARE(diskState(dir).times.value(pageFile(k)), before.times.value(pageFile(k)));
    QCOMPARE(form.state().PageCount, 2);
    QCOMPARE(pageButton(form), caption);
    // Two pages remain, so the page on screen is either the first or the second of the list.
    const QString shownName = form.state().CurrentPage == 1 ? remaining.at(0) : remaining.at(1);
    QCOMPARE(descriptions(form), pageRows(shownName));
    QCOMPARE(form.page().comment(0), "about " + shownName);
    // The row buttons keep their state, although no row is selected.
    QCOMPARE(form.table().selectedRow(), -1);
    QVERIFY(rowButtonsEnabled(form));
}

void TestForm1Pages::deletePageRightAfterAddingOne() {
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Form1 form;
    form.show();

    ModalDriver driver;
    // One driver serves both commands, and its expectations are met in this order: the name
    // dialog, then the question.
    driver.window("Form16", typeAndPress("New", "Command1"))
        .message("Delete Page", DeleteQuestion, QMessageBox::Yes)
        .start();
    trigger(form, "newpage");
    trigger(form, "deletepage");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // The name dialog is not counted among the messages, so a size of 1 means that the question
    // was the only box. The missing file of the new page caused no error.
    QCOMPARE(driver.messages().size(), 1);
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"First", "Second"}));
    QVERIFY(!dir.exists(pageFile(3)));
    QCOMPARE(form.state().PageCount, 2);
    QCOMPARE(form.state().CurrentPage, 2);
    QCOMPARE(pageButton(form), QString("Page 2 - Second"));
    QCOMPARE(descriptions(form), pageRows("Second"));
}

void TestForm1Pages::aFailedDeletionChangesNothing_data() {
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("obstacle");
    const QStringList three{"First", "Second", "Third"};
    // The obstacles hit different steps of a deletion: writing the names, moving up the next page,
    // moving up a later one, and setting aside the deleted page. Whichever step fails, the earlier
    // ones have to be taken back.
    QTest::newRow("the names cannot be written") << three << 2 << "pageno.lf";
    QTest::newRow("the next page's file is a folder") << three << 2 << pageFile(3);
    QTest::newRow("a later page's file is a folder")
        << QStringList{"First", "Second", "Third", "Fourth"} << 2 << pageFile(4);
    // The names have been written when the deleted page's file cannot be set aside.
    QTest::newRow("the deleted page cannot be set aside")
        << three << 2 << OwnFiles::setAsideName(pageFile(2));
    // A page added and never saved has no file to read, so its place can be blocked.
    QTest::newRow("a new page's place is taken")
        << QStringList{"First", "Second"} << 3 << pageFile(3);
}

void TestForm1Pages::aFailedDeletionChangesNothing() {
    QFETCH(QStringList, pages);
    QFETCH(int, current);
    QFETCH(QString, obstacle);
    TempWorkDir dir;
    makePages(dir, pages);
    Form1 form;
    form.show();
    // A current page beyond the list stands for a page added in the form and never saved; with two
    // pages and current 3 it is added here.
    if (current > pages.size()) {
        ModalDriver adding;
        adding.window("Form16", typeAndPress("New", "Command1")).start();
        trigger(form, "newpage");
        QVERIFY2(adding.finish(), qPrintable(adding.failure()));
    } else if (current > 1) {
        QVERIFY(form.goToPage(current));
    }
    const int pageCount = form.state().PageCount;
    const QString caption = pageButton(form);
    const QStringList rows = descriptions(form);
    // Noted before the obstacle is placed and without ageing, as the times are not compared in
    // this test.
    DiskState before = diskState(dir);
    obstruct(dir, obstacle);

    ModalDriver driver;
    // The two boxes are expected in this order, so the error is messages().at(1).
    driver.message("Delete Page", DeleteQuestion, QMessageBox::Yes)
        .message("File Error", {})
        .start();
    trigger(form, "deletepage");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QVERIFY(driver.messages().at(1).text.contains(dir.filePath(obstacle)));
    DiskState after = diskState(dir);
    // The obstacle replaced a file or was added, so its own entry is left out on both sides. Any
    // other name that appears or is missing, such as a leftover of the broken-off deletion, still
    // fails the comparison.
    before.bytes.remove(obstacle);
    after.bytes.remove(obstacle);
    // Bytes only: a file that was written and then put back has a new time but must have its old
    // content.
    QCOMPARE(after.bytes, before.bytes);
    QCOMPARE(form.state().PageCount, pageCount);
    QCOMPARE(form.state().CurrentPage, current);
    QCOMPARE(pageButton(form), caption);
    QCOMPARE(descriptions(form), rows);
}

void TestForm1Pages::deletePageBacksUpRecordsNeverLoaded() {
    TempWorkDir dir;
    QStringList names{"First", "Big", "Third"};
    // Thirty-one names, one more than the form takes, while only the first three pages get files.
    for (int k = 4; k <= 31; ++k)
        names.append(QString("Page name %1").arg(k));
    makePages(dir, names.first(3));
    // Replaces the three names written by makePages() with the full list.
    dir.write("pageno.lf", nameBytes(names));
    dir.write(pageFile(2), bigPageBytes(101));

    ModalDriver driver;
    // Opening the form on too many names brings up a box, so the driver has to be running before
    // the form is made.
    driver.anyMessage().start();
    Form1 form;
    form.show();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    ModalDriver deleting;
    // The first box comes from NEXT, because page 2 has 101 records; the second is the question of
    // the deletion.
    deleting.message("Too Many Records", {})
        .message("Delete Page", DeleteQuestion, QMessageBox::Yes)
        .start();
    click(form, "Command10");
    trigger(form, "deletepage");
    QVERIFY2(deleting.finish(), qPrintable(deleting.failure()));

    // The backups hold what the form did not load, the 31st name and the whole oversized page,
    // because the deletion writes files that no longer contain them.
    QCOMPARE(dir.read("pageno.lf.bak"), nameBytes(names));
    QCOMPARE(dir.read(pageFile(2) + ".bak"), bigPageBytes(101));
    names.removeAt(1);
    // Thirty names were loaded and one was deleted, which leaves 29. After removeAt(1) the list
    // still has 30 entries, the last being the name that was never loaded, and first(29) drops it.
    QCOMPARE(dir.read("pageno.lf"), nameBytes(names.first(29)));
    QCOMPARE(dir.read(pageFile(2)), pageBytes("Third"));
    QCOMPARE(pageButton(form), QString("Page 2 - Third"));
}

// ---- Clear Page ----

void TestForm1Pages::clearPageEmptiesOnlyTheTable_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("rows");
    // Yes leaves no row in the table, No leaves both rows of the page. The disk is expected to be
    // unchanged either way.
    QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringList{};
    QTest::newRow("No") << int(QMessageBox::No) << pageRows("First");
}

void TestForm1Pages::clearPageEmptiesOnlyTheTable() {
    QFETCH(int, answer);
    QFETCH(QStringList, rows);
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Form1 form;
    form.show();
    selectFirstRow(form);
    const DiskState before = diskState(dir, true);

    ModalDriver driver;
    driver.message("Clear Page", ClearQuestion, QMessageBox::StandardButton(answer)).start();
    trigger(form, "clearpage");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(driver.messages().first().icon, QMessageBox::Warning);
    QCOMPARE(driver.messages().first().buttons, QMessageBox::Yes | QMessageBox::No);
    // Clearing works on the table alone, even after Yes; the file changes when the page is saved.
    QVERIFY(diskState(dir) == before);
    QCOMPARE(descriptions(form), rows);
    // The comment can be asked for only while there is a row 0.
    if (!rows.isEmpty())
        QCOMPARE(form.page().comment(0), "about First");
    // The row buttons stay enabled after Yes as well, although the table is then empty.
    QVERIFY(rowButtonsEnabled(form));
}

void TestForm1Pages::aClearedPageIsSavedEmpty() {
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Form1 form;
    form.show();

    ModalDriver driver;
    driver.message("Clear Page", ClearQuestion, QMessageBox::Yes).start();
    trigger(form, "clearpage");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Leaving the page is what carries the clearing to disk.
    click(form, "Command10");

    // The file is emptied, not removed, and page 2 is untouched by it. Coming back then shows an
    // empty page.
    QVERIFY(dir.exists(pageFile(1)));
    QCOMPARE(dir.read(pageFile(1)), QByteArray());
    QCOMPARE(dir.read(pageFile(2)), pageBytes("Second"));
    click(form, "Command8");
    QCOMPARE(form.table().rowCount(), 0);
}

// ---- Undo and Redo ----

namespace {

QString undoText(Form1 &form) {
    return control<QAction>(&form, "undo")->text();
}

QString redoText(Form1 &form) {
    return control<QAction>(&form, "redo")->text();
}

// What a page file holds after its second row was removed and the page saved.
QByteArray firstRowOf(const QString &name) {
    return pageBytes(name).left(UrlRecord::Size);
}

// The files of the pages: the page-name file, the page files and any journal or set-aside file.
QStringList filesOf(const TempWorkDir &dir) {
    // Hidden files are listed so that a journal left behind would be seen. The lock, email and
    // password files are then taken out, because they say nothing about the pages.
    QStringList files =
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const char *other : {".linkfold.lock", "email.lf", "passwords.lf"})
        files.removeAll(other);
    return files;
}

// Deletes the selected row with Delete URL, answering Yes; the entry the box names.
QString deleteSelectedRow(Form1 &form) {
    QString named;
    ModalDriver driver;
    driver
        .readMessage("Delete URL",
                     [&named](QMessageBox *box) {
                         // The entry is noted only if the question is the expected one; otherwise
                         // the result stays empty and the caller's comparison fails. Yes is
                         // pressed in both cases, so the box does not keep the test waiting.
                         if (box->text() == "Are you sure you want to delete this URL?")
                             named = box->informativeText();
                         box->button(QMessageBox::Yes)->click();
                     })
        .start();
    click(form, "Command6");
    // QVERIFY2 returns without a value and cannot be used in a function that returns a string, so
    // a failure of the driver is printed as a warning.
    if (!driver.finish())
        qWarning("%s", qPrintable(driver.failure()));
    return named;
}

} // namespace

// A row deleted on page 1, then NEXT: Ctrl+Z goes back to page 1, saving page 2 as NEXT would,
// and brings the row back selected; Ctrl+Shift+Z and Ctrl+Y delete it again. What the undo
// changed is saved when the page is left, as any change is.
void TestForm1Pages::undoGoesBackToThePageItChanged() {
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Form1 form;
    form.show();
    // With nothing to undo the menu entry is the bare word and disabled; after a change it names
    // the command and the entry.
    QCOMPARE(undoText(form), QString("&Undo"));
    QVERIFY(!control<QAction>(&form, "undo")->isEnabled());
    selectFirstRow(form);
    QCOMPARE(deleteSelectedRow(form), QString("First one"));
    QCOMPARE(undoText(form), QString("&Undo Delete URL \u201CFirst one\u201D"));
    click(form, "Command10");
    // Skipping one record leaves the second row: the deletion was saved by NEXT, so the undo has
    // to work across a page already written.
    QCOMPARE(dir.read(pageFile(1)), pageBytes("First").mid(UrlRecord::Size));
    form.table().removeRow(1); // a change of page 2 not saved yet

    pressUndo(&form);
    QCOMPARE(pageButton(form), QString("Page 1 - First"));
    QCOMPARE(descriptions(form), pageRows("First"));
    QCOMPARE(form.table().selectedRow(), 0);
    QVERIFY(rowButtonsEnabled(form));
    // Page 2 was saved on the way back with its own unsaved change, and holds one row.
    QCOMPARE(dir.read(pageFile(2)), firstRowOf("Second"));
    QCOMPARE(redoText(form), QString("&Redo Delete URL \u201CFirst one\u201D"));
    // The undo put the row back into the table; leaving page 1 writes it to the file.
    click(form, "Command10");
    QCOMPARE(dir.read(pageFile(1)), pageBytes("First"));

    // Pressed with page 2 on screen, so the redo also has to find its way to page 1 first.
    pressRedo(&form);
    QCOMPARE(pageButton(form), QString("Page 1 - First"));
    QCOMPARE(descriptions(form), QStringList{"First two"});
    pressUndo(&form);
    QCOMPARE(descriptions(form), pageRows("First"));
    // The second shortcut for redo, tried after another undo has given it something to repeat.
    pressKeys(&form, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(descriptions(form), QStringList{"First two"});
    QVERIFY(!control<QAction>(&form, "redo")->isEnabled());
    click(form, "Command10");
    QCOMPARE(dir.read(pageFile(1)), pageBytes("First").mid(UrlRecord::Size));
}

// The page comes back at its number with its name and the rows it showed, through the same
// journal as a deletion; the change made on it before comes back after.
void TestForm1Pages::undoPutsADeletedPageBack() {
    TempWorkDir dir;
    makePages(dir, {"First", "Second", "Third"});
    Form1 form;
    form.show();
    QVERIFY(form.goToPage(2));
    form.table().selectRow(1);
    form.UpdateRowButtons();
    // An unsaved row deletion comes before the page deletion, so two steps are on the stack. The
    // page must come back in the state between them.
    QCOMPARE(deleteSelectedRow(form), QString("Second two"));
    ModalDriver driver;
    driver.message("Delete Page", DeleteQuestion, QMessageBox::Yes).start();
    trigger(form, "deletepage");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"First", "Third"}));
    QCOMPARE(undoText(form), QString("&Undo Delete Page \u201CSecond\u201D"));

    pressUndo(&form);
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"First", "Second", "Third"}));
    // Only the first row is in the restored file: the page returns with what it showed when it was
    // deleted, not with the two rows its file had then.
    QCOMPARE(dir.read(pageFile(2)), firstRowOf("Second"));
    QCOMPARE(dir.read(pageFile(3)), pageBytes("Third"));
    // Nothing but the names and three pages: no journal and no set-aside file is left once the
    // undo is finished.
    QCOMPARE(filesOf(dir), (QStringList{"pageno.lf", "urls 1.lf", "urls 2.lf", "urls 3.lf"}));
    QCOMPARE(pageButton(form), QString("Page 2 - Second"));
    QCOMPARE(descriptions(form), QStringList{"Second one"});
    QCOMPARE(form.state().PageCount, 3);

    // The older step, the row deletion, still works after its page was deleted and restored, and
    // the row returns selected at its old place.
    pressUndo(&form);
    QCOMPARE(descriptions(form), pageRows("Second"));
    QCOMPARE(form.table().selectedRow(), 1);

    // Two redos repeat the steps in their first order, the row and then the page, and end with the
    // same files as the deletion did.
    pressRedo(&form);
    pressRedo(&form);
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"First", "Third"}));
    QCOMPARE(dir.read(pageFile(2)), pageBytes("Third"));
    QCOMPARE(filesOf(dir), (QStringList{"pageno.lf", "urls 1.lf", "urls 2.lf"}));
    QCOMPARE(pageButton(form), QString("Page 2 - Third"));
}

// Add New Page, Rename Page and Clear Page, undone in turn from the last: the files are as
// before each.
void TestForm1Pages::undoOfPageCommandsUndoesTheirFiles() {
    TempWorkDir dir;
    makePages(dir, {"First"});
    Form1 form;
    form.show();
    answerNameDialog(form, "renamepage", "Form17", "Renamed", "Command1");
    answerNameDialog(form, "newpage", "Form16", "Added", "Command1");
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"Renamed", "Added"}));
    // Adding a page leaves the form on it, so the form goes back to page 1 to have rows to clear.
    QVERIFY(form.goToPage(1));
    ModalDriver driver;
    driver.message("Clear Page", ClearQuestion, QMessageBox::Yes).start();
    trigger(form, "clearpage");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(undoText(form), QString("&Undo Clear Page \u201CRenamed\u201D"));

    pressUndo(&form);
    // Clear Page is undone first, as the latest change. The next undo takes back the added page
    // although another page is on screen, and its file goes with it.
    QCOMPARE(descriptions(form), pageRows("First"));
    QCOMPARE(undoText(form), QString("&Undo Add New Page \u201CAdded\u201D"));
    pressUndo(&form);
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"Renamed"}));
    QCOMPARE(filesOf(dir), (QStringList{"pageno.lf", "urls 1.lf"}));
    QCOMPARE(pageButton(form), QString("Page 1 - Renamed"));
    // The undo of a rename is named after the old name, the one it will bring back.
    QCOMPARE(undoText(form), QString("&Undo Rename Page \u201CFirst\u201D"));
    pressUndo(&form);
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"First"}));
    QCOMPARE(pageButton(form), QString("Page 1 - First"));
    QCOMPARE(dir.read(pageFile(1)), pageBytes("First"));

    // Two of the three undone steps are repeated, the rename and the adding, so the form ends on
    // the added page; the clearing is left undone.
    pressRedo(&form);
    pressRedo(&form);
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"Renamed", "Added"}));
    QCOMPARE(pageButton(form), QString("Page 2 - Added"));
}

// The stack keeps the run's changes: a hundred and more sorts are taken back one by one.
void TestForm1Pages::undoGoesBackAHundredSteps() {
    TempWorkDir dir;
    dir.write("pageno.lf", nameBytes({"Sorted"}));
    // The three rows start in an order that neither sort gives, and the two sorts differ from each
    // other: by description a, b, c, by email a, c, b. So each of the alternating sorts changes
    // the table and leaves a step to undo.
    dir.write(pageFile(1), UrlRecord{"b", "http://b", "", "NONE", "Zed"}.toBytes() +
                               UrlRecord{"a", "http://a", "", "NONE", "Amy"}.toBytes() +
                               UrlRecord{"c", "http://c", "", "NONE", "Bob"}.toBytes());
    Form1 form;
    form.show();
    constexpr int Steps = 120;
    for (int k = 0; k < Steps; ++k)
        trigger(form, k % 2 == 0 ? "sortbydescription" : "sortbyemail");
    // The last step has k = 119, which is odd and so sorts by email: Amy, Bob, Zed, which are the
    // rows a, c, b.
    QCOMPARE(descriptions(form), (QStringList{"a", "c", "b"}));
    for (int k = 0; k < Steps; ++k)
        pressUndo(&form);
    // The starting order is back and undo is disabled, so 120 sorts made exactly 120 steps: none
    // was dropped from the bottom of the stack and none was merged with another.
    QCOMPARE(descriptions(form), (QStringList{"b", "a", "c"}));
    QVERIFY(!control<QAction>(&form, "undo")->isEnabled());
}

QTEST_MAIN(TestForm1Pages)
#include "test_form1_pages.moc"
