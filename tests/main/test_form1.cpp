// SPDX-License-Identifier: MIT
#include "data/records.h"
#include "faultinjection.h"
#include "listlines.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "tempworkdir.h"
#include "ui/listtable.h"

#include <QAction>
#include <QDir>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

namespace {

// Builds one page record of 890 bytes. "NONE" is the entry for a row with no password or e-mail
// attached.
QByteArray urlRecord(const QString &description, const QString &url, const QString &comment = {},
                     const QString &password = "NONE", const QString &email = "NONE") {
    return UrlRecord{description, url, comment, password, email}.toBytes();
}

// Each name becomes one record padded with blanks to 50 bytes, so n names make 50 × n bytes.
QByteArray pageNames(const QStringList &names) {
    QByteArray bytes;
    for (const QString &name : names)
        bytes += PageNameRecord{name}.toBytes();
    return bytes;
}

// The numbers start at 1 while table rows start at 0, so row 0 holds "site 1". Another prefix
// marks the rows of another page, so a mix-up of pages shows in the bytes.
QByteArray rows(int n, const QString &prefix = "site") {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += urlRecord(QString("%1 %2").arg(prefix).arg(i), QString("http://%1/").arg(i));
    return bytes;
}

// The four lists are the columns of one table, in the order description, URL, password and e-mail.
// n runs from 1 to 4.
QListView *list(Form1 &form, int n) {
    return control<QListView>(&form, QString("List%1").arg(n));
}

// These four buttons act on a selected row: launch, edit, delete and comment. The tests expect
// them to be enabled or disabled together and compare with four equal values.
QList<bool> rowButtonsEnabled(Form1 &form) {
    QList<bool> enabled;
    for (const char *name : {"Command3", "Command4", "Command6", "Command7"})
        enabled.append(control<QPushButton>(&form, name)->isEnabled());
    return enabled;
}

// One entry for each list, -1 where no line is selected. Four equal values mean that the lists
// agree on the row.
QList<int> selections(Form1 &form) {
    QList<int> rows;
    for (int n = 1; n <= 4; ++n)
        rows.append(ListTable::selectedRow(list(form, n)));
    return rows;
}

// The counterpart of selections for scrolling: four equal values mean that the same row stands at
// the top of every list.
QList<int> topRows(Form1 &form) {
    QList<int> rows;
    for (int n = 1; n <= 4; ++n)
        rows.append(ListTable::topRow(list(form, n)));
    return rows;
}

// Returns only after the command has run, with any modal dialog it opens. Tests that expect a
// dialog start the driver first.
void trigger(Form1 &form, const char *action) {
    control<QAction>(&form, action)->trigger();
}

// Gives one list a selection and first visible line of its own, as if the others had not
// followed yet.
void setAlone(QListView *widget, int selected, int top) {
    // The signals of the list and of its scroll bar are held back until the function returns,
    // since the form would otherwise hear of the change and move the other lists along.
    const QSignalBlocker blocker(widget);
    const QSignalBlocker scrollBlocker(widget->verticalScrollBar());
    ListTable::setSelectedRow(widget, selected);
    // Set after the selection, so that a scroll caused by selecting a line cannot undo it.
    ListTable::setTopRow(widget, top);
}

} // namespace

// Each test makes its TempWorkDir before the form or the program, because that folder is where the
// data files are looked for. Files written before the form is made are what the start finds; what
// is done to them afterwards is met only by a later save.
class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void startsInAnEmptyFolder();
    void startUpReadsThePageNamesPageOneAndTheBooks();
    void startUpCountsWholeRowsOfPageOne_data();
    void startUpCountsWholeRowsOfPageOne();
    void windowHasItsControlsAndMenus();
    void shortcutsTriggerTheirMenuItems_data();
    void shortcutsTriggerTheirMenuItems();
    void aClickAlignsTheListsAndSetsTheRowButtons_data();
    void aClickAlignsTheListsAndSetsTheRowButtons();
    void theKeyboardMovesAllFourLists();
    void aClickBelowTheLastLineKeepsTheSelection_data();
    void aClickBelowTheLastLineKeepsTheSelection();
    void pointerMovementAlignsOnTheLeadingList_data();
    void pointerMovementAlignsOnTheLeadingList();
    void pointerMovementRealignsASingleStrayList_data();
    void pointerMovementRealignsASingleStrayList();
    void doubleClicksOnTheAssociationListsOnlyExplain_data();
    void doubleClicksOnTheAssociationListsOnlyExplain();
    void updateDatabaseWritesTheRowsOnScreen();
    void eachWayOutWritesWhatItShould_data();
    void eachWayOutWritesWhatItShould();
    void exitAnsweredNoThenTheCloseBoxAsksAgain();
    void aFailedSaveIsReportedAndNotCalledDone();
    void aFailedSaveOnExitAsksBeforeQuitting_data();
    void aFailedSaveOnExitAsksBeforeQuitting();
    void anUnopenableFileIsReportedAtStartUp();
    void tooManyPageNamesAreKeptOnDisk();
    void tooManyRowsAreBackedUpBeforeTheyAreDropped();
    void aLargeBookFillsTheFirstHundredChoices();
    void theSessionEndingSavesWithoutAsking_data();
    void theSessionEndingSavesWithoutAsking();
};

