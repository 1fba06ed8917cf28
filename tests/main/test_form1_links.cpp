// SPDX-License-Identifier: MIT
#include "data/records.h"
#include "data/textutil.h"
#include "httptestserver.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "pagefiles.h"
#include "shortcutkeys.h"
#include "tempworkdir.h"
#include "ui/listtable.h"
#include "urls/urltable.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using Route = HttpTestServer::Route;

namespace {

// The values are the model's column numbers from 0, so the result text is in column 3. The last
// enumerator has the same name as the enum and hides it: in an expression ResultColumn means the
// value 3.
enum ResultColumn { PageColumn, DescriptionColumn, UrlColumn, ResultColumn };

// Sets the status and, for a redirect, the target; the other fields of the Route keep their
// defaults. With no location given the answer carries an empty one.
Route answering(int status, const QByteArray &location = {}) {
    Route route;
    route.status = status;
    route.location = location;
    return route;
}

// Joins the records end to end with no header or separator, which is the layout pageUrls() relies
// on when it steps through a file by UrlRecord::Size.
QByteArray pageBytes(const QList<UrlRecord> &rows) {
    QByteArray bytes;
    for (const UrlRecord &row : rows)
        bytes += row.toBytes();
    return bytes;
}

// Reads the page's file and not the form's table, so a change still held in memory does not show
// here. The loop stops before a record that is cut short, and the padding of each address is
// trimmed so that it compares equal to a plain string.
QStringList pageUrls(const TempWorkDir &dir, int page) {
    const QByteArray bytes = dir.read(pageFile(page));
    QStringList urls;
    for (qsizetype at = 0; at + UrlRecord::Size <= bytes.size(); at += UrlRecord::Size)
        urls.append(TrimTrailingBlanks(UrlRecord::fromBytes(bytes.mid(at, UrlRecord::Size)).Url));
    return urls;
}

UrlRecord row(const QString &description, const QString &url) {
    return {description, url, {}, "NONE", "NONE"};
}

QWidget *window(Form1 &form, const char *name) {
    return control<QWidget>(&form, name);
}

// On the button's text, which a stretched check box or option button ends well before its middle.
void click(QWidget *parent, const char *name) {
    // QAbstractButton is the common base of push buttons, check boxes and option buttons, so one
    // helper serves them all. The cast below tells them apart: a push button is pressed in its
    // centre, the others 12 pixels from the left edge.
    auto *button = control<QAbstractButton>(parent, name);
    const bool pushButton = qobject_cast<QPushButton *>(button);
    const QPoint at = pushButton ? button->rect().center() : QPoint(12, button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

QTableView *resultsTable(Form1 &form) {
    return control<QTableView>(window(form, "Form23"), "Table1");
}

// The rows shown, each as "page | description | result", in the order shown.
QStringList shownResults(Form1 &form) {
    const QAbstractItemModel *model = resultsTable(form)->model();
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r)
        rows.append(model->index(r, PageColumn).data().toString() + " | " +
                    model->index(r, DescriptionColumn).data().toString() + " | " +
                    model->index(r, ResultColumn).data().toString());
    return rows;
}

// Clicks the shown row of that description, with Ctrl to add it to the selection.
void clickResult(Form1 &form, const QString &description,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTableView *table = resultsTable(form);
    const QAbstractItemModel *model = table->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex index = model->index(r, DescriptionColumn);
        if (index.data().toString() == description) {
            // A row scrolled out of view has a rectangle outside the viewport, and a click there
            // would miss it. The click goes to the viewport because visualRect() is given in its
            // coordinates.
            table->scrollTo(index);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers,
                              table->visualRect(index).center());
            return;
        }
    }
    // QFAIL records the failure and returns from this helper alone; the test that called it runs
    // on.
    QFAIL(qPrintable("no result row " + description));
}

} // namespace

// Each test writes its own pages into a fresh folder and opens a form on them, while the server is
// shared. Its request counters therefore keep growing from test to test, so a test notes a count
// first and compares with it later instead of expecting a fixed number. The folder is declared
// before the form and so outlives it.
class TestForm1Links : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void checkOfAllPagesFindsProblemsAndKeepsThem();
    void secondRunChecksOnlyUncheckedOrFailed();
    void thisPageChecksOnlyThePageOnScreen();
    void replaceChangesEveryChosenEntry();
    void deleteAsksAndRemovesTheRow_data();
    void deleteAsksAndRemovesTheRow();
    void aDeletionFromTheResultsIsUndone();
    void goToShowsPageAndRow();
    void cancelStopsAndKeepsWhatWasFound();

