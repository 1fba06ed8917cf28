// SPDX-License-Identifier: MIT
#include "addresses/addressdialogs.h"
#include "addresses/form10.h"
#include "addresses/form11.h"
#include "addresses/form15.h"
#include "addresses/form9.h"
#include "data/records.h"
#include "help/helpwindow.h"
#include "listlines.h"
#include "main/form1.h"
#include "main/form16.h"
#include "modaldriver.h"
#include "passwords/form14.h"
#include "passwords/form6.h"
#include "passwords/form7.h"
#include "passwords/form8.h"
#include "passwords/passworddialogs.h"
#include "recordingbrowser.h"
#include "tempworkdir.h"
#include "ui/listtable.h"
#include "urls/form19.h"
#include "urls/form2.h"
#include "urls/form3.h"
#include "urls/form4.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Tests the program's windows as a keyboard and mouse user meets them: Return on buttons, text
// boxes and list rows, row selection, scrolling and the default answers of questions. Helper
// functions build record files with numbered rows, which go to a temporary directory before the
// main window is constructed. `Program` builds the main window and opens another over it by object
// name, while `ButtonSpies` replaces button handlers with counters. Where a modal box or window is
// expected, a `ModalDriver` is told about it and started before the input that opens it, and
// `finish` is checked afterwards.
QByteArray pageRows(int n, const QString &prefix = "site") {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += UrlRecord{QString("%1 %2").arg(prefix).arg(i),
                           QString("http://%1/").arg(i),
                           {},
                           "NONE",
                           "NONE"}
                     .toBytes();
    return bytes;
}

QByteArray pageNames(const QStringList &names) {
    QByteArray bytes;
    for (const QString &name : names)
        bytes += PageNameRecord{name}.toBytes();
    return bytes;
}

// Numbers start at 1 while list rows start at 0, so row 2 of the list holds "login3" and "pw3".
QByteArray passwordRows(int n) {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += PasswordRecord{QString("login%1").arg(i), QString("pw%1").arg(i), "       NONE"}
                     .toBytes();
    return bytes;
}

QByteArray addressRows(int n) {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += AddressRecord{QString("name%1").arg(i), QString("a%1@example.org").arg(i),
                               "         NONE"}
                     .toBytes();
    return bytes;
}

// Names that a window lacks are skipped, so the result has four lists for Form1, three for Form6
// and Form9, and is empty for a dialog without lists. The order is that of the names, which lets
// callers take the first one as the leading column.
QList<QListView *> listsOf(QWidget *window) {
    QList<QListView *> lists;
    for (const char *name : {"List1", "List2", "List3", "List4"}) {
        if (auto *list = window->findChild<QListView *>(name))
            lists.append(list);
    }
    return lists;
}

// One top row per list. The lists show one table, so the numbers should be equal at any moment.
QList<int> topRows(QWidget *window) {
    QList<int> rows;
    for (QListView *list : listsOf(window))
        rows.append(ListTable::topRow(list));
    return rows;
}

// One selected row per list, with -1 for a list that has no selection.
QList<int> selections(QWidget *window) {
    QList<int> rows;
    for (QListView *list : listsOf(window))
        rows.append(ListTable::selectedRow(list));
    return rows;
}

// The four buttons that act on the selected row. They are expected to be enabled and disabled
// together, so tests compare against four equal values.
QList<bool> rowButtonsEnabled(Form1 &form) {
    QList<bool> enabled;
    for (const char *name : {"Command3", "Command4", "Command6", "Command7"})
        enabled.append(control<QPushButton>(&form, name)->isEnabled());
    return enabled;
}

// The click goes to the viewport because that is the widget of an item view that receives mouse
// events, and the line's rectangle is in its coordinates.
void clickRow(QListView *list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, lineRect(list, row).center());
}

