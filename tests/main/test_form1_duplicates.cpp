// SPDX-License-Identifier: MIT
#include "faultinjection.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "pagefiles.h"
#include "shortcutkeys.h"
#include "ui/listtable.h"
#include "urltablefixture.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// Entries with a comment have a star after the description here. The list of duplicates is
// expected to leave the star out and to show just the first line of the comment, "Morning read".
const UrlRecord BbcNews = urlRecord("BBC*", "http://www.bbc.co.uk/news", "Morning read\r\nsports");
const UrlRecord Guardian = urlRecord("Guardian", "https://www.theguardian.com/");
const UrlRecord Weather = urlRecord("Weather", "http://weather.example/");
// The same URL as BbcNews although it is spelled differently: scheme and host ignore case, and 80
// is the default port of http.
const UrlRecord BbcWork = urlRecord("BBC", "HTTP://WWW.BBC.CO.UK:80/news", {}, "pw", "Ann");
const UrlRecord Wiki = urlRecord("Wiki", "https://en.wikipedia.org/");
// Without the final slash this still counts as the Guardian's URL above.
const UrlRecord GuardianAgain = urlRecord("Guardian again", "https://www.theguardian.com");
// %6E is the letter n, so this path is /news once more and the entry belongs with BbcNews and
// BbcWork.
const UrlRecord BbcTravel = urlRecord("BBC travel*", "http://www.bbc.co.uk/%6Eews", "travel desk");

// Rows count from 0, so 55 entries above BbcTravel put it at row 55, and the tests use this number
// as its row too. It has to stay large enough that the list must scroll to show that row.
constexpr int TravelFillers = 55;

// Page 3 "Travel" holds BbcTravel below a page's worth of other entries.
QList<UrlRecord> travelRows() {
    QList<UrlRecord> rows;
    for (int k = 1; k <= TravelFillers; ++k)
        rows.append(urlRecord(QString("Trip %1").arg(k), QString("http://trip%1.example/").arg(k)));
    rows.append(BbcTravel);
    return rows;
}

// The BBC's news on every page, the Guardian on pages 1 and 2; page 1 "News" on screen.
void writeThreePages(const TempWorkDir &dir) {
    dir.write("pageno.lf", nameBytes({"News", "Work", "Travel"}));
    writeFirstPage(dir, {BbcNews, Guardian, Weather});
    dir.write(pageFile(2), pageFileBytes({BbcWork, Wiki, GuardianAgain}));
    dir.write(pageFile(3), pageFileBytes(travelRows()));
}

// A heading shows the URL as its first entry spells it, here that of page 1, and counts the
// entries below it. These constants are in the form that lines() builds, so a change there has to
// be made here as well.
const QString BbcHeading = "http://www.bbc.co.uk/news (3 entries)";
const QString BbcNewsLine = "[ ] Page 1 - News | BBC | http://www.bbc.co.uk/news | Morning read";
// An entry without a comment still has its last column, so the line ends in a separator and a
// space.
const QString BbcWorkLine = "[ ] Page 2 - Work | BBC | HTTP://WWW.BBC.CO.UK:80/news | ";
const QString BbcTravelLine =
    "[ ] Page 3 - Travel | BBC travel | http://www.bbc.co.uk/%6Eews | travel desk";
const QString GuardianHeading = "https://www.theguardian.com/ (2 entries)";
const QString GuardianLine = "[ ] Page 1 - News | Guardian | https://www.theguardian.com/ | ";
const QString GuardianAgainLine =
    "[ ] Page 2 - Work | Guardian again | https://www.theguardian.com | ";

QTreeWidget *tree(QWidget *window) {
    return control<QTreeWidget>(window, "Tree1");
}

// Each line of the list: a heading as it reads, an entry with its check box and its columns.
QStringList lines(QWidget *window) {
    QStringList shown;
    for (int k = 0; k < tree(window)->topLevelItemCount(); ++k) {
        const QTreeWidgetItem *item = tree(window)->topLevelItem(k);
        // Headings and entries are both top-level items. A heading is known by its first column
        // spanning the whole row, and it has no check box to report.
        if (item->isFirstColumnSpanned()) {
            shown.append(item->text(0));
            continue;
        }
        QStringList columns;
        for (int c = 0; c < item->columnCount(); ++c)
            columns.append(item->text(c));
        shown.append((item->checkState(0) == Qt::Checked ? "[x] " : "[ ] ") + columns.join(" | "));
    }
    return shown;
}

