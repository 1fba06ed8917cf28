// SPDX-License-Identifier: MIT
#include "data/ownfiles.h"
#include "data/records.h"
#include "data/textutil.h"
#include "doubleclick.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "pagefiles.h"
#include "shortcutkeys.h"
#include "smalldisk.h"
#include "tempworkdir.h"
#include "ui/listtable.h"
#include "urls/urltable.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cerrno>

// Drives the main window through bookmark import, bookmark export and Find much as a person would,
// and judges the result by the messages shown, the window's state and the bytes of the page files.
// A test prepares a TempWorkDir first and then creates Form1, which is not handed the directory
// but works in it. The answers to the modal windows are queued on a ModalDriver and started before
// the action is triggered, because the trigger does not return while a modal window is open;
// finish() then tells whether the queued steps took place. Step handlers record what they see in
// local variables, and the comparisons follow once the windows are closed.
class TestForm1Bookmarks : public QObject {
    Q_OBJECT

private slots:
    void importAppendsPagesAndShowsTheFirst();
    void importLeavesOutTheUrlsLinkfoldHolds();
    // Qt Test pairs a slot with the one of the same name ending in _data: that one runs first, and
    // the test is then called once for each row it adds, with QFETCH reading the columns by name.
    // A column name or type that differs between the two fails at run time, not when compiling.
    void undoOfAnImportRemovesItsPages_data();
    void undoOfAnImportRemovesItsPages();
    void chooserTakesTheFoldersClicked();
    void cancelledChooserChangesNothing();
    void fixturesImportAsAPersonExpects_data();
    void fixturesImportAsAPersonExpects();
    void fileLeftByACutShortImportIsNotShown();
    void importIntoFullProgramChangesNothing();
    void importRefusesWhatIsNoBookmarkFile_data();
    void importRefusesWhatIsNoBookmarkFile();
    void cancelledFileDialogChangesNothing_data();
    void cancelledFileDialogChangesNothing();
    void exportThenImportGivesBackTheSamePages();
    void exportNeverReplacesTheDataFiles_data();
    void exportNeverReplacesTheDataFiles();
    void exportOnAFullDiskKeepsTheOldFile();
    void findListsRowsOfEveryPage();
    void choosingAResultShowsItsRow_data();
    void choosingAResultShowsItsRow();
    void findWithoutResults();
};

