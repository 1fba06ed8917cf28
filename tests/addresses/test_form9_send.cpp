// SPDX-License-Identifier: MIT
#include "addressbookfixture.h"
#include "desktopopener.h"
#include "doubleclick.h"
#include "recordingbrowser.h"
#include "tempworkdir.h"
#include "ui/listtable.h"

#include "urls/form19.h"

#include <QDate>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the address book window Form9, opened from Form1, and checks what a send passes to the
// browser and what becomes of the row's mailing date. The tests first write the data files into a
// TempWorkDir, then build Form1, queue the expected windows and messages on a ModalDriver and let
// openBook run them. The queued lambdas act on the live windows and copy what they see into
// locals. Those locals are compared after finish() has confirmed that the queue ran as expected.
const QString SendTitle = "Send E-mail";
const QString NoSelectionText = "Please select who you would like to send e-mail to.";

// With this record in place a send starts the stored program; without it the send turns to the
// desktop's opener or to the locator.
void storeBrowser(const TempWorkDir &dir, const QString &path) {
    dir.write("browser.lf", BrowserRecord{path}.toBytes());
}

// The window must be a Form9, as the cast result is used at once. Cells keep their padding, so
// callers compare with padded text.
QStringList rowOf(QWidget *w, int row) {
    const ListTable &table = qobject_cast<Form9 *>(w)->table();
    return {table.text(row, 0), table.text(row, 1), table.text(row, 2)};
}

// The mailing date a send writes today, as the list and the file hold it.
QString today() {
    return MailingDateText(QDate::currentDate());
}

} // namespace

class TestForm9Send : public QObject {
    Q_OBJECT

private slots:
    void theAddressReachesTheBrowserAsOneArgument_data();
    void theAddressReachesTheBrowserAsOneArgument();
    void eachSendCommandSendsToTheSelectedRow_data();
    void eachSendCommandSendsToTheSelectedRow();
    void aDoubleClickWithNothingSelectedAsksForARow();
    void cancelInTheLocatorLeavesTheDateAndAsksAgain();
    void aFailedStartLeavesTheDate();
    void theNewDateIsSavedAndReadBack();
};

void TestForm9Send::theAddressReachesTheBrowserAsOneArgument_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("browserStored");
    // Each address runs twice, giving eight rows: once with a browser stored in browser.lf and
    // once with the desktop's opener expected to receive it.
    for (const bool stored : {true, false}) {
        const char *opener = stored ? "located browser" : "desktop's default";
        QTest::addRow("%s: padded by the file", opener) << "ann@example.org"
                                                        << "mailto:ann@example.org" << stored;
        QTest::addRow("%s: blanks inside", opener)
            << "  ann smith @ example . org"
            << "mailto:  ann smith @ example . org" << stored;
        // Trailing blanks are dropped and leading ones kept. The row above therefore keeps its two
        // blanks after "mailto:", while five blanks alone leave nothing behind it.
        QTest::addRow("%s: blanks only", opener) << "     "
                                                 << "mailto:" << stored;
        // A shell would split this text at &, ; and | and would run $(e) and `f`. It arrives
        // unchanged only if the browser is started directly with an argument list.
        QTest::addRow("%s: characters of a shell", opener)
            << "a&b;c|d$(e)`f`'g\"h@x"
            << "mailto:a&b;c|d$(e)`f`'g\"h@x" << stored;
    }
}

void TestForm9Send::theAddressReachesTheBrowserAsOneArgument() {
    QFETCH(QString, email);
    QFETCH(QString, argument);
    QFETCH(bool, browserStored);
    TempWorkDir dir;
    const DesktopOpener opener(dir.filePath("bin"), DesktopOpener::Recording);
    const RecordingBrowser located(dir.filePath("browser"));
    if (browserStored)
        storeBrowser(dir, located.path());
    // Only the recorder that this row expects to be used is asked for arguments.
    const RecordingBrowser &browser = browserStored ? located : opener.recording();
    dir.write("email.lf", address("Ann", email, "        1/5/98"));
    Form1 form;
    form.show();
    QStringList row;
    ModalDriver driver;
    driver.window("Form9", [&](QWidget *w) {
        clickRow(w, 1, 0);
        button(w, "Command1")->click();
        // The row is read while the window still exists, straight after the send.
        row = rowOf(w, 0);
        w->close();
    });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QStringList arguments;
    QVERIFY(browser.waitForArguments(arguments));
    // Comparing the whole list also shows that neither blanks nor quotes broke the address into
    // several arguments.
    QCOMPARE(arguments, QStringList({argument}));
    // Name and address come from the file padded to 60 characters. The date was just set by the
    // send, so it has no padding yet.
    QCOMPARE(row,
             QStringList({QString("Ann").leftJustified(60), email.leftJustified(60), today()}));
}