// One notch of a mouse wheel is 120; negative turns scroll down.
void turnWheel(QWidget *viewport, int notches) {
    const QPoint at(viewport->width() / 2, viewport->height() / 2);
    // The pixel delta is left empty and only the angle delta is filled, as with a plain wheel.
    // Three notches down give 120 * -3 = -360.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

// The main window with every other window of the program made over it, each with the rows it
// needs for its buttons to be enabled once a row is selected.
struct Program {
    // The files are written first so that they are in place when `Form1` is constructed. Sixty
    // rows are more than a list can show at once, which the scrolling tests need in order to get a
    // top row above 0.
    Program() {
        dir.write("pageno.lf", pageNames({"One", "Two"}));
        dir.write("urls 1.lf", pageRows(60));
        dir.write("passwords.lf", passwordRows(60));
        dir.write("email.lf", addressRows(60));
        form = std::make_unique<Form1>();
        form->show();
        // Both dialog sets get the main window as parent, so it has to exist before them.
        passwordDialogs = std::make_unique<PasswordDialogs>(form.get());
        addressDialogs = std::make_unique<AddressDialogs>(form.get());
    }

    // Shows the window of that object name without entering its own event loop.
    QWidget *open(const QString &name) {
        // Windows made here go into `owned`; those that belong to the main window or to a dialog
        // set are only borrowed through `window`. Keeping the two apart prevents a second delete.
        AppState &state = form->state();
        QWidget *window = nullptr;
        if (name == "Form1") {
            window = form.get();
        } else if (name == "Form2") {
            owned.reset(new Form2(state, form->page(), form.get()));
        } else if (name == "Form3") {
            owned.reset(new Form3(state, form.get()));
        } else if (name == "Form4") {
            // The comment editor is built from row 0 of the current page, so that page needs at
            // least one row. The rows written by the constructor have empty comments, so the
            // editor starts without text.
            owned.reset(
                new Form4(form->page().record(0).Description, form->page().comment(0), form.get()));
        } else if (name == "Form6") {
            // The book has to load its records before it is shown. A failed load ends the test
            // program at once, since any later check would be made against an empty window.
            auto *book = new Form6(state, *passwordDialogs, form.get());
            if (!book->load())
                qFatal("%s did not load its book", qPrintable(name));
            owned.reset(book);
        } else if (name == "Form7") {
            window = &passwordDialogs->addDialog();
        } else if (name == "Form8") {
            // The edit dialog is reused by its owner, so it is given an entry before it is shown.
            passwordDialogs->editDialog().setEntry({"me", "pw", "       NONE"});
            window = &passwordDialogs->editDialog();
        } else if (name == "Form14") {
            window = &passwordDialogs->sortDialog();
        } else if (name == "Form9") {
            auto *book = new Form9(state, *addressDialogs, form->launcher(), form.get());
            if (!book->load())
                qFatal("%s did not load its book", qPrintable(name));
            owned.reset(book);
        } else if (name == "Form10") {
            window = &addressDialogs->addDialog();
        } else if (name == "Form11") {
            window = &addressDialogs->editDialog();
        } else if (name == "Form15") {
            window = &addressDialogs->sortDialog();
        } else if (name == "Form16") {
            owned.reset(new Form16(form.get()));
        } else if (name == "Form17") {
            owned.reset(new Form17(form.get()));
        } else if (name == "Form19") {
            owned.reset(new Form19(state, form.get()));
        } else if (name == "HelpWindow") {
            owned.reset(new HelpWindow(form.get()));
        }
        // A null `window` at this point means that the branch filled `owned` instead. A name that
        // matches no branch leaves both null and stops at the assertion when assertions are
        // compiled in.
        if (!window)
            window = owned.get();
        Q_ASSERT_X(window, "open", qPrintable(name));
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("%s did not become active", qPrintable(name));
        // Selecting row 0 enables the buttons that need a row. Tests that press such buttons rely
        // on this click, and those that want another row click again.
        if (QList<QListView *> lists = listsOf(window); !lists.isEmpty())
            clickRow(lists.first(), 0);
        return window;
    }

    // Members are destroyed in reverse order, and the order here matters: the opened window goes
    // first, then the dialog sets it may refer to, then the main window that is their parent, and
    // last the directory with the files.
    TempWorkDir dir;
    std::unique_ptr<Form1> form;
    std::unique_ptr<PasswordDialogs> passwordDialogs;
    std::unique_ptr<AddressDialogs> addressDialogs;
    // Holds one window at a time: opening another of the windows made in `open` deletes the one
    // before it.
    std::unique_ptr<QWidget> owned;
};

// Every button of a window, each with a spy and none with its handlers, so that a press shows
// and does nothing else.
struct ButtonSpies {
    explicit ButtonSpies(QWidget *window) {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            // `findChildren` also descends into dialogs that have this window as parent. Their
            // buttons reuse names such as Command1, so they are left out to keep the names in the
            // result unambiguous.
            if (button->window() != window)
                continue;
            // This cuts every receiver of `clicked`, so it has to come before the spy is created,
            // or the spy would be cut off as well.
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            spies.emplace_back(button, std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
        }
    }
    // A button is listed once however many times it was pressed. An empty list means that no
    // button of the window reacted.
    QStringList pressed() const {
        QStringList names;
        for (const auto &[button, spy] : spies) {
            if (spy->count() > 0)
                names.append(button->objectName());
        }
        return names;
    }
    // A `QSignalSpy` is a `QObject` and cannot be copied or moved, so the vector holds pointers to
    // be able to grow.
    std::vector<std::pair<QPushButton *, std::unique_ptr<QSignalSpy>>> spies;
};

} // namespace