namespace {

const QString ImportTitle = "Import Bookmarks";
const QString ExportTitle = "Export Bookmarks";
// The tail of a "Not imported" line, which the tests put after the count, as in "- 1 URL " +
// OtherKinds. The wording has to match the program's message exactly, since whole summaries are
// compared.
const QString OtherKinds =
    "of a kind that Linkfold does not open (such as javascript:, data:, place: or file:)";

// A page file is its records one after the other, with no header or separator, so its length is
// the number of rows times UrlRecord::Size. An empty list gives no bytes, which is what the file
// of an empty page holds.
QByteArray pageBytes(const QList<UrlRecord> &rows) {
    QByteArray bytes;
    for (const UrlRecord &row : rows)
        bytes += row.toBytes();
    return bytes;
}

// Pages are numbered from 1 while the list counts from 0, hence the k - 1. The names and the files
// come from the same list, so their numbers agree; a test that wants them to disagree writes the
// extra file itself.
void writePages(const TempWorkDir &dir, const QList<std::pair<QString, QList<UrlRecord>>> &pages) {
    QStringList names;
    for (int k = 1; k <= pages.size(); ++k) {
        names.append(pages.at(k - 1).first);
        dir.write(pageFile(k), pageBytes(pages.at(k - 1).second));
    }
    dir.write("pageno.lf", nameBytes(names));
}

QString bookmarkLine(const QString &title, const QString &url) {
    return QString("<DT><A HREF=\"%1\" ADD_DATE=\"1700000000\">%2</A>\n").arg(url, title);
}

// The inside is any run of bookmark lines and further folders, so nesting the calls nests the
// folders. An empty inside gives a folder without bookmarks, which an import still turns into a
// page.
QString folderOf(const QString &name, const QString &inside) {
    return QString("<DT><H3>%1</H3>\n<DL><p>\n%2</DL><p>\n").arg(name, inside);
}

// The header declares UTF-8, which is right only for text written through writeBookmarkFile(). A
// fixture in another encoding has to build its own header and bytes.
QString bookmarkFile(const QString &inside) {
    return "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META HTTP-EQUIV=\"Content-Type\" "
           "CONTENT=\"text/html; charset=UTF-8\">\n<TITLE>Bookmarks</TITLE>\n"
           "<H1>Bookmarks</H1>\n<DL><p>\n" +
           inside + "</DL><p>\n";
}

// 20 000 bookmarks in 400 folders: the first 100 folders hold 110, the others 30. The first
// folder begins with a script, a URL of 300 characters and a title the files cannot hold.
QString generatedFile() {
    QString inside;
    for (int f = 1; f <= 400; ++f) {
        QString lines;
        // A page takes 100 rows, so a folder of 110 needs two pages and one of 30 needs one: 100 *
        // 2 + 300 * 1 = 500 pages, far more than the 30 there are. That is what makes the chooser
        // appear.
        const int count = f <= 100 ? 110 : 30;
        for (int b = 1; b <= count; ++b) {
            QString url = QString("https://site%1.example/page/%2").arg(f).arg(b);
            QString title = QString("Bookmark %1 of folder %2").arg(b).arg(f);
            if (f == 1 && b == 1)
                url = "javascript:void(0)";
            // The prefix has 20 characters, so with the 280 added the URL has 300, over the limit
            // of 260 that the import reports.
            if (f == 1 && b == 2)
                url = "http://long.example/" + QString(280, 'q');
            if (f == 1 && b == 3)
                title = QString::fromUtf8("日本語");
            lines += bookmarkLine(title, url);
        }
        inside += folderOf(QString("Folder %1").arg(f), lines);
    }
    return bookmarkFile(inside);
}

// A file dialog answered by typing the path into its name box and pressing Return.
std::function<void(QWidget *)> typePath(const QString &path) {
    // The path is captured by value because the handler runs later, when the caller's string may
    // be gone. "fileNameEdit" is the name Qt's own file dialog gives its name box; a native dialog
    // has no such widget. Selecting all first makes the typed path replace a name already
    // suggested there.
    return [path](QWidget *dialog) {
        auto *name = control<QLineEdit>(dialog, "fileNameEdit");
        name->selectAll();
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// Fires the menu action directly by its name, so no menu has to be opened and the window need not
// be active. The call comes back after the modal windows it opened have been closed, which is why
// the driver must have been started before.
void trigger(Form1 &form, const QString &action) {
    control<QAction>(&form, action)->trigger();
}

// Imports the file through the menu and returns the summary shown.
QString importFile(Form1 &form, const QString &path) {
    ModalDriver driver;
    // The empty text leaves the wording of the summary open here; callers compare the returned
    // string themselves. No chooser step is queued, so this suits only imports that fit the free
    // pages or find none free.
    driver.window("importfile", typePath(path)).message(ImportTitle, {}).start();
    trigger(form, "importbookmarks");
    // QVERIFY cannot be used in a function that returns a value, as it returns without one on
    // failure. The reason is logged instead, and the empty string makes the caller's check fail.
    if (!driver.finish()) {
        qWarning("%s", qPrintable(driver.failure()));
        return {};
    }
    return driver.messages().constFirst().text;
}

// Copies of the two texts of the summary box, taken while it is open, since the box itself is gone
// by the time the test compares them.
struct Summary {
    QString text;
    QString details;
};

// Imports the file through the menu, the chooser (when one is given) answering the question of
// which folders to take, and returns the summary shown with its details.
Summary importThroughChooser(Form1 &form, const QString &path,
                             std::function<void(QWidget *)> chooser = {}) {
    Summary summary;
    ModalDriver driver;
    driver.window("importfile", typePath(path));
    // An empty std::function counts as false. The step is queued only on request because the
    // driver would otherwise expect a window that an import fitting the free pages does not open.
    if (chooser)
        driver.window("Form21", chooser);
    // The detailed text is read here as well, which importFile() does not return. The handler must
    // close the box itself, or the import would stay inside it. It may write to the local summary
    // by reference because it runs before this function returns.
    driver
        .readMessage(ImportTitle,
                     [&summary](QMessageBox *box) {
                         summary = {box->text(), box->detailedText()};
                         box->button(QMessageBox::Ok)->click();
                     })
        .start();
    trigger(form, "importbookmarks");
    // After a failure the summary is still returned, with empty strings if the box was never
    // reached, so the caller's comparison fails and the logged warning tells why.
    if (!driver.finish())
        qWarning("%s", qPrintable(driver.failure()));
    return summary;
}

// Takes raw bytes so that fixtures may hold text that is not UTF-8. The file is closed when the
// function returns, so its content is complete before the form opens it. A second call with the
// same directory would overwrite the first file, and a failed write ends the whole test program.
QString writeBookmarkBytes(const QTemporaryDir &dir, const QByteArray &bytes) {
    const QString path = dir.filePath("bookmarks.html");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString writeBookmarkFile(const QTemporaryDir &dir, const QString &html) {
    return writeBookmarkBytes(dir, html.toUtf8());
}

// Where a person clicks to check or clear the folder in row `row` of the chooser.
void clickCheckBox(QTreeWidget *list, int row) {
    // The row may be far out of view, as row 100 is, so it is scrolled to before its rectangle is
    // asked for. The style is then told that the item has a check box and text, and answers with
    // the place of the box; without the check indicator feature it would reserve no room for one.
    // The click goes to the viewport, whose coordinates visualRect() uses and where item views
    // receive the mouse.
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box =
        list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

// Trailing blanks are dropped so that a description padded to the width of its field compares
// equal to the plain text in the tests.
QStringList descriptions(Form1 &form) {
    QStringList texts;
    for (int row = 0; row < form.table().rowCount(); ++row)
        texts.append(TrimTrailingBlanks(form.table().text(row, UrlTable::DescriptionColumn)));
    return texts;
}

// This button's caption carries both the number and the name of the page on screen, as in "Page 3
// - News", so one comparison covers both.
QString pageButton(Form1 &form) {
    return control<QPushButton>(&form, "Command9")->text();
}

QStringList listTexts(QListWidget *list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// The last two fields are fixed at "NONE", as these tests do not vary them. The star that an
// imported row with a comment carries at the end of its description is not added here; callers
// write it, as in "NONE*" with "What's new".
UrlRecord row(const QString &description, const QString &url, const QString &comment = {}) {
    return {description, url, comment, "NONE", "NONE"};
}

// Three pages for Find: "needle" in a description, a URL and a comment, in either case.
void writeFindPages(const TempWorkDir &dir) {
    // Each page pairs one row that matches with one that does not, so a search that returned whole
    // pages would be noticed. The match on the third page stands in the second line of the
    // comment, after a line break, and its row is the first of that page.
    writePages(
        dir,
        {{"Home",
          {row("Haystack", "http://hay.example/"),
           row("Big NEEDLE*", "http://one.example/", "first")}},
         {"Work", {row("Plain", "http://plain.example/"), row("Other", "http://needles.example/")}},
         {"Play",
          {row("Noted*", "http://noted.example/", "a\r\nNeedle here"),
           row("Straw", "http://straw.example/")}}});
}

} // namespace

// The folders in order, then the bookmarks outside every folder.
void TestForm1Bookmarks::importAppendsPagesAndShowsTheFirst() {
    TempWorkDir dir;
    writePages(dir, {{"First", {row("Kept", "http://kept.example/")}},
                     {"Second", {row("Other", "http://other.example/", "note")}}});
    const QByteArray second = dir.read(pageFile(2));
    QTemporaryDir files;
    // The loose bookmark stands first in the file yet is expected on the last page, "Imported".
    // The bookmark without a title becomes "NONE", with the star for its note; the note ends where
    // the next tag begins. The folder inside "News" gets a page of its own named by its path,
    // "News / Local".
    const QString path = writeBookmarkFile(
        files,
        bookmarkFile(bookmarkLine("Loose &amp; free", "http://loose.example/") +
                     folderOf("News", bookmarkLine("", "https://news.example/") +
                                          "<DD>What&#39;s new\n" +
                                          bookmarkLine("Script", "javascript:x()") +
                                          folderOf("Local", bookmarkLine("Town", "ftp://town/")))));
    Form1 form;
    form.show();
    // Added to the table but not saved, so page 1 on disk shows whether the import saved the page
    // on screen before leaving it.
    form.table().appendRow({"Unsaved", "http://unsaved.example/", "NONE", "NONE"});

    const QString summary = importFile(form, path);

    // The three URLs are the news, town and loose ones; the script is counted as left out and
    // makes no row.
    QCOMPARE(summary, "Imported 3 pages with 3 URLs.\n\nNot imported:\n- 1 URL " + OtherKinds);
    QCOMPARE(dir.read("pageno.lf"),
             nameBytes({"First", "Second", "News", "News / Local", "Imported"}));
    QCOMPARE(dir.read(pageFile(1)), pageBytes({row("Kept", "http://kept.example/"),
                                               row("Unsaved", "http://unsaved.example/")}));
    QCOMPARE(dir.read(pageFile(2)), second);
    QCOMPARE(dir.read(pageFile(3)),
             pageBytes({row("NONE*", "https://news.example/", "What's new")}));
    QCOMPARE(dir.read(pageFile(4)), pageBytes({row("Town", "ftp://town/")}));
    QCOMPARE(dir.read(pageFile(5)), pageBytes({row("Loose & free", "http://loose.example/")}));
    QCOMPARE(form.state().PageCount, 5);
    // The first imported page is shown, number 3, after the two there were.
    QCOMPARE(form.state().CurrentPage, 3);
    QCOMPARE(pageButton(form), "Page 3 - News");
    QCOMPARE(descriptions(form), QStringList{"NONE*"});
    // Mode 0600: readable and writable by the owner alone, checked on a file that the import
    // itself created.
    QCOMPARE(dir.mode(pageFile(5)), 0600);
}

// A URL on a page's file, on the page on screen unsaved, or earlier in the file is left out,
// however it is written; importing the file again adds nothing at all.
void TestForm1Bookmarks::importLeavesOutTheUrlsLinkfoldHolds() {
    TempWorkDir dir;
    writePages(dir, {{"First", {row("Kept", "http://kept.example/")}}});
    QTemporaryDir files;
    // Each spelling differs from one already held but means the same address: capitals in scheme
    // and host with the default port 80, a missing final slash, and "%7E" for "~". "Paper" is the
    // first of its pair, so it is imported and "Again" is left out.
    const QString path = writeBookmarkFile(
        files,
        bookmarkFile(folderOf("News", bookmarkLine("On disk", "HTTP://Kept.Example:80") +
                                          bookmarkLine("On screen", "http://unsaved.example") +
                                          bookmarkLine("Paper", "https://paper.example/%7Ea") +
                                          bookmarkLine("Again", "https://paper.example/~a")) +
                     folderOf("Empty", "")));
    Form1 form;
    form.show();
    form.table().appendRow({"Unsaved", "http://unsaved.example/", "NONE", "NONE"});

    const Summary first = importThroughChooser(form, path);
    QCOMPARE(first.text,
             "Imported 2 pages with 1 URL.\n\nNot imported:\n- 3 URLs already in Linkfold");
    const QString againLine =
        "In \"News\": \"Again\" (\"https://paper.example/~a\"): left out, already in Linkfold.";
    QVERIFY2(first.details.contains(againLine), qPrintable(first.details));
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"First", "News", "Empty"}));
    // The URL is stored as the file spells it, with "%7Ea"; the common form serves only for
    // comparing.
    QCOMPARE(dir.read(pageFile(2)), pageBytes({row("Paper", "https://paper.example/%7Ea")}));
    // A folder that was empty in the file still gets a page, and its page file exists with no
    // bytes.
    QCOMPARE(dir.read(pageFile(3)), QByteArray());
    const QByteArray names = dir.read("pageno.lf");
    const QByteArray news = dir.read(pageFile(2));

    // On the second run "Paper" is held too, so four URLs are left out instead of three. Folders
    // whose URLs are all held add no page, and neither does "Empty" this time.
    QCOMPARE(importThroughChooser(form, path).text,
             "Imported 0 pages with 0 URLs.\n\nNot imported:\n- 4 URLs already in Linkfold");
    QCOMPARE(dir.read("pageno.lf"), names);
    QCOMPARE(dir.read(pageFile(2)), news);
    QVERIFY(!dir.exists(pageFile(4)));
    QCOMPARE(form.state().PageCount, 3);
}

void TestForm1Bookmarks::undoOfAnImportRemovesItsPages_data() {
    QTest::addColumn<bool>("freshProgram");
    QTest::newRow("after the pages there were") << false;
    QTest::newRow("in place of the fresh page") << true;
}

// The pages an import added go with Ctrl+Z and come back with Ctrl+Shift+Z; a fresh program's
// empty "Untitled" page, which the import took the place of, comes back empty.
void TestForm1Bookmarks::undoOfAnImportRemovesItsPages() {
    QFETCH(bool, freshProgram);
    TempWorkDir dir;
    if (!freshProgram)
        writePages(dir, {{"First", {row("Kept", "http://kept.example/")}}});
    QTemporaryDir files;
    const QString path = writeBookmarkFile(
        files, bookmarkFile(folderOf("News", bookmarkLine("Paper", "https://paper.example/")) +
                            folderOf("Fun", bookmarkLine("Game", "https://game.example/"))));
    Form1 form;
    form.show();
    // Read with the form already open, so that anything its start writes belongs to the state that
    // undo has to restore.
    const QByteArray namesBefore = dir.read("pageno.lf");
    const QByteArray firstBefore = dir.read(pageFile(1));
    QVERIFY(!importFile(form, path).isEmpty());
    const QStringList imported{"News", "Fun"};
    // In a fresh program the imported pages take the numbers from 1, as "Untitled" makes way.
    // Otherwise they follow "First", so "News" is page 2. Its number is looked up in this list
    // below, so both rows share the same checks.
    const QStringList names = freshProgram ? imported : QStringList{"First"} + imported;
    QCOMPARE(dir.read("pageno.lf"), nameBytes(names));
    const QByteArray news = dir.read(pageFile(names.indexOf("News") + 1));
    // The menu text names the step to be undone, which shows that the import is one step and not
    // one for each page.
    QCOMPARE(control<QAction>(&form, "undo")->text(), QString("&Undo Import Bookmarks"));

    pressUndo(&form);
    QCOMPARE(dir.read("pageno.lf"), namesBefore);
    QCOMPARE(dir.read(pageFile(1)), firstBefore);
    // "News" and "Fun" were pages 2 and 3, or 1 and 2 in the fresh program. Either way one page is
    // left, so neither file may remain.
    QVERIFY(!dir.exists(pageFile(2)));
    QVERIFY(!dir.exists(pageFile(3)));
    QCOMPARE(form.state().PageCount, 1);
    QCOMPARE(pageButton(form), freshProgram ? "Page 1 - Untitled" : "Page 1 - First");

    pressRedo(&form);
    QCOMPARE(dir.read("pageno.lf"), nameBytes(names));
    QCOMPARE(dir.read(pageFile(names.indexOf("News") + 1)), news);
    QCOMPARE(pageButton(form), QString("Page %1 - News").arg(names.indexOf("News") + 1));
    QCOMPARE(descriptions(form), QStringList{"Paper"});
}

// Checked at first: the first 15 folders, of two pages each. The person clears folder 2 and
// checks folders 101 and 102 (one page each); one too many leaves Import disabled until then.
void TestForm1Bookmarks::chooserTakesTheFoldersClicked() {
    TempWorkDir dir;
    QTemporaryDir files;
    const QString path = writeBookmarkFile(files, generatedFile());
    Form1 form;
    form.show();
    QStringList seen;
    // What the chooser shows is collected and compared after it has closed. A failing QCOMPARE in
    // here would return from this handler only, with the chooser still open and the import waiting
    // on it.
    const auto choose = [&seen](QWidget *chooser) {
        auto *list = control<QTreeWidget>(chooser, "List1");
        auto *label = control<QLabel>(chooser, "Label2");
        auto *import = control<QPushButton>(chooser, "Command1");
        const auto note = [&] {
            seen.append(label->text() + (import->isEnabled() ? "" : " (disabled)"));
        };
        seen.append(control<QLabel>(chooser, "Label1")->text());
        seen.append(QString::number(list->topLevelItemCount()));
        // Indexes count from 0: the first folder, folder 16, which is the first that does not fit,
        // and the last. The three columns are name, URLs that can be imported, and pages needed.
        for (int k : {0, 15, 399})
            seen.append(QStringList{list->topLevelItem(k)->text(0), list->topLevelItem(k)->text(1),
                                    list->topLevelItem(k)->text(2)}
                            .join('|'));
        note();
        // Index 100 is folder 101, one page more than the 30 already chosen: 31, and Import is
        // disabled. Clearing index 1, folder 2, gives back two pages: 29. Index 101, folder 102,
        // makes it 30 again. A state is noted after each click.
        clickCheckBox(list, 100);
        note();
        clickCheckBox(list, 1);
        note();
        clickCheckBox(list, 101);
        note();
        QTest::mouseClick(import, Qt::LeftButton);
    };

    const Summary summary = importThroughChooser(form, path, choose);

    // Folder 1 counts 107 URLs, not 110, as the script, the long URL and the Japanese title are
    // taken off before the choice. All 30 pages are free because a fresh program's empty page
    // makes way.
    QCOMPARE(seen, (QStringList{"The folders of this file need 500 pages, but only 30 of "
                                "Linkfold's 30 pages are free. Choose the folders to import:",
                                "400", "Folder 1|107|2", "Folder 16|110|2", "Folder 400|30|1",
                                "30 of 30 free pages chosen.",
                                "31 pages chosen, but only 30 are free. (disabled)",
                                "29 of 30 free pages chosen.", "30 of 30 free pages chosen."}));
    // Imported are 107 from folder 1, 13 * 110 = 1430 from folders 3 to 15 and 2 * 30 = 60 from
    // the last two: 1597. Not chosen are 86 folders of 110 and 298 of 30: 384 folders with 9460 +
    // 8940 = 18400 URLs.
    QCOMPARE(summary.text, "Imported 30 pages with 1597 URLs.\n\nNot imported:\n"
                           "- 384 folders with 18400 URLs that were not chosen\n"
                           "- 1 URL longer than 260 characters\n"
                           "- 1 URL with characters that the data files cannot hold\n"
                           "- 1 URL " +
                               OtherKinds);
    const QStringList details = summary.details.split('\n');
    // One line for each of the three bookmarks dropped from folder 1 and one for each folder not
    // chosen.
    QCOMPARE(details.size(), 3 + 384);
    QVERIFY(details.contains(R"(Folder "Folder 2" (110 URLs): left out, not chosen.)"));
    QVERIFY(details.contains(R"(Folder "Folder 400" (30 URLs): left out, not chosen.)"));
    // Folders spread over two pages appear twice, the second time with " (2)". Fourteen such
    // folders and two single pages fill the 30.
    QStringList names;
    for (int f : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        names << QString("Folder %1").arg(f) << QString("Folder %1 (2)").arg(f);
    names << "Folder 101"
          << "Folder 102";
    QCOMPARE(dir.read("pageno.lf"), nameBytes(names));
    // Folder 1's 107 rows split into a full page of 100 and one of 7. Its first three bookmarks
    // were dropped, so the first page runs from bookmark 4 to bookmark 103.
    QCOMPARE(dir.read(pageFile(1)).size(), 100 * UrlRecord::Size);
    QCOMPARE(dir.read(pageFile(2)).size(), 7 * UrlRecord::Size);
    QCOMPARE(dir.read(pageFile(30)).size(), 30 * UrlRecord::Size);
    QVERIFY(!dir.exists(pageFile(31)));
    QCOMPARE(form.state().PageCount, 30);
    QCOMPARE(pageButton(form), "Page 1 - Folder 1");
    QCOMPARE(descriptions(form).first(), "Bookmark 4 of folder 1");
    QCOMPARE(descriptions(form).last(), "Bookmark 103 of folder 1");
}

void TestForm1Bookmarks::cancelledChooserChangesNothing() {
    TempWorkDir dir;
    writePages(dir, {{"First", {row("Kept", "http://kept.example/")}}});
    QTemporaryDir files;
    const QString path = writeBookmarkFile(files, generatedFile());
    Form1 form;
    form.show();
    // Listed after the form is open, so files made at its start are not mistaken for traces of the
    // cancelled import.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    const QByteArray names = dir.read("pageno.lf");

    ModalDriver driver;
    driver.window("importfile", typePath(path))
        .window("Form21",
                [](QWidget *chooser) {
                    QTest::mouseClick(control<QPushButton>(chooser, "Command2"), Qt::LeftButton);
                })
        .start();
    trigger(form, "importbookmarks");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    // Cancelling ends the import without a summary; a box that did appear would be recorded among
    // the driver's messages.
    QVERIFY(driver.messages().isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    QCOMPARE(dir.read("pageno.lf"), names);
    QCOMPARE(form.state().PageCount, 1);
}

void TestForm1Bookmarks::fixturesImportAsAPersonExpects_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QByteArray>>("pages");
    QTest::addColumn<QString>("summary");
    const QString a = bookmarkLine("A", "http://a/");
    const QString c = bookmarkLine("C", "http://c/");
    // The page expected when the middle bookmark of three is lost. "C" is there to show that
    // reading goes on after the damage.
    const QByteArray ac = pageBytes({row("A", "http://a/"), row("C", "http://c/")});
    // A quote in the middle of an unquoted value does not begin a quoted string. Read as one, it
    // would swallow the rest of the tag and the bookmarks after it.
    QTest::newRow("a quote inside a word of a tag")
        << bookmarkFile(folderOf("F", a + "<DT><A HREF=\"http://b/\" TAGS=it's>B</A>\n" + c))
               .toUtf8()
        << QStringList{"F"}
        << QList<QByteArray>{pageBytes(
               {row("A", "http://a/"), row("B", "http://b/"), row("C", "http://c/")})}
        << "Imported 1 page with 3 URLs.";
    QTest::newRow("a quote that never closes")
        << bookmarkFile(folderOf("F", a + "<DT><A HREF=\"http://b/>B</A>\n" + c)).toUtf8()
        << QStringList{"F"} << QList<QByteArray>{ac}
        << "Imported 1 page with 2 URLs.\n\nNot imported:\n- 1 bookmark whose markup is damaged";
    // Written as raw bytes: E9, FC and 80 are é, ü and € in Windows-1252 but are not valid UTF-8
    // in these places, so the names come out right only if the declared charset is obeyed.
    QTest::newRow("Windows-1252 declared")
        << QByteArray("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META HTTP-EQUIV=\"Content-Type\" "
                      "CONTENT=\"text/html; charset=windows-1252\">\n<DL><p><DT><H3>Caf\xE9s in "
                      "Z\xFCrich</H3>\n<DL><p><DT><A HREF=\"http://z/\">Z\xFCrich \x80</A>\n"
                      "</DL><p></DL><p>")
        << QStringList{QString::fromUtf8("Cafés in Zürich")}
        << QList<QByteArray>{pageBytes({row(QString::fromUtf8("Zürich €"), "http://z/")})}
        << "Imported 1 page with 1 URL.";
    // Entities are decoded in folder names and titles alike. The non-breaking space stays U+00A0
    // and does not become a plain blank, while the zero character is dropped from both the title
    // and the URL.
    QTest::newRow("named entities and a zero")
        << bookmarkFile(
               folderOf("Caf&eacute;", bookmarkLine("&copy; &euro;&nbsp;1&#0;", "http://e/&#0;")))
               .toUtf8()
        << QStringList{QString::fromUtf8("Café")}
        << QList<QByteArray>{pageBytes({row(QString::fromUtf8("© €\u00A01"), "http://e/")})}
        << "Imported 1 page with 1 URL.";
    const QString cuisine = QString::fromUtf8("Cuisine française");
    // With "Bookmarks bar" in front the path would have 61 characters, so the first part gives way
    // to "…", which leaves 49. The second folder has the same path; adding " (2)" to it would make
    // 53, so "Plats" is cut to "Pl" and the name has 50 characters.
    QTest::newRow("names that would collide")
        << bookmarkFile(folderOf("Bookmarks bar",
                                 folderOf(cuisine, folderOf(cuisine, folderOf("Plats", a) +
                                                                         folderOf("Plats", c)))))
               .toUtf8()
        << QStringList{QString::fromUtf8("… / Cuisine française / Cuisine française / Plats"),
                       QString::fromUtf8("… / Cuisine française / Cuisine française / Pl (2)")}
        << QList<QByteArray>{pageBytes({row("A", "http://a/")}), pageBytes({row("C", "http://c/")})}
        << "Imported 2 pages with 2 URLs.";
    // Nothing of the Greek name can be kept, so the page is called "Untitled". The other name
    // loses its symbol and also the blank after it, which leaves "Music".
    QTest::newRow("a folder name the files cannot hold")
        << bookmarkFile(folderOf(QString::fromUtf8("Ελληνικά"), a) +
                        folderOf(QString::fromUtf8("🎵 Music"), c))
               .toUtf8()
        << QStringList{"Untitled", "Music"}
        << QList<QByteArray>{pageBytes({row("A", "http://a/")}), pageBytes({row("C", "http://c/")})}
        << "Imported 2 pages with 2 URLs.\n\nChanged:\n- 2 folder names without the characters "
           "that the data files cannot hold";
    QString big;
    for (int k = 1; k <= 150; ++k)
        big += bookmarkLine(QString("b%1").arg(k), QString("http://b/%1").arg(k));
    QList<UrlRecord> first, rest;
    // The conditional picks the list to append to: rows 1 to 100 go to the first page and the
    // other 50 to the second, in the order of the file.
    for (int k = 1; k <= 150; ++k)
        (k <= 100 ? first : rest).append(row(QString("b%1").arg(k), QString("http://b/%1").arg(k)));
    QTest::newRow("a folder of more than a page")
        << bookmarkFile(folderOf("Big", big)).toUtf8() << QStringList{"Big", "Big (2)"}
        << QList<QByteArray>{pageBytes(first), pageBytes(rest)}
        << "Imported 2 pages with 150 URLs.";
}

// Into a program never used: its "Untitled" page makes way for the first page imported.
void TestForm1Bookmarks::fixturesImportAsAPersonExpects() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, pages);
    QFETCH(QString, summary);
    TempWorkDir dir;
    QTemporaryDir files;
    const QString path = writeBookmarkBytes(files, file);
    Form1 form;
    form.show();

    QCOMPARE(importFile(form, path), summary);
    QCOMPARE(dir.read("pageno.lf"), nameBytes(names));
    for (int k = 1; k <= pages.size(); ++k)
        QCOMPARE(dir.read(pageFile(k)), pages.at(k - 1));
    // The page after the last one expected must have no file, so an extra page would be noticed
    // even if the names were right.
    QVERIFY(!dir.exists(pageFile(int(pages.size()) + 1)));
}

// An import cut short may leave the file of a page that its names never counted; the page that
// next takes that number starts empty, as a new page does.
void TestForm1Bookmarks::fileLeftByACutShortImportIsNotShown() {
    TempWorkDir dir;
    writePages(dir, {{"First", {row("Kept", "http://kept.example/")}}});
    // The names list one page, so this file belongs to no page yet, and a new page will take its
    // number.
    dir.write(pageFile(2), pageBytes({row("Left over", "http://left.example/")}));
    Form1 form;
    form.show();

    ModalDriver driver;
    // Form16 asks for the name of the new page; Return in its name box accepts it.
    driver
        .window("Form16",
                [](QWidget *dialog) {
                    auto *name = control<QLineEdit>(dialog, "Text1");
                    QTest::keyClicks(name, "New");
                    QTest::keyClick(name, Qt::Key_Return);
                })
        .start();
    trigger(form, "newpage");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(form.state().PageCount, 2);
    QCOMPARE(form.table().rowCount(), 0);
    // The old record must be gone from the disk as well as from the table, or it would come back
    // when the page is next read.
    QCOMPARE(dir.read(pageFile(2)), QByteArray());
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"First", "New"}));
}