void TestForm1::startsInAnEmptyFolder() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    // The start itself writes the file with one name, padded to the 50 bytes of a record.
    QCOMPARE(dir.read("pageno.lf"), QByteArray("Untitled").leftJustified(50, ' '));
    // The files may hold passwords and addresses, so they have to be created readable and writable
    // by their owner alone.
    for (const char *name : {"pageno.lf", "urls 1.lf", "passwords.lf", "email.lf"})
        QCOMPARE(dir.mode(name), 0600);
    QCOMPARE(dir.read("urls 1.lf").size(), 0);
    QCOMPARE(dir.read("passwords.lf").size(), 0);
    QCOMPARE(dir.read("email.lf").size(), 0);
    // The browser file is not among those a start creates, so other tests can take its absence as
    // a sign that nothing was launched.
    QVERIFY(!dir.exists("browser.lf"));
    QCOMPARE(control<QPushButton>(&form, "Command9")->text(), QString("Page 1 - Untitled"));
    QCOMPARE(rowButtonsEnabled(form), QList<bool>(4, false));
    QCOMPARE(form.table().rowCount(), 0);

    const AppState &state = form.state();
    QCOMPARE(state.PageCount, 1);
    QCOMPARE(state.CurrentPage, 1);
    // Page names are counted from 1 and keep their padding in memory, while the page button shows
    // them without it.
    QCOMPARE(state.PageNames(1), QString("Untitled").leftJustified(50, ' '));
    QCOMPARE(state.PasswordChoiceCount, 0);
    QCOMPARE(state.EmailChoiceCount, 0);
    QCOMPARE(state.PageFilePaths(1), dir.filePath("urls 1.lf"));
    QCOMPARE(state.BrowserFilePath, dir.filePath("browser.lf"));
    QVERIFY(!state.ExitConfirmed);
}

void TestForm1::startUpReadsThePageNamesPageOneAndTheBooks() {
    TempWorkDir dir;
    // The third name is blank and still counts as a page, so the number of pages follows from the
    // number of records and not from their text.
    dir.write("pageno.lf", pageNames({"Work", "Home", "  "}));
    dir.write("urls 1.lf", urlRecord("Search*", "http://search/", "found it", "pw1", "Ann") +
                               urlRecord("News", "news:comp.lang"));
    // Page 2 has rows of its own that must not be loaded: the table has to show the 2 rows of page
    // 1, not 5.
    dir.write("urls 2.lf", rows(3, "second"));
    // The second password is empty and the third has two blanks inside. An empty one has to keep
    // its place, or the choices after it would no longer match their records.
    dir.write("passwords.lf", PasswordRecord{"me", "pw1", "       NONE"}.toBytes() +
                                  PasswordRecord{"you", "", "       NONE"}.toBytes() +
                                  PasswordRecord{"they", "pw3  x", "       NONE"}.toBytes());
    dir.write("email.lf", AddressRecord{"Ann", "ann@example.org", "         NONE"}.toBytes());
    Form1 form;
    form.show();

    const AppState &state = form.state();
    QCOMPARE(state.PageCount, 3);
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(state.PageFilePaths(k), dir.filePath(QString("urls %1.lf").arg(k)));
    QCOMPARE(control<QPushButton>(&form, "Command9")->text(), QString("Page 1 - Work"));
    QCOMPARE(form.table().rowCount(), 2);
    // The table holds the fields padded to their full widths of 120, 260, 50 and 60 characters.
    // Comments and choices are handed out without the padding.
    QCOMPARE(form.table().text(0, 0), QString("Search*").leftJustified(120, ' '));
    QCOMPARE(form.table().text(0, 1), QString("http://search/").leftJustified(260, ' '));
    QCOMPARE(form.table().text(0, 2), QString("pw1").leftJustified(50, ' '));
    QCOMPARE(form.table().text(0, 3), QString("Ann").leftJustified(60, ' '));
    QCOMPARE(form.table().text(1, 1), QString("news:comp.lang").leftJustified(260, ' '));
    QCOMPARE(form.page().comment(0), QString("found it"));
    QCOMPARE(form.page().comment(1), QString());

    QCOMPARE(state.PasswordChoiceCount, 3);
    QCOMPARE(state.PasswordChoices(1), QString("pw1"));
    QCOMPARE(state.PasswordChoices(2), QString());
    QCOMPARE(state.PasswordChoices(3), QString("pw3  x"));
    QCOMPARE(state.EmailChoiceCount, 1);
    QCOMPARE(state.EmailChoices(1), QString("Ann"));
    // Loading rows selects none of them, so the row buttons stay disabled until the user picks a
    // line.
    QCOMPARE(rowButtonsEnabled(form), QList<bool>(4, false));
}