// Qt Test runs each `_data` slot first and then the slot of the same name once per row. Each run
// makes its own directory and main window, so rows, pages and settings from one run do not reach
// the next.
class TestForm1Keyboard : public QObject {
    Q_OBJECT

private slots:
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void returnInTheCommentBoxBreaksTheLine();

    void returnOnARowOfTheMainWindow_data();
    void returnOnARowOfTheMainWindow();
    void returnOnARowOfTheBooks_data();
    void returnOnARowOfTheBooks();
    void thePagePickerWorksFromTheKeyboard();

    void onlyTheUserRunsTheClickHandling_data();
    void onlyTheUserRunsTheClickHandling();
    void theKeyboardStillSelectsForTheButtons();

    void thePageButtonShowsTheNameAsItIs_data();
    void thePageButtonShowsTheNameAsItIs();

    void scrollingOneListScrollsTheTable_data();
    void scrollingOneListScrollsTheTable();

    void questionsThatLoseDataDefaultToNo_data();
    void questionsThatLoseDataDefaultToNo();
    void returnOnTheExitQuestionExits();
};

// ---- Return on buttons and in text boxes ----

void TestForm1Keyboard::returnPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("pressed");
    const QList<std::pair<QString, QStringList>> buttons = {
        {"Form1",
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
          "Command8", "Command9", "Command10"}},
        {"Form2", {"Command1", "Command2"}},
        {"Form3", {"Command1", "Command2"}},
        {"Form4", {"Command1", "Command2", "Command3"}},
        {"Form6",
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7"}},
        {"Form7", {"Command1", "Command2"}},
        {"Form8", {"Command1", "Command2"}},
        {"Form14", {"Command1", "Command2"}},
        {"Form9", {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}},
        {"Form10", {"Command1", "Command2"}},
        {"Form11", {"Command1", "Command2"}},
        {"Form15", {"Command1", "Command2"}},
        {"Form16", {"Command1", "Command2"}},
        {"Form17", {"Command1", "Command2"}},
        {"Form19", {"Command1", "Command2"}},
        {"HelpWindow", {"contentsButton", "closeButton"}},
    };
    for (const auto &[window, names] : buttons) {
        // The name is given twice, as the widget to focus and as the button expected to react:
        // Return on a focused Command2 must press Command2, not the default button of the dialog.
        for (const QString &name : names)
            QTest::addRow("%s %s", qPrintable(window), qPrintable(name)) << window << name << name;
    }
    // Return in a text box presses the dialog's OK or Add Now.
    const QList<std::tuple<QString, QString, QString>> boxes = {
        {"Form2", "Text1", "Command1"},  {"Form2", "Text2", "Command1"},
        {"Form2", "Combo1", "Command1"}, {"Form2", "Combo2", "Command1"},
        {"Form3", "Text1", "Command1"},  {"Form3", "Combo1", "Command1"},
        {"Form7", "Text1", "Command1"},  {"Form8", "Text1", "Command1"},
        {"Form10", "Text2", "Command1"}, {"Form11", "Text1", "Command1"},
        {"Form16", "Text1", "Command1"}, {"Form17", "Text1", "Command1"},
    };
    for (const auto &[window, box, pressed] : boxes)
        QTest::addRow("%s %s", qPrintable(window), qPrintable(box)) << window << box << pressed;
}