void TestForm1Bookmarks::importIntoFullProgramChangesNothing() {
    TempWorkDir dir;
    QList<std::pair<QString, QList<UrlRecord>>> pages;
    for (int k = 1; k <= 30; ++k)
        pages.append({QString("Page %1").arg(k), {row("Row", "http://row.example/")}});
    writePages(dir, pages);
    QTemporaryDir files;
    const QString path =
        writeBookmarkFile(files, bookmarkFile(folderOf("A", bookmarkLine("a", "http://a/")) +
                                              folderOf("B", bookmarkLine("b", "http://b/") +
                                                                bookmarkLine("c", "http://c/"))));
    const QByteArray names = dir.read("pageno.lf");
    Form1 form;
    form.show();

    // With no page free there is nothing to choose, so the summary is expected straight after the
    // file dialog. Both folders are counted, with their 1 + 2 URLs.
    QCOMPARE(importFile(form, path),
             "Imported 0 pages with 0 URLs.\n\nNot imported:\n"
             "- 2 folders with 3 URLs beyond the 30 pages that Linkfold holds");
    QCOMPARE(dir.read("pageno.lf"), names);
    QVERIFY(!dir.exists(pageFile(31)));
    QCOMPARE(form.state().CurrentPage, 1);
    QCOMPARE(form.state().PageCount, 30);
}