// A record takes 890 bytes. 1780 bytes are exactly 2 records, while 1000 bytes are one record and
// 110 bytes over, which do not count as a row.
void TestForm1::startUpCountsWholeRowsOfPageOne_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("rowCount");
    QTest::newRow("0 bytes") << QByteArray() << 0;
    QTest::newRow("1780 bytes") << rows(2) << 2;
    QTest::newRow("1000 bytes") << rows(1) + QByteArray(110, 'x') << 1;
}

void TestForm1::startUpCountsWholeRowsOfPageOne() {
    QFETCH(QByteArray, page);
    QFETCH(int, rowCount);
    TempWorkDir dir;
    dir.write("urls 1.lf", page);
    // The form is never shown, so the rows have to be there as soon as it has been constructed.
    Form1 form;
    QCOMPARE(form.table().rowCount(), rowCount);
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(lineCount(list(form, n)), rowCount);
}

void TestForm1::windowHasItsControlsAndMenus() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    QCOMPARE(form.windowTitle(), QString("Linkfold"));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());

    const QList<std::pair<const char *, const char *>> buttons = {
        {"Command8", "<< BACK<<"}, {"Command10", ">> NEXT >>"}, {"Command3", "LAUNCH!"},
        {"Command5", "Add URL"},   {"Command4", "Edit URL"},    {"Command6", "Delete URL"},
        {"Command7", "Comment"},   {"Command1", "Passwords"},   {"Command2", "E-Mail"}};
    for (const auto &[name, caption] : buttons)
        QCOMPARE(control<QPushButton>(&form, name)->text(), QString(caption));

    // Back at the left, the page button in the middle and widest, next at the right.
    auto *back = control<QPushButton>(&form, "Command8");
    auto *page = control<QPushButton>(&form, "Command9");
    auto *next = control<QPushButton>(&form, "Command10");
    QVERIFY(back->x() < page->x() && page->x() < next->x());
    QVERIFY(page->width() > back->width() && page->width() > next->width());

    // Column widths in about the proportion 3255 : 2655 : 1815 : 1455.
    const double unit = list(form, 1)->width() / 3255.0;
    const QList<int> designed = {3255, 2655, 1815, 1455};
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(qAbs(list(form, n)->width() - designed.at(n - 1) * unit) <
                0.1 * designed.at(n - 1) * unit);
        // Widths alone would not notice two columns that changed places, so each list also has to
        // start to the right of the one before.
        if (n > 1)
            QVERIFY(list(form, n)->x() > list(form, n - 1)->x());
    }
    // Menu texts are compared with their & marks, so losing or moving a keyboard mnemonic fails
    // the test as well.
    QCOMPARE(control<QAction>(&form, "delete")->text(), QString("&Delete URL"));
    QCOMPARE(control<QAction>(&form, "sortbyemail")->text(), QString("By E-Mail Addresses"));
    QCOMPARE(control<QMenu>(&form, "sort2")->title(), QString("Sort URLs"));
    QCOMPARE(control<QMenu>(&form, "records")->title(), QString("&Personal Records"));
}

// The key is kept as an int in the table and turned back into Qt::Key in the test, where Ctrl is
// added to it.
void TestForm1::shortcutsTriggerTheirMenuItems_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("key");
    QTest::newRow("Add New Page") << "newpage" << int(Qt::Key_A);
    QTest::newRow("Delete Page") << "deletepage" << int(Qt::Key_D);
    QTest::newRow("Rename Page") << "renamepage" << int(Qt::Key_R);
    QTest::newRow("Clear Page") << "clearpage" << int(Qt::Key_C);
    QTest::newRow("Change Browser") << "changebrowser4" << int(Qt::Key_B);
    QTest::newRow("Update Database") << "update" << int(Qt::Key_U);
    QTest::newRow("Exit") << "exit5" << int(Qt::Key_Q);
}