// Clicks line k of the list, as a person does.
void clickLine(QWidget *window, int k) {
    // visualItemRect gives viewport coordinates, so the click goes to the viewport. Headings count
    // in k: with the three pages above, 0 is the BBC's heading, 1 to 3 its entries, 4 the
    // Guardian's heading, 5 and 6 its entries.
    QTreeWidget *list = tree(window);
    const QRect line = list->visualItemRect(list->topLevelItem(k));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
}

// Clicks each line and checks it with the space bar.
void checkLines(QWidget *window, const QList<int> &chosen) {
    // The click makes the line current, and the space bar then toggles its box, so a line named
    // twice would end up unchecked.
    for (int k : chosen) {
        clickLine(window, k);
        QTest::keyClick(tree(window), Qt::Key_Space);
    }
}

// URLs ▸ Find Duplicates… by the keys: Alt+U opens the menu, D goes to Delete URL and then to
// Find Duplicates, which share the letter, and Return takes it. The driver answers the window.
bool openFindDuplicates(Form1 &form, ModalDriver &driver) {
    // The driver has to be waiting before the menu is used, since the window opened by Return
    // holds up this function until it is answered.
    driver.start();
    pressKeys(&form, Qt::Key_U, Qt::AltModifier);
    auto *menu = control<QMenu>(&form, "urls");
    // The keys below are sent straight to the menu, so it must be on screen first. If it never
    // shows, the function gives up without finishing the driver.
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) {
        qWarning("the URLs menu did not open");
        return false;
    }
    QTest::keyClick(menu, Qt::Key_D);
    QTest::keyClick(menu, Qt::Key_D);
    QTest::keyClick(menu, Qt::Key_Return);
    if (!driver.finish())
        qWarning("%s", qPrintable(driver.failure()));
    return driver.failure().isEmpty();
}