void TestForm1Bookmarks::importRefusesWhatIsNoBookmarkFile_data() {
    QTest::addColumn<QString>("html");
    QTest::newRow("web page") << "<html><body><p>Hello</p></body></html>";
    // A file of no bytes gets the same refusal as a page that is HTML but no bookmark file.
    QTest::newRow("empty file") << "";
}

void TestForm1Bookmarks::importRefusesWhatIsNoBookmarkFile() {
    QFETCH(QString, html);
    TempWorkDir dir;
    QTemporaryDir files;
    const QString path = writeBookmarkFile(files, html);
    Form1 form;
    form.show();
    const QByteArray names = dir.read("pageno.lf");

    // The refusal stands in place of the summary and is compared word for word. It shows the path
    // with the separators of the platform, hence toNativeSeparators().
    ModalDriver driver;
    driver.window("importfile", typePath(path))
        .message(ImportTitle,
                 QString("The file \"%1\" holds no bookmarks.").arg(QDir::toNativeSeparators(path)))
        .start();
    trigger(form, "importbookmarks");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(dir.read("pageno.lf"), names);
    QCOMPARE(form.state().PageCount, 1);
}

void TestForm1Bookmarks::cancelledFileDialogChangesNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("import") << "importbookmarks"
                            << "importfile";
    QTest::newRow("export") << "exportbookmarks"
                            << "exportfile";
}