// The focus sits in a list, as it does while the user works on the table.
void TestForm1::shortcutsTriggerTheirMenuItems() {
    QFETCH(QString, action);
    QFETCH(int, key);
    TempWorkDir dir;
    dir.write("urls 1.lf", rows(2));
    Form1 form;
    form.show();
    // Qt delivers a shortcut only to the active window, so a key sent earlier would be lost.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    list(form, 1)->setFocus();
    auto *menuAction = control<QAction>(&form, action);
    // Cuts the action off from the form, so that Exit or Delete Page does not really run and open
    // a dialog. The spy has to be connected after this line, or it would be cut off too.
    menuAction->disconnect();
    QSignalSpy triggered(menuAction, &QAction::triggered);
    QTest::keyClick(list(form, 1), Qt::Key(key), Qt::ControlModifier);
    // Exactly one trigger also rules out a shortcut claimed twice, which Qt would report as
    // ambiguous without triggering the action.
    QCOMPARE(triggered.count(), 1);
}

void TestForm1::aClickAlignsTheListsAndSetsTheRowButtons_data() {
    QTest::addColumn<int>("clicked");
    for (int n = 1; n <= 4; ++n)
        QTest::addRow("List%d", n) << n;
}

void TestForm1::aClickAlignsTheListsAndSetsTheRowButtons() {
    QFETCH(int, clicked);
    TempWorkDir dir;
    dir.write("urls 1.lf", rows(40));
    Form1 form;
    form.show();
    QListView *widget = list(form, clicked);
    // Only the clicked list is scrolled to row 12, with nothing selected; the others still stand
    // at the top. They therefore have to follow both the new selection and the scroll position.
    setAlone(widget, -1, 12);
    // Rows 12, 13 and 14 are the first three visible lines, so row 14 is the third. It can be
    // clicked without the list scrolling first.
    const QRect third = lineRect(widget, 14);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(selections(form), QList<int>(4, 14));
    QCOMPARE(topRows(form), QList<int>(4, 12));
    QCOMPARE(rowButtonsEnabled(form), QList<bool>(4, true));
}

void TestForm1::theKeyboardMovesAllFourLists() {
    TempWorkDir dir;
    dir.write("urls 1.lf", rows(5));
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The click in the last list gives it the focus and selects row 1, from where the arrow key
    // goes on.
    QTest::mouseClick(list(form, 4)->viewport(), Qt::LeftButton, {},
                      lineRect(list(form, 4), 1).center());
    QTest::keyClick(list(form, 4), Qt::Key_Down);
    QCOMPARE(selections(form), QList<int>(4, 2));
    // The second key press checks that bringing the lists into line has not upset the row the
    // keyboard moves from: it has to go from 2 to 3.
    QTest::keyClick(list(form, 4), Qt::Key_Down);
    QCOMPARE(selections(form), QList<int>(4, 3));
}

void TestForm1::aClickBelowTheLastLineKeepsTheSelection_data() {
    // The rows are the same four lists, so the other test's table is used again.
    aClickAlignsTheListsAndSetsTheRowButtons_data();
}

void TestForm1::aClickBelowTheLastLineKeepsTheSelection() {
    QFETCH(int, clicked);
    TempWorkDir dir;
    dir.write("urls 1.lf", rows(3));
    Form1 form;
    form.show();
    form.table().selectRow(1);
    // The row is selected by code and not by a click, so the buttons are brought up to date by
    // hand before the click that must leave them alone.
    form.UpdateRowButtons();
    QWidget *viewport = list(form, clicked)->viewport();
    // Three rows fill only the upper part of the list, so a point 5 pixels above the lower edge
    // lies on no line.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, viewport->height() - 5));
    QCOMPARE(selections(form), QList<int>(4, 1));
    QCOMPARE(rowButtonsEnabled(form), QList<bool>(4, true));
}

// The first three lists all follow List1, and only the pointer over List4 makes that list the
// leader.
void TestForm1::pointerMovementAlignsOnTheLeadingList_data() {
    QTest::addColumn<int>("over");
    QTest::addColumn<int>("leader");
    QTest::newRow("over List1") << 1 << 1;
    QTest::newRow("over List2") << 2 << 1;
    QTest::newRow("over List3") << 3 << 1;
    QTest::newRow("over List4") << 4 << 4;
}