// The window is looked at by `look`, then closed with Escape.
bool lookAtDuplicates(Form1 &form, const std::function<void(QWidget *)> &look) {
    ModalDriver driver;
    driver.window("Form24", [&look](QWidget *window) {
        look(window);
        // Escape goes to the widget that has the focus, as a real key press would, so it must
        // close the window from there and not just from the window itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    return openFindDuplicates(form, driver);
}

// Checks the lines, presses Delete and answers the question with `answer`; what the question
// said goes to `question`, what the list shows then to `after`.
bool deleteLines(Form1 &form, const QList<int> &chosen, QMessageBox::StandardButton answer,
                 QStringList &after, ModalDriver::SeenMessage *question = nullptr) {
    ModalDriver driver;
    // The question comes up while the click on Command2 is still being handled, so the driver
    // answers it in the middle of the window's own step. When the click returns the deletion is
    // done or declined, and `after` can be read before Escape closes the window.
    driver
        .window("Form24",
                [&](QWidget *window) {
                    checkLines(window, chosen);
                    QTest::mouseClick(control<QPushButton>(window, "Command2"), Qt::LeftButton);
                    after = lines(window);
                    QTest::keyClick(window, Qt::Key_Escape);
                })
        .anyMessage(answer);
    const bool done = openFindDuplicates(form, driver);
    // anyMessage accepts whatever text appears, so a test that cares about the wording passes
    // `question` and compares it afterwards.
    if (question && !driver.messages().isEmpty())
        *question = driver.messages().first();
    return done;
}

// The star of a commented entry is kept here, unlike in the list of duplicates.
QStringList descriptions(Form1 &form) {
    QStringList texts;
    for (int row = 0; row < form.table().rowCount(); ++row)
        texts.append(form.table().text(row, 0).trimmed());
    return texts;
}

// Page 2 as written, the page on screen as read, and no step to undo.
void checkNothingChanged(const TempWorkDir &dir, Form1 &form) {
    // These checks return from this helper alone when they fail, so nothing that depends on them
    // should follow in the calling test.
    QCOMPARE(dir.read(pageFile(2)), pageFileBytes({BbcWork, Wiki, GuardianAgain}));
    QCOMPARE(descriptions(form), (QStringList{"BBC*", "Guardian", "Weather"}));
    QVERIFY(!form.undoStack().canUndo());
}

// Delete URL on a row of the page on screen, by the Delete key, answered Yes.
void deleteShownRow(Form1 &form, int row) {
    // The row is selected first because the Delete key acts on the selection. The row leaves the
    // screen, but page 1's file keeps it until the page is saved.
    clickRow(form, row);
    ModalDriver deleting;
    deleting.message("Delete URL", "Are you sure you want to delete this URL?", QMessageBox::Yes)
        .start();
    pressKeys(&form, Qt::Key_Delete, {});
    QVERIFY2(deleting.finish(), qPrintable(deleting.failure()));
}

// Ctrl+U saves the page on screen, whereas Alt+U in openFindDuplicates opens the menu.
void saveWithCtrlU(Form1 &form) {
    ModalDriver saving;
    saving.message("Update Database", "The database has been updated.").start();
    pressKeys(&form, Qt::Key_U, Qt::ControlModifier);
    QVERIFY2(saving.finish(), qPrintable(saving.failure()));
}

} // namespace

// The tests share one setting: writeThreePages lays out the files, Form1 shows page 1, and
// openFindDuplicates opens the window Form24, which a ModalDriver step works by mouse and keys.
// Lines of that window are addressed by number, headings included. Results are read from two
// places, because a deletion reaches the other pages' files at once but page 1's file only when
// that page is saved; until then its rows on screen are what counts.
class TestForm1Duplicates : public QObject {
    Q_OBJECT

private slots:
    void listsEntriesOfOneUrlAcrossPages();
    void pageOnScreenIsSavedBeforeTheListIsMade();
    void saysSoWhenThereAreNone();
    void goToShowsTheEntryOnItsPage_data();
    void goToShowsTheEntryOnItsPage();
    void deleteIsOneStepThatUndoAndRedoTakeAcrossPages();
    void answeringNoDeletesNothing();
    void deletingEveryEntryOfAUrlIsSaidInTheQuestion();
    void oneEntryIsAskedAboutAsDeleteUrlAsks();
    void failedWriteLeavesEveryPageAsItWas();
    void keysGoFromTheListToTheButtons();
};

void TestForm1Duplicates::listsEntriesOfOneUrlAcrossPages() {
    TempWorkDir dir;
    writeThreePages(dir);
    Form1 form;
    form.show();
    QStringList shown;
    QString label;
    // Both flags start as the opposite of what is expected, so the test fails if the lambda never
    // runs.
    bool goTo = false;
    bool remove = true;
    QVERIFY(lookAtDuplicates(form, [&](QWidget *window) {
        shown = lines(window);
        label = control<QLabel>(window, "Label1")->text();
        goTo = control<QPushButton>(window, "Command1")->isEnabled();
        remove = control<QPushButton>(window, "Command2")->isEnabled();
    }));
    // The groups follow the order in which their URLs first appear, page by page. Weather, Wiki
    // and the trips occur once and are left out. Command2 stays disabled because no entry is
    // checked yet.
    QCOMPARE(shown, (QStringList{BbcHeading, BbcNewsLine, BbcWorkLine, BbcTravelLine,
                                 GuardianHeading, GuardianLine, GuardianAgainLine}));
    QCOMPARE(label, QString("2 URLs are on more than one entry. Check the entries you want to "
                            "delete, or choose one and go to it."));
    QVERIFY(goTo);
    QVERIFY(!remove);
}

// A row deleted on screen and not yet saved: the page is saved as NEXT saves it, its name record
// with it, and the list is made from what the files then hold.
void TestForm1Duplicates::pageOnScreenIsSavedBeforeTheListIsMade() {
    TempWorkDir dir;
    writeThreePages(dir);
    Form1 form;
    form.show();
    deleteShownRow(form, 1);
    // The names file is changed behind the form's back. "News" can return to it only if the form
    // writes its name record along with the page.
    dir.write("pageno.lf", nameBytes({"Old name", "Work", "Travel"}));

    QStringList shown;
    QVERIFY(lookAtDuplicates(form, [&shown](QWidget *window) { shown = lines(window); }));
    QCOMPARE(dir.read(pageFile(1)), pageFileBytes({BbcNews, Weather}));
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"News", "Work", "Travel"}));
    // With Guardian gone from page 1, GuardianAgain is the single entry of that URL, so its whole
    // group disappears.
    QCOMPARE(shown, (QStringList{BbcHeading, BbcNewsLine, BbcWorkLine, BbcTravelLine}));
}