void TestForm9Send::eachSendCommandSendsToTheSelectedRow_data() {
    // 0 stands for the button, 1 to 3 for the list that is double-clicked.
    QTest::addColumn<int>("listNumber");
    QTest::newRow("Command1") << 0;
    QTest::newRow("List1 double-click") << 1;
    QTest::newRow("List2 double-click") << 2;
    QTest::newRow("List3 double-click") << 3;
}

// Three rows; the second is sent to twice on the same day.
void TestForm9Send::eachSendCommandSendsToTheSelectedRow() {
    QFETCH(int, listNumber);
    TempWorkDir dir;
    const RecordingBrowser browser(dir.filePath("browser"));
    storeBrowser(dir, browser.path());
    dir.write("email.lf", address("Ann", "ann@x") + address("Bob", "bob@x", "        12/21/97") +
                              address("Cy", "cy@x"));
    Form1 form;
    form.show();
    QList<QStringList> rows;
    QList<int> selected;
    QStringList first;
    ModalDriver driver;
    driver.window("Form9", [&](QWidget *w) {
        for (int send = 0; send < 2; ++send) {
            // Without clearing, the record of the first send would satisfy the wait after the
            // second one.
            browser.clearLog();
            if (listNumber == 0) {
                clickRow(w, 1, 1);
                button(w, "Command1")->click();
            } else {
                doubleClick(list(w, listNumber)->viewport(), rowCentre(list(w, listNumber), 1));
            }
            QVERIFY(browser.waitForArguments(first));
        }
        for (int row = 0; row < 3; ++row)
            rows.append(rowOf(w, row));
        // Only one list was clicked, yet all three must have row 1 selected, since together they
        // show one table.
        for (int n = 1; n <= 3; ++n)
            selected.append(ListTable::selectedRow(list(w, n)));
        w->close();
    });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(first, QStringList({"mailto:bob@x"}));
    // The rows on either side keep their missing date, which shows that the send touched only the
    // selected row.
    QCOMPARE(rows.at(0).at(2), NoMailingDate.leftJustified(25));
    QCOMPARE(rows.at(1), QStringList({QString("Bob").leftJustified(60),
                                      QString("bob@x").leftJustified(60), today()}));
    QCOMPARE(rows.at(2).at(2), NoMailingDate.leftJustified(25));
    QCOMPARE(selected, QList<int>({1, 1, 1}));
}

void TestForm9Send::aDoubleClickWithNothingSelectedAsksForARow() {
    TempWorkDir dir;
    const RecordingBrowser browser(dir.filePath("browser"));
    storeBrowser(dir, browser.path());
    const QByteArray book = address("Ann", "ann@x");
    dir.write("email.lf", book);
    Form1 form;
    form.show();
    ModalDriver driver;
    driver
        .window("Form9",
                [&](QWidget *w) {
                    QListView *widget = list(w, 2);
                    // The book has one row, so a point 10 pixels above the lower edge of the list
                    // lies in the empty space below it.
                    doubleClick(widget->viewport(), QPoint(10, widget->viewport()->height() - 10));
                })
        .message(SendTitle, NoSelectionText)
        .window("Form9", closeWindow);
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(driver.messages().size(), 1);
    QCOMPARE(driver.messages().first().icon, QMessageBox::Warning);
    QCOMPARE(driver.messages().first().buttons, QMessageBox::Ok);
    // A browser started by mistake would need a moment to leave its record, so the check for its
    // absence waits 200 ms first.
    QTest::qWait(200);
    QVERIFY(!browser.ran());
    QCOMPARE(dir.read("email.lf"), book);
}