void TestForm1::pointerMovementAlignsOnTheLeadingList() {
    QFETCH(int, over);
    QFETCH(int, leader);
    TempWorkDir dir;
    dir.write("urls 1.lf", rows(60));
    Form1 form;
    form.show();
    // Every list gets values of its own, so the result tells which one led: List1 has row 3
    // selected and row 5 at the top, List4 has 12 and 20. The 60 rows leave enough room to scroll
    // that far.
    for (int n = 1; n <= 4; ++n)
        setAlone(list(form, n), n * 3, n * 5);
    QTest::mouseMove(list(form, over)->viewport(), QPoint(20, 20));
    QCOMPARE(selections(form), QList<int>(4, leader * 3));
    QCOMPARE(topRows(form), QList<int>(4, leader * 5));
    QCOMPARE(rowButtonsEnabled(form), QList<bool>(4, false)); // pointer movement sets no buttons
}

// One list scrolled on its own, or holding another line, is brought back by the next move.
void TestForm1::pointerMovementRealignsASingleStrayList_data() {
    // The other three lists hold row 4 with row 6 at the top. Each case differs from that in one
    // respect: the scroll position, the selected row, or having no row at all.
    QTest::addColumn<int>("stray");
    QTest::addColumn<int>("straySelected");
    QTest::addColumn<int>("strayTop");
    QTest::newRow("scrolled alone") << 3 << 4 << 11;
    QTest::newRow("another line") << 2 << 9 << 6;
    QTest::newRow("no line") << 4 << -1 << 6;
}

void TestForm1::pointerMovementRealignsASingleStrayList() {
    QFETCH(int, stray);
    QFETCH(int, straySelected);
    QFETCH(int, strayTop);
    TempWorkDir dir;
    dir.write("urls 1.lf", rows(60));
    Form1 form;
    form.show();
    for (int n = 1; n <= 4; ++n)
        setAlone(list(form, n), 4, 6);
    // Overrides one list after the loop has set all four. List1 is never the stray one, so it can
    // serve as the leader under the pointer.
    setAlone(list(form, stray), straySelected, strayTop);
    // A point of its own for each case: the pointer resting where it was moves nothing.
    QTest::mouseMove(list(form, 1)->viewport(), QPoint(20, 20 + stray));
    QCOMPARE(selections(form), QList<int>(4, 4));
    QCOMPARE(topRows(form), QList<int>(4, 6));
}

void TestForm1::doubleClicksOnTheAssociationListsOnlyExplain_data() {
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("List3") << 3 << "Passwords"
                           << "If you want to copy the password to the clipboard, do it through "
                              "the Passwords window.";
    QTest::newRow("List4") << 4 << "E-Mail"
                           << "If you want to send e-mail to this person, do it through the "
                              "E-Mail Addresses window.";
}

void TestForm1::doubleClicksOnTheAssociationListsOnlyExplain() {
    QFETCH(int, clicked);
    QFETCH(QString, title);
    QFETCH(QString, text);
    TempWorkDir dir;
    dir.write("urls 1.lf", rows(3));
    Form1 form;
    form.show();
    ModalDriver driver;
    // The box opens inside the double-click and holds it up, so its answer is prepared first.
    driver.message(title, text).start();
    QWidget *viewport = list(form, clicked)->viewport();
    const QPoint onRow = lineRect(list(form, clicked), 1).center();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, onRow);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().first().icon, QMessageBox::Information);
    // A single OK button means that the box only informs; there is no choice that could start
    // anything.
    QCOMPARE(driver.messages().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(form.table().rowCount(), 3);
    // A launch would have to deal with the browser file, so its absence shows that the
    // double-click did not reach that far.
    QVERIFY(!dir.exists("browser.lf"));
}

void TestForm1::updateDatabaseWritesTheRowsOnScreen() {
    TempWorkDir dir;
    dir.write("urls 1.lf", rows(5));
    Form1 form;
    form.show();
    form.table().removeRow(1);
    // The rows move up after the first removal: taking row 1 out of sites 1 to 5 leaves 1, 3, 4,
    // 5, and row 2 is then site 4. Sites 1, 3 and 5 remain.
    form.table().removeRow(2);
    ModalDriver driver;
    driver.message("Update Database", "The database has been updated.").start();
    trigger(form, "update");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().first().icon, QMessageBox::Information);
    const QByteArray saved = dir.read("urls 1.lf");
    // Three rows of 890 bytes make 2670. The second record begins at byte 890 and has to be site
    // 3, which shows that the removed rows left no gap.
    QCOMPARE(saved.size(), 2670);
    QCOMPARE(UrlRecord::fromBytes(saved.mid(890, 890)).Description.trimmed(), QString("site 3"));

    form.table().clear();
    driver.message("Update Database", "The database has been updated.").start();
    trigger(form, "update");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Saving an empty table has to empty the file as well; otherwise the deleted rows would come
    // back at the next start.
    QCOMPARE(dir.read("urls 1.lf").size(), 0);
}