void TestForm1Keyboard::returnPressesTheFocusedButton() {
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(QString, pressed);
    Program program;
    QWidget *shown = program.open(window);
    const ButtonSpies spies(shown);
    QWidget *target = control<QWidget>(shown, focus);
    // A disabled widget cannot take the focus, so this gives a clearer message than the focus
    // check below would.
    QVERIFY2(target->isEnabled(), qPrintable(focus + " is disabled"));
    target->setFocus(Qt::TabFocusReason);
    // A compound widget may pass the focus to a child of its own, so focus inside the target
    // counts too. The key then goes to the widget that really holds it.
    QCOMPARE(QApplication::focusWidget() == target ||
                 target->isAncestorOf(QApplication::focusWidget()),
             true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Comparing the whole list proves two things at once: the expected button was pressed, and no
    // other one was.
    QCOMPARE(spies.pressed(), QStringList{pressed});
}

void TestForm1Keyboard::returnInTheCommentBoxBreaksTheLine() {
    Program program;
    QWidget *editor = program.open("Form4");
    const ButtonSpies spies(editor);
    auto *box = control<QPlainTextEdit>(editor, "Text1");
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, "first");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "second");
    // The box starts empty because row 0 has no comment, so the text is exactly the two typed
    // words with the break between them.
    QCOMPARE(box->toPlainText(), QString("first\nsecond"));
    QCOMPARE(spies.pressed(), QStringList());
    QVERIFY(editor->isVisible());
}

// ---- Return on a list row ----

void TestForm1Keyboard::returnOnARowOfTheMainWindow_data() {
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // A null title stands for "no message, the browser is started"; the test branches on it, so
    // rows that expect a message must have a title.
    QTest::newRow("List1 launches") << "List1" << QString() << QString();
    QTest::newRow("List2 launches") << "List2" << QString() << QString();
    QTest::newRow("List3 explains") << "List3"
                                    << "Passwords"
                                    << "If you want to copy the password to the clipboard, do it "
                                       "through the Passwords window.";
    QTest::newRow("List4 explains") << "List4"
                                    << "E-Mail"
                                    << "If you want to send e-mail to this person, do it through "
                                       "the E-Mail Addresses window.";
}

void TestForm1Keyboard::returnOnARowOfTheMainWindow() {
    QFETCH(QString, listName);
    QFETCH(QString, title);
    QFETCH(QString, text);
    TempWorkDir dir;
    // A recording program takes the place of the browser, and its path is written to the settings
    // file before the main window is made. The test can then read the arguments it was started
    // with.
    const RecordingBrowser browser(dir.filePath("browser"));
    dir.write("browser.lf", BrowserRecord{browser.path()}.toBytes());
    dir.write("urls 1.lf", pageRows(3));
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *list = control<QListView>(&form, listName);
    clickRow(list, 1);

    ModalDriver driver;
    if (!title.isNull())
        driver.message(title, text);
    driver.start();
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    if (title.isNull()) {
        QStringList arguments;
        QVERIFY(browser.waitForArguments(arguments));
        QCOMPARE(arguments, QStringList{"http://2/"});
    } else {
        // A start of the browser would show only after a moment, so the test waits before it
        // concludes that none happened.
        QTest::qWait(100);
        QVERIFY(!browser.ran());
    }
    // Return must act on the row without adding or removing any.
    QCOMPARE(form.table().rowCount(), 3);
}

void TestForm1Keyboard::returnOnARowOfTheBooks_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("effect");
    QTest::newRow("Form6 List1 does nothing") << "Form6"
                                              << "List1"
                                              << "nothing";
    QTest::newRow("Form6 List2 copies") << "Form6"
                                        << "List2"
                                        << "copy";
    QTest::newRow("Form6 List4 copies") << "Form6"
                                        << "List4"
                                        << "copy";
    QTest::newRow("Form9 List1 sends") << "Form9"
                                       << "List1"
                                       << "send";
    QTest::newRow("Form9 List2 sends") << "Form9"
                                       << "List2"
                                       << "send";
    QTest::newRow("Form9 List3 sends") << "Form9"
                                       << "List3"
                                       << "send";
}