private:
    void writePages(const TempWorkDir &dir);
    // Opens Check Links from the menu, makes the choice and waits for the results.
    bool runCheck(Form1 &form, bool allPages, bool onlyUnchecked = false);

    std::unique_ptr<HttpTestServer> m_server;
};

void TestForm1Links::initTestCase() {
    // A proxy named in the environment could draw the requests away from the local server. The
    // variables are cleared in both spellings, before the server is made or a request sent.
    for (const char *name :
         {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    m_server = std::make_unique<HttpTestServer>();
    m_server->setRoute("/ok", answering(200));
    // 301 and 308 are permanent redirects and are reported with their new address; the 302 further
    // down is temporary and is not counted as a problem.
    m_server->setRoute("/moved", answering(301, "/new"));
    m_server->setRoute("/moved2", answering(308, "/new2"));
    m_server->setRoute("/new", answering(200));
    m_server->setRoute("/new2", answering(200));
    m_server->setRoute("/notfound", answering(404));
    m_server->setRoute("/temporary", answering(302, "/ok"));
    // Five seconds is far longer than the 200 ms the cancel test waits, so these requests are
    // still open when it presses Cancel.
    Route slow;
    slow.delayMs = 5000;
    m_server->setRoute("/slow", slow);
}

// Two pages of three links. A full check reports three of the six: Moved, Lost and Moved too.
// Fine, Mail and Detour appear once all results are shown. The expected lists and counts in the
// tests depend on this mix.
void TestForm1Links::writePages(const TempWorkDir &dir) {
    dir.write("pageno.lf", nameBytes({"Home", "Work"}));
    dir.write(pageFile(1),
              pageBytes({row("Fine", m_server->url("/ok")), row("Moved", m_server->url("/moved")),
                         row("Mail", "mailto:someone@example.org")}));
    dir.write(pageFile(2), pageBytes({row("Lost", m_server->url("/notfound")),
                                      row("Moved too", m_server->url("/moved2")),
                                      row("Detour", m_server->url("/temporary"))}));
}

// Returns false if the choice window does not appear or the results do not come before the wait
// runs out. Callers wrap it in QVERIFY, as the steps after it need the results window.
bool TestForm1Links::runCheck(Form1 &form, bool allPages, bool onlyUnchecked) {
    control<QAction>(&form, "checklinks")->trigger();
    QWidget *choice = window(form, "Form22");
    if (!QTest::qWaitForWindowExposed(choice))
        return false;
    click(choice, allPages ? "Option2" : "Option1");
    auto *only = control<QCheckBox>(choice, "Check1");
    // The box is clicked only when its state differs from the wanted one, since a click toggles it
    // whatever it was left at.
    if (only->isChecked() != onlyUnchecked)
        click(choice, "Check1");
    click(choice, "Command1");
    QWidget *results = form.findChild<QWidget *>("Form23");
    // The results window may not exist yet, so it is looked up again on each poll, with
    // findChild(), which gives null for a missing child. The choice window must also be gone
    // before the check counts as finished.
    return QTest::qWaitFor([&] {
        results = form.findChild<QWidget *>("Form23");
        return results && results->isVisible() && !choice->isVisible();
    });
}

void TestForm1Links::checkOfAllPagesFindsProblemsAndKeepsThem() {
    TempWorkDir dir;
    writePages(dir);
    // In page order, then row order, as the table shows them; later checks pick entries out of
    // this list by position.
    const QStringList problems{
        "Page 1 - Home | Moved | Moved permanently → " + m_server->url("/new"),
        "Page 2 - Work | Lost | Not found 404",
        "Page 2 - Work | Moved too | Moved permanently → " + m_server->url("/new2")};
    {
        // The inner scope destroys this form before page 2 is rewritten, so the second form can
        // know the results only from what was stored on disk.
        Form1 form;
        form.show();
        QVERIFY(runCheck(form, true));
        QCOMPARE(shownResults(form), problems);
        click(window(form, "Form23"), "Check1");
        QCOMPARE(shownResults(form),
                 (QStringList{"Page 1 - Home | Fine | OK", problems.at(0),
                              "Page 1 - Home | Mail | Not checked", problems.at(1), problems.at(2),
                              "Page 2 - Work | Detour | Moved temporarily"}));
        QVERIFY(dir.exists(".linkfold-links.json"));
        // Read and write for the owner alone.
        QCOMPARE(dir.mode(".linkfold-links.json"), 0600);
        // The check itself saved nothing else.
        QCOMPARE(pageUrls(dir, 1).size(), 3);
    }
    // Edited since: its result no longer applies.
    dir.write(pageFile(2), pageBytes({row("Lost", m_server->url("/notfound")),
                                      row("Moved too", m_server->url("/moved2?edited")),
                                      row("Detour", m_server->url("/temporary"))}));
    Form1 form;
    form.show();
    control<QAction>(&form, "checklinks")->trigger();
    // This button opens the stored results without running a check: the edited address stays "Not
    // checked" below.
    click(window(form, "Form22"), "Command2");
    QTRY_VERIFY(window(form, "Form23")->isVisible());
    // The first two problems survive. The third is left out because its address now ends in
    // "?edited" and no stored result belongs to that address.
    QCOMPARE(shownResults(form), problems.mid(0, 2));
    click(window(form, "Form23"), "Check1");
    QVERIFY(shownResults(form).contains("Page 2 - Work | Moved too | Not checked"));
}

void TestForm1Links::secondRunChecksOnlyUncheckedOrFailed() {
    TempWorkDir dir;
    writePages(dir);
    Form1 form;
    form.show();
    QVERIFY(runCheck(form, true));
    const int ok = m_server->requests("/ok");
    const int moved = m_server->requests("/moved");
    const int notFound = m_server->requests("/notfound");
    // Closed first, because runCheck() takes a visible results window as the sign that the new run
    // is done.
    control<QWidget>(&form, "Form23")->close();

    QVERIFY(runCheck(form, true, true));
    QCOMPARE(m_server->requests("/ok"), ok);
    QCOMPARE(m_server->requests("/moved"), moved);
    // Of the three counted addresses only the failed one is asked again, once. The good and the
    // moved one keep their results.
    QCOMPARE(m_server->requests("/notfound"), notFound + 1);
    // Moved, Lost and Moved too: results that were not checked again are still listed beside the
    // new one.
    QCOMPARE(shownResults(form).size(), 3);
}

void TestForm1Links::thisPageChecksOnlyThePageOnScreen() {
    TempWorkDir dir;
    writePages(dir);
    Form1 form;
    form.show();
    click(&form, "Command10");
    QCOMPARE(form.state().CurrentPage, 2);
    // /moved is linked from page 1 only, so an unchanged count shows that page 1 was left out
    // while page 2 was on screen.
    const int moved = m_server->requests("/moved");
    QVERIFY(runCheck(form, false));
    QCOMPARE(m_server->requests("/moved"), moved);
    QCOMPARE(shownResults(form), (QStringList{"Page 2 - Work | Lost | Not found 404",
                                              "Page 2 - Work | Moved too | Moved permanently → " +
                                                  m_server->url("/new2")}));
}

// One moved entry on the page on screen, one on another page: both change, as an edit would.
void TestForm1Links::replaceChangesEveryChosenEntry() {
    TempWorkDir dir;
    writePages(dir);
    Form1 form;
    form.show();
    QVERIFY(runCheck(form, true));
    clickResult(form, "Moved");
    clickResult(form, "Moved too", Qt::ControlModifier);
    click(window(form, "Form23"), "Command2");

    QCOMPARE(TrimTrailingBlanks(form.table().text(1, UrlTable::UrlColumn)), m_server->url("/new"));
    // For the page on screen the change is made in the table, and its file keeps the old address
    // until SaveCurrentPage(). Page 2 is not on screen, so its file is already changed at this
    // point.
    QCOMPARE(pageUrls(dir, 1).at(1), m_server->url("/moved"));
    QCOMPARE(pageUrls(dir, 2), (QStringList{m_server->url("/notfound"), m_server->url("/new2"),
                                            m_server->url("/temporary")}));
    QCOMPARE(shownResults(form), (QStringList{"Page 2 - Work | Lost | Not found 404"}));
    QVERIFY(form.SaveCurrentPage());
    QCOMPARE(pageUrls(dir, 1).at(1), m_server->url("/new"));
}

// The descriptions must be among the problems, because the results window lists just those at
// first. The page tells the test whether to look in the table or go straight to the file.
void TestForm1Links::deleteAsksAndRemovesTheRow_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("yes");
    QTest::newRow("other page, Yes") << "Lost" << 2 << true;
    QTest::newRow("other page, No") << "Lost" << 2 << false;
    QTest::newRow("page on screen, Yes") << "Moved" << 1 << true;
}

void TestForm1Links::deleteAsksAndRemovesTheRow() {
    QFETCH(QString, description);
    QFETCH(int, page);
    QFETCH(bool, yes);
    TempWorkDir dir;
    writePages(dir);
    Form1 form;
    form.show();
    QVERIFY(runCheck(form, true));
    clickResult(form, description);
    // The question box blocks the click until it is answered, so the driver has to be started
    // beforehand.
    ModalDriver driver;
    driver
        .message("Delete URL", "Are you sure you want to delete this URL?",
                 yes ? QMessageBox::Yes : QMessageBox::No)
        .start();
    click(window(form, "Form23"), "Command3");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    // Page 1 is on screen, so its deletion is in the table until it is saved; without the save the
    // file would still have three records.
    if (page == 1) {
        QCOMPARE(form.table().rowCount(), yes ? 2 : 3);
        QVERIFY(form.SaveCurrentPage());
    }
    QCOMPARE(pageUrls(dir, page).size(), yes ? 2 : 3);
    bool shown = false;
    // The separators on both sides keep "Moved" from matching the row "Moved too", which stays in
    // the list.
    for (const QString &text : shownResults(form))
        shown = shown || text.contains(" | " + description + " | ");
    QCOMPARE(shown, !yes);
}

// A row deleted from the results on a page not on screen comes back with Ctrl+Z in the main
// window, which goes to that page first.
void TestForm1Links::aDeletionFromTheResultsIsUndone() {
    TempWorkDir dir;
    writePages(dir);
    Form1 form;
    form.show();
    QVERIFY(runCheck(form, true));
    const QStringList before = pageUrls(dir, 2);
    clickResult(form, "Lost");
    ModalDriver driver;
    driver.message("Delete URL", "Are you sure you want to delete this URL?", QMessageBox::Yes)
        .start();
    click(window(form, "Form23"), "Command3");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // The row is gone from the file at once, as page 2 is not on screen. The undo then has to
    // bring it back by way of the table.
    QCOMPARE(pageUrls(dir, 2).size(), before.size() - 1);
    pressUndo(&form);
    QCOMPARE(form.state().CurrentPage, 2);
    QCOMPARE(form.table().rowCount(), int(before.size()));
    QVERIFY(form.SaveCurrentPage());
    QCOMPARE(pageUrls(dir, 2), before);
}

void TestForm1Links::goToShowsPageAndRow() {
    TempWorkDir dir;
    writePages(dir);
    Form1 form;
    form.show();
    QVERIFY(runCheck(form, true));
    clickResult(form, "Moved too");
    click(window(form, "Form23"), "Command1");

    QCOMPARE(form.state().CurrentPage, 2);
    // Rows count from 0: "Moved too" is the second entry of page 2.
    QCOMPARE(form.table().selectedRow(), 1);
    QVERIFY(control<QPushButton>(&form, "Command6")->isEnabled());
}

// While the check waits on a slow site the main window goes on working; Cancel ends the check
// at once, keeps the results found and sends nothing more.
void TestForm1Links::cancelStopsAndKeepsWhatWasFound() {
    TempWorkDir dir;
    dir.write("pageno.lf", nameBytes({"Home", "Work"}));
    QList<UrlRecord> rows{row("Fine", m_server->url("/ok"))};
    for (int k = 0; k < 8; ++k)
        rows.append(row("Slow " + QString::number(k), m_server->url("/slow")));
    dir.write(pageFile(1), pageBytes(rows));
    Form1 form;
    form.show();
    control<QAction>(&form, "checklinks")->trigger();
    QWidget *choice = window(form, "Form22");
    click(choice, "Command1");
    // Nine rows but two different addresses: the eight slow rows share one, and the progress
    // counts addresses. The wait ends once /ok has answered and /slow is still open.
    QTRY_COMPARE(control<QLabel>(choice, "Label1")->text(), "Checked 1 of 2");

    click(&form, "Command10");
    QCOMPARE(form.state().CurrentPage, 2);
    // Taken after the page change and right before Cancel, so that a request sent later raises the
    // total above it.
    const int sent = m_server->totalRequests();
    click(choice, "Command3");
    QVERIFY(!choice->isVisible());
    QVERIFY(window(form, "Form23")->isVisible());
    QTest::qWait(200);
    QCOMPARE(m_server->totalRequests(), sent);
    click(window(form, "Form23"), "Check1");
    const QStringList shown = shownResults(form);
    QVERIFY(shown.isEmpty());
}

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is defined in
// this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestForm1Links)
#include "test_form1_links.moc"