void TestForm1Duplicates::saysSoWhenThereAreNone() {
    TempWorkDir dir;
    dir.write("pageno.lf", nameBytes({"News", "Work"}));
    // Two entries on different pages have an empty URL. They must not be reported as duplicates of
    // each other.
    writeFirstPage(dir, {BbcNews, Guardian, urlRecord("Blank", "")});
    dir.write(pageFile(2), pageFileBytes({Wiki, urlRecord("Also blank", "")}));
    Form1 form;
    form.show();
    // The starting values differ from the expected ones, so an empty list proves that the window
    // was really looked at.
    QStringList shown{"not looked at"};
    QString label;
    bool buttons = true;
    QVERIFY(lookAtDuplicates(form, [&](QWidget *window) {
        shown = lines(window);
        label = control<QLabel>(window, "Label1")->text();
        buttons = control<QPushButton>(window, "Command1")->isEnabled() ||
                  control<QPushButton>(window, "Command2")->isEnabled();
    }));
    QCOMPARE(shown, QStringList{});
    QCOMPARE(label, QString("No duplicate URLs found."));
    QVERIFY(!buttons);
}

void TestForm1Duplicates::goToShowsTheEntryOnItsPage_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Return") << "Return";
    QTest::newRow("double-click") << "double-click";
    QTest::newRow("Go To button") << "button";
}

// Page 1 is left as NEXT leaves it; page 3's row is selected in every list and scrolled into
// view.
void TestForm1Duplicates::goToShowsTheEntryOnItsPage() {
    QFETCH(QString, how);
    TempWorkDir dir;
    writeThreePages(dir);
    Form1 form;
    form.show();
    // This leaves an unsaved change on page 1, so that the file comparison below can tell whether
    // leaving the page saved it.
    deleteShownRow(form, 1);

    ModalDriver driver;
    driver.window("Form24", [&how](QWidget *window) {
        clickLine(window, 3);
        QTreeWidget *list = tree(window);
        if (how == "Return") {
            QTest::keyClick(list, Qt::Key_Return);
        } else if (how == "double-click") {
            const QPoint at = list->visualItemRect(list->topLevelItem(3)).center();
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
        }
    });
    QVERIFY(openFindDuplicates(form, driver));
    QCOMPARE(form.state().CurrentPage, 3);
    QCOMPARE(dir.read(pageFile(1)), pageFileBytes({BbcNews, Weather}));
    QCOMPARE(form.table().selectedRow(), TravelFillers);
    // Each column is a list of its own with its own selection, so all of them are compared.
    for (int c = 0; c < form.table().columnCount(); ++c)
        QCOMPARE(ListTable::selectedRow(form.table().column(c)), TravelFillers);
    QCOMPARE(form.table().text(TravelFillers, 0).trimmed(), QString("BBC travel*"));
    // A top row above 0 shows that the list has scrolled, and one no greater than 55 that it has
    // not gone past the entry.
    QVERIFY(ListTable::topRow(form.table().column(0)) > 0);
    QVERIFY(ListTable::topRow(form.table().column(0)) <= TravelFillers);
}