// Return on a row does the row's double-click and leaves the window open.
void TestForm1Keyboard::returnOnARowOfTheBooks() {
    QFETCH(QString, window);
    QFETCH(QString, listName);
    QFETCH(QString, effect);
    Program program;
    const RecordingBrowser browser(program.dir.filePath("browser"));
    program.dir.write("browser.lf", BrowserRecord{browser.path()}.toBytes());
    // The clipboard outlives a test run, so text left by an earlier copy would spoil the check
    // that nothing was copied.
    QGuiApplication::clipboard()->clear();
    QWidget *book = program.open(window);
    auto *list = control<QListView>(book, listName);
    clickRow(list, 2);

    ModalDriver driver;
    if (effect == "copy")
        driver.message("Copy Password To Clipboard",
                       "The selected password has been copied to the clipboard.");
    driver.start();
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(book->isVisible());
    // The effects exclude each other: the clipboard must stay empty unless the row copies, and the
    // browser must stay unused unless it sends.
    QCOMPARE(QGuiApplication::clipboard()->text(), effect == "copy" ? "pw3" : QString());
    if (effect == "send") {
        QStringList arguments;
        QVERIFY(browser.waitForArguments(arguments));
        QCOMPARE(arguments, QStringList{"mailto:a3@example.org"});
    } else {
        QTest::qWait(100);
        QVERIFY(!browser.ran());
    }
}

void TestForm1Keyboard::thePagePickerWorksFromTheKeyboard() {
    TempWorkDir dir;
    dir.write("pageno.lf", pageNames({"One", "Two", "Three"}));
    // Page k gets k rows, so a row count of 2 at the end shows that the rows of page 2 were
    // loaded, and not merely that the page number changed.
    for (int k = 1; k <= 3; ++k)
        dir.write(QString("urls %1.lf").arg(k), pageRows(k, QString("page%1").arg(k)));
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ModalDriver driver;
    driver
        .window("Form18",
                [](QWidget *picker) {
                    QWidget *focused = QApplication::focusWidget();
                    // The keys go to whatever has the focus when the picker opens. The test never
                    // sets it, because a keyboard user needs the picker to have taken it by
                    // itself.
                    QVERIFY(focused && picker->isAncestorOf(focused));
                    QTest::keyClick(focused, Qt::Key_Down);
                    QTest::keyClick(focused, Qt::Key_Down);
                    QTest::keyClick(focused, Qt::Key_Return);
                })
        .start();
    auto *pageButton = control<QPushButton>(&form, "Command9");
    pageButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pageButton, Qt::Key_Space);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(form.state().CurrentPage, 2);
    QCOMPARE(form.table().rowCount(), 2);
}

// ---- Programmatic changes ----

void TestForm1Keyboard::onlyTheUserRunsTheClickHandling_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("buttonsStay");
    // The buttons are expected to stay enabled even when the rows go away, since no user click
    // took place. NEXT is the one command here that disables them, as it shows another page.
    QTest::newRow("Clear Page") << "clearpage"
                                << "Clear Page" << true;
    QTest::newRow("Delete Page") << "deletepage"
                                 << "Delete Page" << true;
    QTest::newRow("sort") << "sortbydescription" << QString() << true;
    QTest::newRow("NEXT") << "Command10" << QString() << false;
}

// The user has clicked a row, so the list holds the focus when the command is given.
void TestForm1Keyboard::onlyTheUserRunsTheClickHandling() {
    QFETCH(QString, action);
    QFETCH(QString, question);
    QFETCH(bool, buttonsStay);
    TempWorkDir dir;
    dir.write("pageno.lf", pageNames({"One", "Two"}));
    dir.write("urls 1.lf", pageRows(5, "one"));
    dir.write("urls 2.lf", pageRows(5, "two"));
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    clickRow(control<QListView>(&form, "List2"), 3);
    QCOMPARE(rowButtonsEnabled(form), QList<bool>(4, true));
    // The spy is made after the user's own click, so that click is not counted and the expected
    // number is 0.
    QSignalSpy clicks(&form.table(), &ListTable::clicked);

    ModalDriver driver;
    if (!question.isNull())
        driver.message(question, QString(), QMessageBox::Yes);
    driver.start();
    // The same column names either a push button or a menu action. If no button has the name, it
    // is looked up as an action, and `control` is used for that.
    if (auto *button = form.findChild<QPushButton *>(action))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        control<QAction>(&form, action)->trigger();
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The window becomes active again and its list takes the focus back.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Taking the focus back can change the current row of a list, but this must not be reported as
    // a click.
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(rowButtonsEnabled(form), QList<bool>(4, buttonsStay));
}