// No browser is stored: the first send opens the locator and is cancelled, the second opens it
// again and locates the browser.
void TestForm9Send::cancelInTheLocatorLeavesTheDateAndAsksAgain() {
    TempWorkDir dir;
    // With no browser stored, a working desktop opener would take the address, and the locator
    // would not come up.
    const DesktopOpener noOpener(dir.filePath("bin"), DesktopOpener::Missing);
    const RecordingBrowser browser(dir.filePath("browser"));
    dir.write("email.lf", address("Ann", "ann@x", "        1/5/98"));
    Form1 form;
    form.show();
    QString dateAfterCancel;
    QString dateAfterSend;
    ModalDriver driver;
    // The steps are consumed in this order: send, cancel the locator, send again, choose a
    // browser, confirm the message, read the date.
    driver.window("Form9", clickRowAndPress(2, 0, "Command1"))
        .window("Form19", pressing("Command2"))
        .window("Form9",
                [&](QWidget *w) {
                    // Read before the second send, which will replace the date.
                    dateAfterCancel = rowOf(w, 0).at(2);
                    button(w, "Command1")->click();
                })
        .window("Form19",
                [](QWidget *w) {
                    // The locator starts where programs are installed; the user goes here.
                    QVERIFY(static_cast<Form19 *>(w)->showDirectory(QDir::currentPath()));
                    QListWidget *files = control<QListWidget>(w, "File1");
                    const auto found = files->findItems("browser", Qt::MatchExactly);
                    QVERIFY(!found.isEmpty());
                    // A real mouse click on the viewport selects the file through the list's own
                    // event handling, as a user would.
                    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                                      rowCentre(files, files->row(found.first())));
                    button(w, "Command1")->click();
                })
        .message("New Default Browser Selected", {})
        .window("Form9", [&](QWidget *w) {
            dateAfterSend = rowOf(w, 0).at(2);
            w->close();
        });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The stored date is 8 blanks and 6 characters, 14 in all, and is shown with 11 more blanks to
    // fill 25.
    QCOMPARE(dateAfterCancel, QString("        1/5/98").leftJustified(25));
    QStringList arguments;
    QVERIFY(browser.waitForArguments(arguments));
    QCOMPARE(arguments, QStringList({"mailto:ann@x"}));
    QCOMPARE(dateAfterSend, today());
}

void TestForm9Send::aFailedStartLeavesTheDate() {
    TempWorkDir dir;
    // The record names a file that is not created, so a browser is stored but cannot be started.
    // The error message is expected here, not the locator.
    storeBrowser(dir, dir.filePath("removed-browser"));
    const QByteArray book = address("Ann", "ann@x");
    dir.write("email.lf", book);
    Form1 form;
    form.show();
    QString date;
    ModalDriver driver;
    driver.window("Form9", clickRowAndPress(1, 0, "Command1"))
        .message("Error",
                 "Error loading file! Make sure the file you've selected is your browser's EXE "
                 "file.\n\nThe file that could not be started: " +
                     dir.filePath("removed-browser"))
        .window("Form9", [&](QWidget *w) {
            date = rowOf(w, 0).at(2);
            w->close();
        });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(date, NoMailingDate.leftJustified(25));
    // The file must match byte for byte after the window has closed, so the failed send left no
    // date there either.
    QCOMPARE(dir.read("email.lf"), book);
}

void TestForm9Send::theNewDateIsSavedAndReadBack() {
    TempWorkDir dir;
    const RecordingBrowser browser(dir.filePath("browser"));
    storeBrowser(dir, browser.path());
    dir.write("email.lf", address("Ann", "ann@x"));
    Form1 form;
    form.show();
    ModalDriver driver;
    driver.window("Form9", [&](QWidget *w) {
        clickRow(w, 1, 0);
        button(w, "Command1")->click();
        // Command5 rather than close() ends this visit, and the file is then expected to hold the
        // new date.
        button(w, "Command5")->click();
    });
    openBook(form, driver);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QStringList arguments;
    QVERIFY(browser.waitForArguments(arguments));
    QCOMPARE(dir.read("email.lf"), address("Ann", "ann@x", today()));
    QString shown;
    // A fresh driver is used for the second visit, as the first one has already finished its
    // queue.
    ModalDriver again;
    again.window("Form9", [&](QWidget *w) {
        shown = rowOf(w, 0).at(2);
        w->close();
    });
    openBook(form, again);
    QVERIFY2(again.finish(), qPrintable(again.failure()));
    // The padding to 25 characters shows that this date came from the file; straight after a send
    // the cell holds the bare text.
    QCOMPARE(shown, today().leftJustified(25));
}

QTEST_MAIN(TestForm9Send)
#include "test_form9_send.moc"