// Entries on all three pages: the others' files are written at once, the page on screen changes
// in its rows; Undo puts every entry back at its row with its comment, Redo takes them again.
void TestForm1Duplicates::deleteIsOneStepThatUndoAndRedoTakeAcrossPages() {
    TempWorkDir dir;
    writeThreePages(dir);
    Form1 form;
    form.show();
    const QByteArray firstPage = pageFileBytes({BbcNews, Guardian, Weather});
    const QByteArray secondPage = pageFileBytes({BbcWork, Wiki, GuardianAgain});
    const QByteArray thirdPage = pageFileBytes(travelRows());

    QStringList after;
    // The lines are BbcNews, BbcTravel and GuardianAgain, one from each page. BbcWork and Guardian
    // are left as single entries, so no duplicates remain to list.
    QVERIFY(deleteLines(form, {1, 3, 6}, QMessageBox::Yes, after));
    QCOMPARE(after, QStringList{});
    QCOMPARE(dir.read(pageFile(2)), pageFileBytes({BbcWork, Wiki}));
    QCOMPARE(dir.read(pageFile(3)), pageFileBytes(travelRows().mid(0, TravelFillers)));
    // Page 1's file still has all three rows although the screen shows two. The save with Ctrl+U
    // below brings the file into line.
    QCOMPARE(dir.read(pageFile(1)), firstPage);
    QCOMPARE(descriptions(form), (QStringList{"Guardian", "Weather"}));
    saveWithCtrlU(form);
    QCOMPARE(dir.read(pageFile(1)), pageFileBytes({Guardian, Weather}));

    // A single Undo restores the files of pages 2 and 3 and the row on screen, and selects that
    // row. Page 1's file again needs a save of its own.
    pressUndo(&form);
    QCOMPARE(dir.read(pageFile(2)), secondPage);
    QCOMPARE(dir.read(pageFile(3)), thirdPage);
    QCOMPARE(descriptions(form), (QStringList{"BBC*", "Guardian", "Weather"}));
    QCOMPARE(rowComments(form).at(0), QString("Morning read\r\nsports"));
    QCOMPARE(form.table().selectedRow(), 0);
    saveWithCtrlU(form);
    QCOMPARE(dir.read(pageFile(1)), firstPage);

    pressRedo(&form);
    QCOMPARE(dir.read(pageFile(2)), pageFileBytes({BbcWork, Wiki}));
    QCOMPARE(dir.read(pageFile(3)), pageFileBytes(travelRows().mid(0, TravelFillers)));
    QCOMPARE(descriptions(form), (QStringList{"Guardian", "Weather"}));
    // A second Undo after the Redo shows that the step can be taken back and forth more than once.
    pressUndo(&form);
    QCOMPARE(dir.read(pageFile(2)), secondPage);
    QCOMPARE(descriptions(form), (QStringList{"BBC*", "Guardian", "Weather"}));
}

void TestForm1Duplicates::answeringNoDeletesNothing() {
    TempWorkDir dir;
    writeThreePages(dir);
    Form1 form;
    form.show();
    QStringList after;
    QVERIFY(deleteLines(form, {2, 5}, QMessageBox::No, after));
    // Place 1 of a line is the blank between the brackets, so replacing one character there turns
    // "[ ]" into "[x]". The constants are copied first because replace changes the string it is
    // called on. The checks must survive the answer No.
    QCOMPARE(after, (QStringList{BbcHeading, BbcNewsLine, QString(BbcWorkLine).replace(1, 1, "x"),
                                 BbcTravelLine, GuardianHeading,
                                 QString(GuardianLine).replace(1, 1, "x"), GuardianAgainLine}));
    checkNothingChanged(dir, form);
}

// Both entries of the Guardian: the question says that no page will hold its URL any more.
void TestForm1Duplicates::deletingEveryEntryOfAUrlIsSaidInTheQuestion() {
    TempWorkDir dir;
    writeThreePages(dir);
    Form1 form;
    form.show();
    QStringList after;
    ModalDriver::SeenMessage question;
    QVERIFY(deleteLines(form, {5, 6, 2}, QMessageBox::Yes, after, &question));
    QCOMPARE(question.title, QString("Delete URLs"));
    QCOMPARE(question.text,
             QString("Are you sure you want to delete these 3 URLs?\n\nAmong them are all the "
                     "entries of one URL: no page will hold it any more."));
    QCOMPARE(question.defaultButton, QMessageBox::No);
    // Two of the BBC's three entries are left, so its group stays and the number in the heading
    // goes down.
    QCOMPARE(after,
             (QStringList{"http://www.bbc.co.uk/news (2 entries)", BbcNewsLine, BbcTravelLine}));
    QCOMPARE(dir.read(pageFile(2)), pageFileBytes({Wiki}));
    QCOMPARE(descriptions(form), (QStringList{"BBC*", "Weather"}));
}

