// SPDX-License-Identifier: MIT
#include "data/textutil.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "pagefiles.h"
#include "shortcutkeys.h"
#include "ui/listtable.h"
#include "urltablefixture.h"

#include <QListWidget>
#include <QTest>

namespace {

// Noted has values beyond its description and URL, so a transfer that dropped one of them would
// change the page bytes compared below.
const UrlRecord Noted = urlRecord("Noted*", "http://noted.example/", "a comment", "secret", "Ann");
const UrlRecord Plain = urlRecord("Plain", "http://plain.example/");
const UrlRecord Other = urlRecord("Other", "http://other.example/");

// Page 1 "First" shows Noted and Plain; page 2 "Second" holds Other.
void writePages(const TempWorkDir &dir, const QList<UrlRecord> &second = {Other}) {
    // The two names go with the two page files written below.
    dir.write("pageno.lf", nameBytes({"First", "Second"}));
    writeFirstPage(dir, {Noted, Plain});
    dir.write(pageFile(2), pageFileBytes(second));
}

void doubleClickRow(QListWidget *list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    // A double-click reaches a widget as a full click followed by the double-click event, so both
    // are sent, at the same point of the viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The page picker chooses the page of this row with a double-click.
ModalDriver &choosingPage(ModalDriver &driver, int row) {
    // The driver is returned without being started, so a caller can chain a further expected
    // message before start(). The row is captured by value because the lambda runs after this
    // function has returned.
    return driver.window("Form18", [row](QWidget *picker) {
        doubleClickRow(control<QListWidget>(picker, "List1"), row);
    });
}

// The first cell of each row in table order, without its trailing blanks, so that plain literals
// can be compared.
QStringList descriptions(Form1 &form) {
    QStringList texts;
    for (const QStringList &row : tableRows(form))
        texts.append(TrimTrailingBlanks(row.at(0)));
    return texts;
}

// Ctrl+M moves the entry and Ctrl+Shift+M copies it.
Qt::KeyboardModifiers modifiersOf(bool move) {
    return move ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier;
}

} // namespace

class TestForm1Transfer : public QObject {
    Q_OBJECT

private slots:
    void entryGoesToTheEndOfThePageChosen_data();
    void entryGoesToTheEndOfThePageChosen();
    void moveCannotChooseThePageOnScreen();
    void copyToThePageOnScreen();
    void fullPageIsRefused_data();
    void fullPageIsRefused();
    void undoReachesAPageShownBefore();
};

void TestForm1Transfer::entryGoesToTheEndOfThePageChosen_data() {
    QTest::addColumn<bool>("move");
    QTest::newRow("move") << true;
    QTest::newRow("copy") << false;
}

// The whole entry, comment and associations with it, is written to the other page's file at
// once; a moved one leaves the page on screen, whose file keeps it until the page is saved.
// Undo puts a moved one back on the page, saved, before it takes it from the other file; Redo
// does it again.
void TestForm1Transfer::entryGoesToTheEndOfThePageChosen() {
    QFETCH(bool, move);
    TempWorkDir dir;
    writePages(dir);
    Form1 form;
    form.show();
    clickRow(form, 0);

    QString title;
    QString marked;
    ModalDriver driver;
    driver
        .window("Form18",
                [&](QWidget *picker) {
                    // Title and text are taken while the picker is open and compared after the
                    // driver has finished: a QCOMPARE that failed in here would leave only the
                    // lambda, not the test.
                    title = picker->windowTitle();
                    auto *list = control<QListWidget>(picker, "List1");
                    marked = list->item(0)->text();
                    // Picker rows count from 0 and pages from 1, so row 1 is page 2.
                    doubleClickRow(list, 1);
                })
        .start();
    pressKeys(&form, Qt::Key_M, modifiersOf(move));
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(title, move ? QString("Move URL to Page") : QString("Copy URL to Page"));
    QCOMPARE(marked, QString("Page 1 - First (this page)"));
    QCOMPARE(dir.read(pageFile(2)), pageFileBytes({Other, Noted}));
    // For a move, the file and the screen differ at this point: the file still holds Noted and
    // Plain while the table shows Plain alone.
    QCOMPARE(dir.read(pageFile(1)), pageFileBytes({Noted, Plain}));
    QCOMPARE(descriptions(form), (move ? QStringList{"Plain"} : QStringList{"Noted*", "Plain"}));
    QCOMPARE(form.state().CurrentPage, 1);
    ModalDriver saving;
    saving.message("Update Database", "The database has been updated.").start();
    // Ctrl+U saves the page on screen. After a move this takes Noted out of the file of page 1, so
    // that Undo below has a saved removal to reverse.
    pressKeys(&form, Qt::Key_U, Qt::ControlModifier);
    QVERIFY2(saving.finish(), qPrintable(saving.failure()));
    QCOMPARE(dir.read(pageFile(1)), move ? pageFileBytes({Plain}) : pageFileBytes({Noted, Plain}));

    pressUndo(&form);
    QCOMPARE(dir.read(pageFile(2)), pageFileBytes({Other}));
    QCOMPARE(descriptions(form), (QStringList{"Noted*", "Plain"}));
    // No second Ctrl+U was pressed: after a move, Undo itself has taken this file from Plain alone
    // back to Noted and Plain. After a copy the file held both all along.
    QCOMPARE(dir.read(pageFile(1)), pageFileBytes({Noted, Plain}));
    QCOMPARE(rowComments(form).at(0), QString("a comment"));

    // Redo must append Noted to page 2 again and, for a move, take it off the table once more.
    pressRedo(&form);
    QCOMPARE(dir.read(pageFile(2)), pageFileBytes({Other, Noted}));
    QCOMPARE(descriptions(form), (move ? QStringList{"Plain"} : QStringList{"Noted*", "Plain"}));
}

void TestForm1Transfer::moveCannotChooseThePageOnScreen() {
    TempWorkDir dir;
    writePages(dir);
    Form1 form;
    form.show();
    clickRow(form, 1);

    // Stays false if the picker never opens, so the check below cannot pass by default.
    bool stayedOpen = false;
    ModalDriver driver;
    driver
        .window("Form18",
                [&](QWidget *picker) {
                    // Row 0 is page 1, the page on screen, which a move must not accept.
                    doubleClickRow(control<QListWidget>(picker, "List1"), 0);
                    stayedOpen = picker->isVisible();
                    // The picker is still open after the refused choice, so it has to be closed
                    // here for the key press that opened it to come to its end.
                    QTest::keyClick(picker, Qt::Key_Escape);
                })
        .start();
    pressKeys(&form, Qt::Key_M, Qt::ControlModifier);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QVERIFY(stayedOpen);
    QCOMPARE(descriptions(form), (QStringList{"Noted*", "Plain"}));
    QCOMPARE(dir.read(pageFile(2)), pageFileBytes({Other}));
    // A move that was given up must leave no step behind, or Undo would have something to reverse
    // that never happened.
    QVERIFY(!form.undoStack().canUndo());
}

void TestForm1Transfer::copyToThePageOnScreen() {
    TempWorkDir dir;
    writePages(dir);
    Form1 form;
    form.show();
    clickRow(form, 0);

    ModalDriver driver;
    // Row 0 is the page on screen. A copy accepts it, unlike a move.
    choosingPage(driver, 0).start();
    pressKeys(&form, Qt::Key_M, modifiersOf(false));
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // The copy goes to the end, as row 2, and not next to the row it was made from; its comment
    // comes with it.
    QCOMPARE(descriptions(form), (QStringList{"Noted*", "Plain", "Noted*"}));
    QCOMPARE(rowComments(form).at(2), QString("a comment"));
    pressUndo(&form);
    QCOMPARE(descriptions(form), (QStringList{"Noted*", "Plain"}));
}

void TestForm1Transfer::fullPageIsRefused_data() {
    QTest::addColumn<bool>("move");
    QTest::newRow("move") << true;
    QTest::newRow("copy") << false;
}

void TestForm1Transfer::fullPageIsRefused() {
    QFETCH(bool, move);
    QList<UrlRecord> full;
    // Exactly 100 rows, the most a page can hold, so one more entry is already too many.
    for (int k = 1; k <= 100; ++k)
        full.append(urlRecord(QString("Row %1").arg(k), QString("http://row%1.example/").arg(k)));
    TempWorkDir dir;
    writePages(dir, full);
    Form1 form;
    form.show();
    clickRow(form, 0);

    ModalDriver driver;
    // The picker is answered first and the refusal comes after it. Its title follows the command,
    // while the text is the same for both.
    choosingPage(driver, 1)
        .message(move ? "Move URL to Page" : "Copy URL to Page",
                 "Sorry, a page can hold at most 100 URLs, and Page 2 - Second holds as many. "
                 "Please choose another page.")
        .start();
    pressKeys(&form, Qt::Key_M, modifiersOf(move));
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // The refusal must come before anything changes: the full file, the table and the undo stack
    // are all as they were, for a move as well.
    QCOMPARE(dir.read(pageFile(2)), pageFileBytes(full));
    QCOMPARE(descriptions(form), (QStringList{"Noted*", "Plain"}));
    QVERIFY(!form.undoStack().canUndo());
}

// The other page was on screen before: its file, written by the copy, is this program's own
// change, which does not make Undo forget its steps.
void TestForm1Transfer::undoReachesAPageShownBefore() {
    TempWorkDir dir;
    writePages(dir);
    Form1 form;
    form.show();
    // Command10 goes on to page 2 and Command8 comes back to page 1, so page 2 has been on screen
    // before the copy writes its file.
    press(&form, "Command10");
    press(&form, "Command8");
    clickRow(form, 0);

    ModalDriver driver;
    choosingPage(driver, 1).start();
    pressKeys(&form, Qt::Key_M, modifiersOf(false));
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(dir.read(pageFile(2)), pageFileBytes({Other, Noted}));

    // Page 2 is not on screen now, so Undo has to work on its file: Other and Noted become Other
    // alone.
    pressUndo(&form);
    QCOMPARE(dir.read(pageFile(2)), pageFileBytes({Other}));
}

QTEST_MAIN(TestForm1Transfer)
#include "test_form1_transfer.moc"