void TestForm1Bookmarks::cancelledFileDialogChangesNothing() {
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    TempWorkDir dir;
    writePages(dir, {{"First", {row("Kept", "http://kept.example/")}}});
    Form1 form;
    form.show();
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);

    ModalDriver driver;
    driver
        .window(dialog,
                [](QWidget *fileDialog) {
                    // Escape is sent to the name box, from where the dialog takes it as Cancel.
                    QTest::keyClick(control<QLineEdit>(fileDialog, "fileNameEdit"), Qt::Key_Escape);
                })
        .start();
    trigger(form, command);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QVERIFY(driver.messages().isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    QCOMPARE(form.state().PageCount, 1);
}

// Everything a page file holds but the associations comes back byte for byte.
void TestForm1Bookmarks::exportThenImportGivesBackTheSamePages() {
    // Declared outside the block below because the exported file must outlive the first program
    // and its directory. The names and page bytes are copied out for the same reason.
    QTemporaryDir files;
    const QString path = files.filePath("out.html");
    QByteArray names;
    QList<QByteArray> pageFiles;
    {
        // The block ends the first program before the second begins: form and source are destroyed
        // at its end, the form first, and target is created only afterwards. The second program
        // therefore starts unused.
        TempWorkDir source;
        // The rows are picked to strain the round trip: characters that need escaping, "NONE" with
        // and without a note, leading and double blanks, a page with neither name nor rows, and a
        // comment ending in empty lines. The long row has a description of 119 + 1 = 120
        // characters and a comment of 200 + 2 + 198 = 400.
        writePages(source, {{"Links & <More>",
                             {row("Plain", "http://plain.example/?a=1&b=\"2\""),
                              row("NONE", "mailto:me@example.org"),
                              row("NONE*", "news:comp.lang", "only a note"),
                              row("  Indented  two  ", "https://x.example/")}},
                            {"", {}},
                            {QString::fromUtf8("Café € 100%"),
                             {row(QString::fromUtf8("Noted … *"), "ftp://noted.example/",
                                  "line one\r\n  line two\r\n\r\n"),
                              row(QString(119, 'd') + "*", "gopher://g/",
                                  QString(200, 'c') + "\r\n" + QString(198, 'e'))}},
                            {"Bookmarks bar", {row("Bar", "http://bar.example/")}},
                            {"Bookmarks bar / Cuisine", {row("Soup", "http://soup.example/")}}});
        Form1 form;
        form.show();
        form.table().appendRow({"Added", "telnet://added", "NONE", "NONE"});

        ModalDriver driver;
        driver.window("exportfile", typePath(path)).message(ExportTitle, {}).start();
        trigger(form, "exportbookmarks");
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
        // The pages hold 4, 0, 2, 1 and 1 rows, and the one added on screen makes 9, so the export
        // includes what was not yet saved.
        QCOMPARE(
            driver.messages().first().text,
            QString("Exported 5 pages with 9 URLs to \"%1\".").arg(QDir::toNativeSeparators(path)));
        QCOMPARE(fileMode(path), 0600);
        QFile exported(path);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        // The page name "Bookmarks bar / Cuisine" is written as a folder within a folder, not as
        // one name with a slash in it, and the import later joins the parts again.
        QVERIFY(exported.readAll().contains(
            "    <DT><H3 PERSONAL_TOOLBAR_FOLDER=\"true\">Bookmarks bar</H3>\n    <DL><p>\n"
            "        <DT><A HREF=\"http://bar.example/\">Bar</A>\n"
            "        <DT><H3>Cuisine</H3>\n        <DL><p>\n"
            "            <DT><A HREF=\"http://soup.example/\">Soup</A>\n        </DL><p>\n"
            "    </DL><p>\n"));
        // Read after the export, when page 1 has been saved with the row added.
        names = source.read("pageno.lf");
        for (int k = 1; k <= 5; ++k)
            pageFiles.append(source.read(pageFile(k)));
        // Makes sure that the bytes to compare with hold the added row, so the comparison at the
        // end covers it too.
        QVERIFY(pageFiles.first().contains("Added"));
    }
    TempWorkDir target;
    Form1 form;
    form.show();
    QCOMPARE(importFile(form, path), "Imported 5 pages with 9 URLs.");
    QCOMPARE(target.read("pageno.lf"), names);
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(target.read(pageFile(k)), pageFiles.at(k - 1));
}