void TestForm1::eachWayOutWritesWhatItShould_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("pageWritten");
    QTest::addColumn<bool>("namesWritten");
    QTest::addColumn<bool>("closed");
    // Exit writes the page and leaves the names alone, while the close box writes both. With No,
    // neither way writes anything.
    QTest::newRow("Exit, Yes") << "exit" << true << true << false << true;
    QTest::newRow("Exit, No") << "exit" << false << false << false << false;
    QTest::newRow("close box, Yes") << "close" << true << true << true << true;
    QTest::newRow("close box, No") << "close" << false << false << false << false;
}

// On page 2 of 3 with a row added and a page name changed in memory only.
void TestForm1::eachWayOutWritesWhatItShould() {
    QFETCH(QString, way);
    QFETCH(bool, answer);
    QFETCH(bool, pageWritten);
    QFETCH(bool, namesWritten);
    QFETCH(bool, closed);
    TempWorkDir dir;
    const QByteArray names = pageNames({"One", "Two", "Three"});
    dir.write("pageno.lf", names);
    // Page k gets k rows with a prefix of its own, so a page written to the wrong file differs in
    // both length and text.
    for (int k = 1; k <= 3; ++k)
        dir.write(QString("urls %1.lf").arg(k), rows(k, QString("page%1").arg(k)));
    Form1 form;
    form.show();
    // Working on page 2 shows that the save goes to the page on screen and not simply to the
    // first.
    QVERIFY(form.ShowPage(2));
    form.table().appendRow({"new", "http://new/", "NONE", "NONE"});
    // Rows count from 0, so the row just added to the two existing ones is row 2.
    form.page().setText(2, PageColumns::Comment, "note");
    form.state().PageNames(3) = "Renamed";

    ModalDriver driver;
    driver
        .message("Exit Linkfold", "Are you sure you want to exit Linkfold?",
                 answer ? QMessageBox::Yes : QMessageBox::No)
        .start();
    if (way == "exit")
        trigger(form, "exit5");
    else
        form.close();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The save succeeds here, so the question before leaving has to be the only message.
    QCOMPARE(driver.messages().size(), 1);
    QCOMPARE(driver.messages().first().icon, QMessageBox::Warning);
    QCOMPARE(driver.messages().first().buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(form.isVisible(), !closed);

    QCOMPARE(dir.read("urls 1.lf"), rows(1, "page1"));
    QCOMPARE(dir.read("urls 3.lf"), rows(3, "page3"));
    const QByteArray expectedPage =
        rows(2, "page2") + urlRecord("new", "http://new/", "note", "NONE", "NONE");
    QCOMPARE(dir.read("urls 2.lf"), pageWritten ? expectedPage : rows(2, "page2"));
    QCOMPARE(dir.read("pageno.lf"), namesWritten ? pageNames({"One", "Two", "Renamed"}) : names);
    // Only Exit answered with Yes sets this. The close box leaves it false even when it closes the
    // window.
    QCOMPARE(form.state().ExitConfirmed, way == "exit" && answer);
}

void TestForm1::exitAnsweredNoThenTheCloseBoxAsksAgain() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    ModalDriver driver;
    // Two separate questions are expected. A No must not be remembered in a way that lets the
    // close box go ahead without asking.
    driver.message("Exit Linkfold", {}, QMessageBox::No)
        .message("Exit Linkfold", {}, QMessageBox::Yes)
        .start();
    trigger(form, "exit5");
    QVERIFY(form.isVisible());
    form.close();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(!form.isVisible());
}

void TestForm1::aFailedSaveIsReportedAndNotCalledDone() {
    TempWorkDir dir;
    dir.write("urls 1.lf", rows(2));
    Form1 form;
    form.show();
    form.table().appendRow({"kept", "http://kept/", "NONE", "NONE"});
    // The fault comes after the form has read the page, so the start passes without a warning and
    // only the save meets it.
    QVERIFY(injectFault(dir.filePath("urls 1.lf"), Fault::Folder));
    ModalDriver driver;
    driver.message("File Error", {}).start();
    trigger(form, "update");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // One message in all: the error must not be followed by the one that says the database has
    // been updated.
    QCOMPARE(driver.messages().size(), 1);
    QVERIFY(driver.messages().first().text.contains(dir.filePath("urls 1.lf")));
    QCOMPARE(driver.messages().first().icon, QMessageBox::Warning);
    // The two loaded rows and the added one are still in the table, so the user can try to save
    // again.
    QCOMPARE(form.table().rowCount(), 3);
}