void TestForm1Keyboard::theKeyboardStillSelectsForTheButtons() {
    TempWorkDir dir;
    dir.write("urls 1.lf", pageRows(5));
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *list = control<QListView>(&form, "List3");
    list->setFocus(Qt::TabFocusReason);
    // Focus alone selects nothing, so the buttons stay disabled until a key moves to a row.
    QCOMPARE(rowButtonsEnabled(form), QList<bool>(4, false));
    // Home goes to row 0 and Down to row 1. The keys reach List3 only, yet all four lists must
    // report row 1.
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(selections(&form), QList<int>(4, 1));
    QCOMPARE(rowButtonsEnabled(form), QList<bool>(4, true));
    // Space on the selected line with Ctrl takes the selection away again.
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(selections(&form), QList<int>(4, -1));
    QCOMPARE(rowButtonsEnabled(form), QList<bool>(4, false));
}

// ---- The page button ----

void TestForm1Keyboard::thePageButtonShowsTheNameAsItIs_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("at start-up") << "start-up";
    QTest::newRow("renamed") << "rename";
    QTest::newRow("added") << "add";
    QTest::newRow("shown by NEXT") << "next";
}

void TestForm1Keyboard::thePageButtonShowsTheNameAsItIs() {
    QFETCH(QString, how);
    // In a button text a single "&" turns the next letter into a shortcut. Shown unescaped, this
    // name would lose its "&" and make Alt+J press the button.
    const QString name = "Tom&Jerry";
    TempWorkDir dir;
    // Page 2 always has the special name, which the NEXT case uses. Page 1 has it only in the
    // start-up case, so that the rename case begins with a different one.
    dir.write("pageno.lf", pageNames({how == "start-up" ? name : "First", name}));
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    int page = 1;
    ModalDriver driver;
    if (how == "rename" || how == "add") {
        driver
            .window(how == "rename" ? "Form17" : "Form16",
                    [name](QWidget *dialog) {
                        QTest::keyClicks(control<QWidget>(dialog, "Text1"), name);
                        QTest::keyClick(control<QWidget>(dialog, "Text1"), Qt::Key_Return);
                    })
            .start();
        control<QAction>(&form, how == "rename" ? "renamepage" : "newpage")->trigger();
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
        // Renaming keeps the current page, while a new page comes after the two existing ones and
        // is shown at once, which makes it page 3.
        page = how == "rename" ? 1 : 3;
    } else if (how == "next") {
        QTest::mouseClick(control<QPushButton>(&form, "Command10"), Qt::LeftButton);
        page = 2;
    }
    QCOMPARE(form.state().CurrentPage, page);
    auto *pageButton = control<QPushButton>(&form, "Command9");
    // `mnemonic` gives an empty sequence when the text has no shortcut letter; a doubled "&&" does
    // not count as one.
    QCOMPARE(QKeySequence::mnemonic(pageButton->text()), QKeySequence());
    // Undoing the doubling turns "Page 1 - Tom&&Jerry" into "Page 1 - Tom&Jerry", the name as the
    // user typed it.
    QCOMPARE(pageButton->text().replace("&&", "&"), QString("Page %1 - %2").arg(page).arg(name));
    // No letter of the name is a key for the button.
    QSignalSpy pressed(pageButton, &QPushButton::clicked);
    QObject::disconnect(pageButton, &QPushButton::clicked, nullptr, nullptr);
    QTest::keyClick(&form, Qt::Key_J, Qt::AltModifier);
    QCOMPARE(pressed.count(), 0);
}

// ---- Scrolling ----

void TestForm1Keyboard::scrollingOneListScrollsTheTable_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("input");
    // Ten lists with three kinds of input give thirty rows. Form6 has no List3, so the names are
    // spelled out for each window.
    const QList<std::pair<QString, QStringList>> tables = {
        {"Form1", {"List1", "List2", "List3", "List4"}},
        {"Form6", {"List1", "List2", "List4"}},
        {"Form9", {"List1", "List2", "List3"}},
    };
    for (const auto &[window, lists] : tables) {
        for (const QString &list : lists) {
            for (const char *input : {"wheel", "scroll bar", "Page Down"})
                QTest::addRow("%s %s %s", qPrintable(window), qPrintable(list), input)
                    << window << list << QString(input);
        }
    }
}