void TestForm1Bookmarks::exportNeverReplacesTheDataFiles_data() {
    QTest::addColumn<QString>("chosen");
    // When true, the path typed is a symbolic link in another directory that leads to the data
    // file, so its own name and place do not give it away.
    QTest::addColumn<bool>("throughALink");
    QTest::newRow("the page names") << "pageno.lf" << false;
    QTest::newRow("a page") << "urls 1.lf" << false;
    QTest::newRow("a page not yet written") << "urls 9.lf" << false;
    QTest::newRow("the password book") << "passwords.lf" << false;
    QTest::newRow("a backup copy") << "urls 1.lf.bak" << false;
    QTest::newRow("a link to the address book") << "email.lf" << true;
    QTest::newRow("a link to a page not yet written") << "urls 9.lf" << true;
    QTest::newRow("the lock of a running Linkfold") << ".linkfold.lock" << false;
    QTest::newRow("a link to a recovery copy not yet written")
        << OwnFiles::recoveryName("urls 1.lf") << true;
}

// Choosing a data file (and confirming the file dialog's replace question) must not turn it
// into a bookmark file.
void TestForm1Bookmarks::exportNeverReplacesTheDataFiles() {
    QFETCH(QString, chosen);
    QFETCH(bool, throughALink);
    TempWorkDir dir;
    writePages(dir, {{"First", {row("Kept", "http://kept.example/")}}});
    // These files are given content so that replacing or emptying one would change the bytes
    // compared at the end.
    dir.write("passwords.lf", PasswordRecord{"login", "secret", "NONE"}.toBytes());
    dir.write("email.lf", AddressRecord{"Ann", "ann@example.org", "NONE"}.toBytes());
    dir.write("urls 1.lf.bak", dir.read("urls 1.lf"));
    QTemporaryDir elsewhere;
    QString path = dir.filePath(chosen);
    if (throughALink) {
        path = elsewhere.filePath("mail.html");
        // Creating the link does not need its target to exist, so the rows for files not yet
        // written lead nowhere so far.
        QVERIFY(QFile::link(dir.filePath(chosen), path));
    }
    // The lock is the running program's own.
    Form1 form;
    form.show();
    QMap<QString, QByteArray> before;
    // Hidden files are listed too, since the lock's name begins with a dot. Names are kept
    // together with contents, so a file that is added or removed shows up as well as one that is
    // changed.
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        before.insert(name, dir.read(name));
    ModalDriver driver;
    driver.window("exportfile", typePath(path));
    // The file dialog asks about replacing only if the path exists. exists() follows links, so a
    // link to a file not yet written counts as missing and the question is not expected. Otherwise
    // it is answered with Yes, so that the refusal has to come from the program.
    if (QFileInfo::exists(path))
        driver.message(ExportTitle,
                       QString("%1 already exists.\nDo you want to replace it?")
                           .arg(QFileInfo(path).fileName()),
                       QMessageBox::Yes);
    driver
        .message(ExportTitle,
                 QString("\"%1\" is one of Linkfold's own data files. Please choose another "
                         "name for the bookmark file.")
                     .arg(QDir::toNativeSeparators(path)))
        .start();
    trigger(form, "exportbookmarks");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QMap<QString, QByteArray> after;
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        after.insert(name, dir.read(name));
    QCOMPARE(after, before);
}