void TestForm1::aFailedSaveOnExitAsksBeforeQuitting_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("quit");
    QTest::newRow("Exit, stay") << "exit" << false;
    QTest::newRow("Exit, quit") << "exit" << true;
    QTest::newRow("close box, stay") << "close" << false;
    QTest::newRow("close box, quit") << "close" << true;
}

void TestForm1::aFailedSaveOnExitAsksBeforeQuitting() {
    QFETCH(QString, way);
    QFETCH(bool, quit);
    TempWorkDir dir;
    Form1 form;
    form.show();
    form.table().appendRow({"kept", "http://kept/", "NONE", "NONE"});
    QVERIFY(injectFault(dir.filePath("urls 1.lf"), Fault::Folder));
    ModalDriver driver;
    // The three boxes come in this order: the usual question, the error of the failed save, and a
    // second question whether to leave without it. The last answer alone decides whether the
    // window closes.
    driver.message("Exit Linkfold", "Are you sure you want to exit Linkfold?", QMessageBox::Yes)
        .message("File Error", {})
        .message("Exit Linkfold", {}, quit ? QMessageBox::Yes : QMessageBox::No)
        .start();
    if (way == "exit")
        trigger(form, "exit5");
    else
        form.close();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The third box offers the loss of unsaved rows, so its default has to be No and a hasty Enter
    // keeps the program open.
    QCOMPARE(driver.messages().at(2).defaultButton, QMessageBox::No);
    QCOMPARE(form.isVisible(), !quit);
    QCOMPARE(form.table().rowCount(), 1);
    // If the user stays, the flag has to be false again, or a later way out could take the exit as
    // already confirmed. If the user quits, either value will do.
    QVERIFY(!form.state().ExitConfirmed || quit);
}

void TestForm1::anUnopenableFileIsReportedAtStartUp() {
    TempWorkDir dir;
    QVERIFY(injectFault(dir.filePath("passwords.lf"), Fault::Folder));
    ModalDriver driver;
    driver.message("File Error", {}).start();
    Form1 form;
    form.show();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(driver.messages().first().text.contains(dir.filePath("passwords.lf")));
    QCOMPARE(form.state().PasswordChoiceCount, 0);
    // One file that cannot be opened does not stop the others from being set up: the page names
    // still give one page.
    QCOMPARE(form.state().PageCount, 1);
}

void TestForm1::tooManyPageNamesAreKeptOnDisk() {
    TempWorkDir dir;
    QStringList names;
    // The program holds 30 pages, so 35 names are 5 too many, the number the warning has to give.
    for (int k = 1; k <= 35; ++k)
        names.append(QString("Page name %1").arg(k));
    dir.write("pageno.lf", pageNames(names));
    ModalDriver driver;
    driver.message("Too Many Records", {}).start();
    Form1 form;
    form.show();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    const QString warning = driver.messages().first().text;
    QVERIFY(warning.contains(dir.filePath("pageno.lf")));
    QVERIFY(warning.contains("5 were not"));
    QCOMPARE(form.state().PageCount, 30);
    QCOMPARE(form.state().PageNames(30).trimmed(), QString("Page name 30"));

    driver.message("Exit Linkfold", {}, QMessageBox::Yes).start();
    form.close();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Closing writes the 30 names held in memory, yet all 35 have to be in the file afterwards.
    // The save therefore has to keep the records that were not loaded.
    QCOMPARE(dir.read("pageno.lf"), pageNames(names));
}

void TestForm1::tooManyRowsAreBackedUpBeforeTheyAreDropped() {
    TempWorkDir dir;
    dir.write("urls 1.lf", rows(105));
    ModalDriver driver;
    driver.message("Too Many Records", {}).start();
    Form1 form;
    form.show();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(driver.messages().first().text.contains(dir.filePath("urls 1.lf")));
    QVERIFY(driver.messages().first().text.contains("5 were not"));
    QCOMPARE(form.table().rowCount(), 100);
    // Reading alone changes nothing on disk, so there is no backup yet. It is due at the first
    // save that would drop rows.
    QVERIFY(!dir.exists("urls 1.lf.bak"));

    // Two saves follow each other. By the second one the file holds only 100 rows, and the backup
    // must not be replaced by that shorter version.
    driver.message("Update Database", {}).message("Update Database", {}).start();
    trigger(form, "update");
    trigger(form, "update");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The backup has all 105 rows and the page the 100 that were loaded.
    QCOMPARE(dir.read("urls 1.lf.bak"), rows(105));
    QCOMPARE(dir.read("urls 1.lf"), rows(100));
}