// After the scroll the pointer moves over the other lists: nothing jumps back.
void TestForm1Keyboard::scrollingOneListScrollsTheTable() {
    QFETCH(QString, window);
    QFETCH(QString, listName);
    QFETCH(QString, input);
    Program program;
    QWidget *shown = program.open(window);
    auto *list = control<QListView>(shown, listName);
    if (input == "wheel") {
        turnWheel(list->viewport(), -3);
    } else if (input == "scroll bar") {
        QScrollBar *bar = list->verticalScrollBar();
        // The slider is at the top, so a point 30 pixels above the lower end lies below it, where
        // a click scrolls down.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
    } else {
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_PageDown);
        // The first Page Down may only move to the last visible line without scrolling; the second
        // one goes past it.
        QTest::keyClick(list, Qt::Key_PageDown);
    }
    const int top = ListTable::topRow(list);
    // Without this check the comparison below would also pass if nothing had scrolled, with each
    // list still at row 0.
    QVERIFY(top > 0);
    QCOMPARE(topRows(shown), QList<int>(listsOf(shown).size(), top));
    for (QListView *other : listsOf(shown))
        QTest::mouseMove(other->viewport(), QPoint(20, 20));
    QCOMPARE(topRows(shown), QList<int>(listsOf(shown).size(), top));
}

// ---- Questions ----

void TestForm1Keyboard::questionsThatLoseDataDefaultToNo_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("question");
    QTest::newRow("Clear Page, Ctrl+C")
        << "Form1"
        << "Ctrl+C"
        << "Clear Page"
        << "Are you sure you want to clear this page? If you do so, all the URLs on this page "
           "will lost.";
    QTest::newRow("Delete Page, Ctrl+D")
        << "Form1"
        << "Ctrl+D"
        << "Delete Page"
        << "Are you sure you want to delete this page? If you do so, all the URLs on this page "
           "will be lost.";
    QTest::newRow("Delete URL") << "Form1"
                                << "Command6"
                                << "Delete URL"
                                << "Are you sure you want to delete this URL?";
    QTest::newRow("Delete Password") << "Form6"
                                     << "Command4"
                                     << "Delete Password"
                                     << "Are you sure you want to delete this password?";
    QTest::newRow("Delete Address") << "Form9"
                                    << "Command4"
                                    << "Delete E-Mail Address"
                                    << "Are you sure you want to delete this E-Mail address?";
}

// Return on the question, as a user who only confirms what the box offers.
void TestForm1Keyboard::questionsThatLoseDataDefaultToNo() {
    QFETCH(QString, window);
    QFETCH(QString, command);
    QFETCH(QString, title);
    QFETCH(QString, question);
    Program program;
    QWidget *shown = program.open(window);
    // Opening the window has selected row 0, so the delete buttons are enabled. The selection and
    // the line count are kept to show later that answering No changed nothing.
    const QList<int> selected = selections(shown);
    const int rows = lineCount(listsOf(shown).first());

    ModalDriver driver;
    driver.message(title, question, Qt::Key_Return).start();
    // A command that starts with "Ctrl+" is sent as a shortcut to the focused widget; otherwise it
    // is the name of a button to click.
    if (command.startsWith("Ctrl+"))
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(command));
    else
        QTest::mouseClick(control<QPushButton>(shown, command), Qt::LeftButton);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The default button is checked by itself, because unchanged rows alone would not tell which
    // answer Return gave.
    QCOMPARE(driver.messages().first().defaultButton, QMessageBox::No);
    QCOMPARE(lineCount(listsOf(shown).first()), rows);
    QCOMPARE(selections(shown), selected);
    // The first list cannot show the loss of a page, so the page count and the stored names are
    // compared too.
    QCOMPARE(program.form->state().PageCount, 2);
    QCOMPARE(program.dir.read("pageno.lf"), pageNames({"One", "Two"}));
}

void TestForm1Keyboard::returnOnTheExitQuestionExits() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The row is put straight into the table and no page file was written beforehand, so the file
    // found at the end must come from the exit.
    form.table().appendRow({"kept", "http://kept/", "NONE", "NONE"});
    ModalDriver driver;
    driver.message("Exit Linkfold", "Are you sure you want to exit Linkfold?", Qt::Key_Return)
        .start();
    QTest::keySequence(&form, QKeySequence("Ctrl+Q"));
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Unlike the deleting questions, this one offers Yes, since leaving keeps the rows.
    QCOMPARE(driver.messages().first().defaultButton, QMessageBox::Yes);
    QVERIFY(!form.isVisible());
    // Exactly one record's size means that the single row was saved, once and in full.
    QCOMPARE(dir.read("urls 1.lf").size(), UrlRecord::Size);
}

// Supplies `main` with a `QApplication`. The moc file is included below because the class with
// `Q_OBJECT` is defined in a source file and not in a header.
QTEST_MAIN(TestForm1Keyboard)
#include "test_form1_keyboard.moc"