// The bookmark file chosen lies on a disk with no room left: the export is refused with the
// disk's reason, and the file replaced keeps its bytes.
void TestForm1Bookmarks::exportOnAFullDiskKeepsTheOldFile() {
    TempWorkDir dir;
    writePages(dir, {{"First", {row("Kept", "http://kept.example/")}}});
    // The disk lies inside the working directory. Being declared after dir, it is destroyed before
    // it. Where it cannot be mounted, the test is skipped and not failed.
    SmallDisk disk(dir.filePath("disk"));
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    const QString path = disk.filePath("bookmarks.html");
    const QByteArray old = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n</DL><p>\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size() && file.flush());
    }
    QVERIFY(disk.fill());
    Form1 form;
    form.show();
    ModalDriver driver;
    // Three windows in this order: the file dialog, its replace question, and the error carrying
    // the system's own text for ENOSPC.
    driver.window("exportfile", typePath(path))
        .message(ExportTitle, "bookmarks.html already exists.\nDo you want to replace it?",
                 QMessageBox::Yes)
        .message("File Error", QString("The file \"%1\" could not be written or read.\n\n%2")
                                   .arg(path, qt_error_string(ENOSPC)))
        .start();
    trigger(form, "exportbookmarks");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // Hidden files are included, so a half-written temporary file left behind would be noticed.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"bookmarks.html", SmallDisk::FillerName}));
}