void TestForm1Duplicates::oneEntryIsAskedAboutAsDeleteUrlAsks() {
    TempWorkDir dir;
    writeThreePages(dir);
    Form1 form;
    form.show();
    QStringList after;
    ModalDriver::SeenMessage question;
    QVERIFY(deleteLines(form, {3}, QMessageBox::Yes, after, &question));
    // The whole message is compared, with icon, buttons and default button, so that it stays the
    // one deleteShownRow answers. The undo step nevertheless has a text of its own, checked below.
    QCOMPARE(question,
             (ModalDriver::SeenMessage{"Delete URL", "Are you sure you want to delete this URL?",
                                       QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
                                       QMessageBox::No}));
    QCOMPARE(dir.read(pageFile(3)), pageFileBytes(travelRows().mid(0, TravelFillers)));
    QCOMPARE(form.undoStack().undoText(), QString("Delete a Duplicate URL"));
}

// Page 3's file cannot be replaced: page 2's, written before it, gets its rows back, and the
// page on screen keeps its own.
void TestForm1Duplicates::failedWriteLeavesEveryPageAsItWas() {
    TempWorkDir dir;
    writeThreePages(dir);
    Form1 form;
    form.show();
    ModalDriver driver;
    QStringList after;
    driver
        .window("Form24",
                [&](QWidget *window) {
                    checkLines(window, {1, 2, 3});
                    // The fault is set after the window has opened, because the list of duplicates
                    // is itself made from the page files. The click then runs through the
                    // question, the failed write and the error message before it returns.
                    QVERIFY(injectFault(dir.filePath(pageFile(3)), Fault::Folder));
                    QTest::mouseClick(control<QPushButton>(window, "Command2"), Qt::LeftButton);
                    // The fault is removed and page 3 written anew before the window closes. Page
                    // 3's file therefore proves nothing afterwards, and the final check looks at
                    // page 2 and the screen.
                    QVERIFY(removeFault(dir.filePath(pageFile(3))));
                    dir.write(pageFile(3), pageFileBytes(travelRows()));
                    QTest::keyClick(window, Qt::Key_Escape);
                })
        .message("Delete URLs", {}, QMessageBox::Yes)
        .readMessage("File Error", [](QMessageBox *box) { box->accept(); });
    QVERIFY(openFindDuplicates(form, driver));
    checkNothingChanged(dir, form);
}

void TestForm1Duplicates::keysGoFromTheListToTheButtons() {
    TempWorkDir dir;
    writeThreePages(dir);
    Form1 form;
    form.show();
    QStringList order;
    QVERIFY(lookAtDuplicates(form, [&order](QWidget *window) {
        // Checking an entry enables Command2, which Tab would skip while disabled, and the click
        // also puts the focus on the list, where the order starts.
        checkLines(window, {1});
        for (int press = 0; press < 4; ++press) {
            QWidget *focused = QApplication::focusWidget();
            order.append(focused ? focused->objectName() : "none");
            QTest::keyClick(focused ? focused : window, Qt::Key_Tab);
        }
    }));
    QCOMPARE(order, (QStringList{"Tree1", "Command1", "Command2", "Command3"}));
    // The closed window can still be found under the form, so it is checked for being hidden. The
    // form is still on page 1.
    QVERIFY(!control<QWidget>(&form, "Form24")->isVisible());
    QCOMPARE(form.state().CurrentPage, 1);
}

// QTEST_MAIN supplies main() with a QApplication. The records above are built before that, so
// making them must not depend on an application object.
QTEST_MAIN(TestForm1Duplicates)
#include "test_form1_duplicates.moc"