void TestForm1::aLargeBookFillsTheFirstHundredChoices() {
    TempWorkDir dir;
    QByteArray book;
    for (int k = 1; k <= 120; ++k)
        book += PasswordRecord{"login", QString("pw%1").arg(k), "       NONE"}.toBytes();
    dir.write("passwords.lf", book);
    Form1 form;
    form.show();
    // The choices stop at 100 of the 120 records. The book on disk stays whole, and no message is
    // expected, unlike with a page that has too many rows.
    QCOMPARE(form.state().PasswordChoiceCount, 100);
    QCOMPARE(form.state().PasswordChoices(100), QString("pw100"));
    QCOMPARE(dir.read("passwords.lf"), book);
}

void TestForm1::theSessionEndingSavesWithoutAsking_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("beforeStart");
    QTest::newRow("SIGTERM") << int(SIGTERM) << QString() << false;
    QTest::newRow("SIGHUP") << int(SIGHUP) << QString() << false;
    // Each file is obstructed in a row of its own, so the test can check that the other one is
    // still saved.
    QTest::newRow("SIGTERM, the page cannot be saved") << int(SIGTERM) << "urls 1.lf" << false;
    QTest::newRow("SIGHUP, the names cannot be saved") << int(SIGHUP) << "pageno.lf" << false;
    // The start-up warning about the page is open when the signal comes.
    QTest::newRow("SIGTERM over a start-up warning") << int(SIGTERM) << "urls 1.lf" << true;
}

// The real program: a signal is delivered to it the way a session manager or terminal would. It
// ends whatever it could not save, saying so on its error stream.
void TestForm1::theSessionEndingSavesWithoutAsking() {
    QFETCH(int, signal);
    QFETCH(QString, obstacle);
    QFETCH(bool, beforeStart);
    TempWorkDir dir;
    // A whole record and a stray piece: the save leaves the whole record alone.
    dir.write("urls 1.lf", rows(1) + QByteArray(110, 'x'));
    // One and a half names count as two; the second is written out whole.
    dir.write("pageno.lf", pageNames({"First"}) + QByteArray("Second").leftJustified(25, ' '));
    // Puts a folder with something in it in the file's place. A renamed file cannot replace it,
    // and it cannot be removed like an empty one, so the save has to fail even for a user who may
    // write everywhere.
    const auto obstruct = [&] {
        QVERIFY(QFile::remove(dir.filePath(obstacle)));
        QVERIFY(QDir(dir.path()).mkpath(obstacle + "/inside"));
    };
    // Obstructed before the start, the page causes a warning that nobody answers, so the signal
    // finds a modal dialog open.
    if (beforeStart)
        obstruct();
    QProcess program;
    program.setWorkingDirectory(dir.path());
    program.start(LINKFOLD_BINARY);
    QVERIFY(program.waitForStarted());
    // The test never writes email.lf, so its appearance shows that the program has started up far
    // enough to set up its books.
    QTRY_VERIFY_WITH_TIMEOUT(dir.exists("email.lf"), 10000);
    // Obstructed only now, after the file was read, so that the failure belongs to the save and
    // not to the start.
    if (!obstacle.isEmpty() && !beforeStart)
        obstruct();
    ::kill(pid_t(program.processId()), signal);
    // The result is kept and a program that hangs is killed before the check, so that a failed
    // test leaves no process behind.
    const bool finished = program.waitForFinished(10000);
    if (!finished)
        program.kill();
    QVERIFY(finished);

    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    // A normal exit shows that the program handled the signal itself; one ended by the signal's
    // default action would count as crashed.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // The exit code tells the caller whether everything was saved: 0 if so, 1 if a file could not
    // be written.
    QCOMPARE(program.exitCode(), obstacle.isEmpty() ? 0 : 1);
    if (obstacle.isEmpty()) {
        QVERIFY2(!errors.contains("could not be saved"), qPrintable(errors));
    } else {
        QVERIFY2(errors.contains(
                     QString("linkfold: \"%1\" could not be saved: ").arg(dir.filePath(obstacle))),
                 qPrintable(errors));
    }
    // When one file fails, the other still has to be saved. Of the 1000 bytes in the page, the 890
    // of the whole record remain.
    if (obstacle != "urls 1.lf")
        QCOMPARE(dir.read("urls 1.lf"), rows(1));
    // The file began with 50 + 25 bytes and has to end with two full records, 100 bytes.
    if (obstacle != "pageno.lf")
        QCOMPARE(dir.read("pageno.lf"), pageNames({"First", "Second"}));
}

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