void TestForm1Bookmarks::findListsRowsOfEveryPage() {
    TempWorkDir dir;
    writeFindPages(dir);
    Form1 form;
    form.show();
    // The search is opened below by its shortcut, and Qt delivers shortcuts only in the active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Not yet on disk: Find saves the page on screen first.
    form.table().appendRow({"Unsaved needle", "http://unsaved.example/", "NONE", "NONE"});

    QStringList pages, texts, urls;
    // Starts as true, the opposite of what is expected, so the check cannot pass unless the
    // handler has run.
    bool findEnabledWhenEmpty = true;
    ModalDriver driver;
    driver
        .window("Form20",
                [&](QWidget *find) {
                    auto *text = control<QLineEdit>(find, "Text1");
                    findEnabledWhenEmpty = control<QPushButton>(find, "Command1")->isEnabled();
                    // Typed in mixed case, unlike any spelling in the rows, to show that case does
                    // not matter.
                    QTest::keyClicks(text, "nEEdle");
                    QTest::keyClick(text, Qt::Key_Return);
                    pages = listTexts(control<QListWidget>(find, "List1"));
                    texts = listTexts(control<QListWidget>(find, "List2"));
                    urls = listTexts(control<QListWidget>(find, "List3"));
                    // The line with the number of results is added as the last text, which is why
                    // five texts are compared with four pages and four URLs.
                    texts.append(control<QLabel>(find, "Label2")->text());
                    control<QPushButton>(find, "Command3")->click();
                })
        .start();
    QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QVERIFY(!findEnabledWhenEmpty);
    // Results come in the order of pages and of rows within a page, and a page with two matches is
    // named twice. The descriptions are shown without the star of rows that have a comment.
    QCOMPARE(pages,
             (QStringList{"Page 1 - Home", "Page 1 - Home", "Page 2 - Work", "Page 3 - Play"}));
    QCOMPARE(texts,
             (QStringList{"Big NEEDLE", "Unsaved needle", "Other", "Noted", "4 URLs found."}));
    QCOMPARE(urls, (QStringList{"http://one.example/", "http://unsaved.example/",
                                "http://needles.example/", "http://noted.example/"}));
    // Searching leaves page 1 on screen, with its two rows and the one added.
    QCOMPARE(form.state().CurrentPage, 1);
    QCOMPARE(form.table().rowCount(), 3);
}

void TestForm1Bookmarks::choosingAResultShowsItsRow_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Return on the result") << "return";
    QTest::newRow("double-click on the result") << "double-click";
    QTest::newRow("Go To button") << "button";
}

void TestForm1Bookmarks::choosingAResultShowsItsRow() {
    QFETCH(QString, how);
    TempWorkDir dir;
    writeFindPages(dir);
    Form1 form;
    form.show();
    form.table().appendRow({"Added", "http://added.example/", "NONE", "NONE"});

    ModalDriver driver;
    driver
        .window("Form20",
                [how](QWidget *find) {
                    auto *text = control<QLineEdit>(find, "Text1");
                    QTest::keyClicks(text, "needle");
                    QTest::keyClick(text, Qt::Key_Return);
                    // The search gives three results here: "Big NEEDLE" on page 1, "Other" on page
                    // 2 and "Noted" on page 3. Each way of choosing aims at the third, index 2, so
                    // the form has to change page.
                    auto *urls = control<QListWidget>(find, "List3");
                    if (how == "double-click") {
                        doubleClick(urls->viewport(), urls->visualItemRect(urls->item(2)).center());
                        // Choosing by double-click is already complete here, so the handler leaves
                        // the window alone from now on.
                        return;
                    }
                    // Two presses of Down lead from the first result, index 0, to the third, index
                    // 2.
                    urls->setFocus();
                    QTest::keyClick(urls, Qt::Key_Down);
                    QTest::keyClick(urls, Qt::Key_Down);
                    if (how == "return")
                        QTest::keyClick(urls, Qt::Key_Return);
                    else
                        QTest::keyClick(control<QPushButton>(find, "Command2"), Qt::Key_Space);
                })
        .start();
    trigger(form, "find");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));

    QCOMPARE(form.state().CurrentPage, 3);
    QCOMPARE(pageButton(form), "Page 3 - Play");
    // "Noted" is the first row of page 3, so row 0 must be selected, and the loop checks that the
    // lists of the other columns show the same row.
    QCOMPARE(form.table().selectedRow(), 0);
    for (int c = 1; c < form.table().columnCount(); ++c)
        QCOMPARE(ListTable::selectedRow(form.table().column(c)), 0);
    QVERIFY(control<QPushButton>(&form, "Command3")->isEnabled());
    // The page left was saved with the row added on it.
    QVERIFY(dir.read(pageFile(1)).contains("Added"));
}

void TestForm1Bookmarks::findWithoutResults() {
    TempWorkDir dir;
    writeFindPages(dir);
    Form1 form;
    form.show();
    // The starting values differ from those expected; a count of -1 cannot come from a list, so 0
    // proves that the list was read.
    QString label;
    int results = -1;
    bool goToEnabled = true;
    ModalDriver driver;
    driver
        .window("Form20",
                [&](QWidget *find) {
                    auto *text = control<QLineEdit>(find, "Text1");
                    QTest::keyClicks(text, "nowhere");
                    QTest::keyClick(text, Qt::Key_Return);
                    label = control<QLabel>(find, "Label2")->text();
                    results = control<QListWidget>(find, "List1")->count();
                    goToEnabled = control<QPushButton>(find, "Command2")->isEnabled();
                    // Escape in the text box closes the window without a choice, so page 1 stays
                    // on screen.
                    QTest::keyClick(text, Qt::Key_Escape);
                })
        .start();
    trigger(form, "find");
    QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    QCOMPARE(label, "No URL holds this text.");
    QCOMPARE(results, 0);
    QVERIFY(!goToEnabled);
    QCOMPARE(form.state().CurrentPage, 1);
}

// Provides main() with a QApplication, which widgets need. The class is declared in a .cpp file,
// so the output of moc has to be included here for its slots to be found.
QTEST_MAIN(TestForm1Bookmarks)
#include "test_form1_bookmarks.moc"
