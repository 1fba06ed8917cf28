// SPDX-License-Identifier: MIT
#include "data/bookmarkfile.h"
#include "urls/bookmarkentries.h"

#include <QMap>
#include <QTest>

using BookmarkFile::Bookmark;
using BookmarkFile::Folder;

// Checks the way from bookmark files to pages of URL rows and back. Import runs from
// BookmarkFile::Contents through ImportBookmarks, which keeps or drops single bookmarks;
// firstChoice then picks the folders that fit the free pages, and pagesOf turns that choice into
// named pages. Export goes the other way with PagesAsBookmarkFolders and PageAsBookmarkFolder. The
// helpers build Contents directly, or HTML text for the parser, so that a test can state a tree in
// a few lines. The counters and the details list live in the BookmarkImport, and pagesOf adds the
// folders left out, so those are read after it.
class TestBookmarkEntries : public QObject {
    Q_OBJECT

private slots:
    void handWrittenFileFillsPagesAndCountsWhatIsLeft();
    // Qt Test pairs a test slot with the slot of the same name plus _data, which fills a table,
    // and runs the test once for each row. Renaming one of the two alone separates the test from
    // its rows.
    void bookmarkBecomesRow_data();
    void bookmarkBecomesRow();
    void onlyKnownSchemesAreImported_data();
    void onlyKnownSchemesAreImported();
    void textTheFilesCannotHoldIsLeftOut_data();
    void textTheFilesCannotHoldIsLeftOut();
    void foldersWithoutRowsTakeNoPage();
    void pageNamesKeepTheEndOfThePathApart_data();
    void pageNamesKeepTheEndOfThePathApart();
    void bigFolderGoesOnToMorePages();
    void folderNamesLoseWhatTheFilesCannotHold_data();
    void folderNamesLoseWhatTheFilesCannotHold();
    void cutTextsAreListed();
    void firstChoiceFillsTheFreePagesInOrder_data();
    void firstChoiceFillsTheFreePagesInOrder();
    void pagesBecomeNestedFoldersAndComeBack_data();
    void pagesBecomeNestedFoldersAndComeBack();
    void pageBecomesFolderWithoutItsAssociations();
};

namespace {

// Both values go in through one arg call, which fills the markers in a single pass, so a percent
// sign and digit inside the URL is not taken for a marker. Nothing is escaped here: a title with &
// or < has to be given as HTML.
QString bookmarkLine(const QString &title, const QString &url) {
    return QString("<DT><A HREF=\"%1\" ADD_DATE=\"1700000000\">%2</A>\n").arg(url, title);
}

QString folderOf(const QString &name, const QString &inside) {
    return QString("<DT><H3>%1</H3>\n<DL><p>\n%2</DL><p>\n").arg(name, inside);
}

// The numbers start at 1, so a title tells the row's place in its folder: "big 101" is the first
// one after the 100 rows that fill a page.
QString bookmarks(const QString &stem, int count) {
    QString lines;
    for (int k = 1; k <= count; ++k)
        lines += bookmarkLine(QString("%1 %2").arg(stem).arg(k),
                              QString("https://%1.example/%2").arg(stem).arg(k));
    return lines;
}

// A loose bookmark, a folder with a subfolder and one bookmark of each kind that is left out, a
// folder of 150 and then folders until the 31st page would be needed.
QString handWrittenFile() {
    QString html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<TITLE>Bookmarks</TITLE>\n"
                   "<H1>Bookmarks</H1>\n<DL><p>\n";
    html += bookmarkLine("Loose", "http://loose.example/");
    // The long URL has 20 + 280 = 300 characters, more than the 260 allowed. The DD line must stay
    // right after the "Noted" bookmark, as such a text belongs to the bookmark before it.
    html +=
        folderOf("Parent", bookmarkLine("", "http://untitled.example/") +
                               bookmarkLine("Bookmarklet", "javascript:alert(1)") +
                               bookmarkLine("Long", "http://long.example/" + QString(280, 'x')) +
                               bookmarkLine(QString::fromUtf8("日本"), "http://jp.example/") +
                               bookmarkLine("Noted *star*", "ftp://noted.example/") +
                               "<DD>First line\nsecond &amp; last\n" +
                               folderOf("Child", bookmarkLine("Inner", "news:comp.lang")));
    html += folderOf("Big", bookmarks("big", 150));
    // Parent, Child and the two pages of Big take pages 1 to 4, so Folder 5 gets page 5 and Folder
    // 30 gets page 30. Folder 31 has two bookmarks where the others here have one, so that rows
    // left out and folders left out give different counts.
    for (int k = 5; k <= 31; ++k)
        html += folderOf(QString("Folder %1").arg(k),
                         bookmarks(QString("f%1-").arg(k), k == 31 ? 2 : 1));
    return html + "</DL><p>\n";
}

// The parent is an index into Contents::folders, where 0 is the top folder, so the first folder
// given to contentsOf is number 1. hasSubfolders is not derived from the other folders: a caller
// that nests them has to set it.
Folder folder(const QString &name, QList<Bookmark> bookmarks, int parent = 0,
              bool hasSubfolders = false) {
    return {name, parent, std::move(bookmarks), hasSubfolders, false};
}

// The folders after folder 0, which holds the bookmarks given.
BookmarkFile::Contents contentsOf(const QList<Folder> &folders, QList<Bookmark> loose = {}) {
    BookmarkFile::Contents contents;
    contents.folders.first().bookmarks = std::move(loose);
    contents.folders.first().hasSubfolders = !folders.isEmpty();
    contents.folders.append(folders);
    return contents;
}

BookmarkImport importOf(const Bookmark &bookmark) {
    return ImportBookmarks(contentsOf({folder("F", {bookmark})}));
}

UrlRecord rowOf(const Bookmark &bookmark) {
    // A bookmark that was left out gives an empty record, so the test fails in a comparison;
    // calling first() on an empty list is not allowed.
    const BookmarkImport import = importOf(bookmark);
    return import.folders.isEmpty() || import.folders.first().rows.isEmpty()
               ? UrlRecord{}
               : import.folders.first().rows.first();
}

int rowsOf(const BookmarkImport &import) {
    int rows = 0;
    for (const BookmarkImport::Source &source : import.folders)
        rows += int(source.rows.size());
    return rows;
}

QStringList namesOf(const QList<BookmarkImport::Page> &pages) {
    QStringList names;
    for (const BookmarkImport::Page &page : pages)
        names.append(page.name);
    return names;
}

// Every folder imported, as when they all fit.
QList<BookmarkImport::Page> allPages(BookmarkImport &import, const QStringList &taken = {}) {
    // With as many free pages as the import needs, firstChoice takes all its folders. The import
    // is not const because pagesOf notes in it what was left out.
    return import.pagesOf(import.firstChoice(import.pagesNeeded()), taken, false);
}

// A folder for every path, each with one bookmark; the folders above it are made once, empty.
BookmarkFile::Contents treeOf(const QStringList &paths) {
    BookmarkFile::Contents contents;
    // Maps the path of a folder that holds others to its index. For "A / B" and "A / C" the first
    // path makes A as 1 and B as 2; the second finds "A" here and adds C as 3 with parent 1.
    QMap<QString, int> made;
    for (const QString &path : paths) {
        const QStringList parts = path.split(" / ");
        int parent = 0;
        for (qsizetype k = 0; k < parts.size(); ++k) {
            const QString above = parts.first(k + 1).join(" / ");
            const bool leaf = k == parts.size() - 1;
            // The last name of a path makes a new folder even if the same path came before, which
            // is how {"News", "News"} gives two folders of one name. That is also why it is not
            // put into the map.
            if (!leaf && made.contains(above)) {
                parent = made.value(above);
                continue;
            }
            // Without this mark a folder above, having no bookmarks, would look like an empty
            // folder and take a page. It is set through the index because the append that follows
            // may move the elements of the list, which would leave a kept reference dangling.
            contents.folders[parent].hasSubfolders = true;
            contents.folders.append(folder(parts.at(k), {}, parent));
            parent = int(contents.folders.size() - 1);
            if (!leaf)
                made.insert(above, parent);
        }
        // The last name of a path is appended in the final turn of the loop, so last() is the
        // folder just made for it.
        contents.folders.last().bookmarks.append(
            {path, QString("http://x.example/%1").arg(contents.folders.size()), ""});
    }
    return contents;
}

// One text for each folder lets a tree be compared as a list: "Cuisine<1>" has folder 1 as its
// parent, and "Bookmarks bar<0>T" is the toolbar folder under the top.
QString shown(const Folder &folder) {
    return QString("%1<%2>%3").arg(folder.name).arg(folder.parent).arg(folder.toolbar ? "T" : "");
}

} // namespace

void TestBookmarkEntries::handWrittenFileFillsPagesAndCountsWhatIsLeft() {
    BookmarkImport import = ImportBookmarks(BookmarkFile::parse(QStringView(handWrittenFile())));
    // Parent, Child, Big, the 27 numbered folders and last the loose bookmark, 32 pages in all.
    // Although it stands first in the file, the loose one comes after the folders in the choice,
    // so it is among those left out.
    QCOMPARE(import.pagesNeeded(), 1 + 1 + 2 + 27 + 1);
    const QList<BookmarkImport::Page> pages = import.pagesOf(import.firstChoice(30), {}, false);

    QStringList expectedNames{"Parent", "Parent / Child", "Big", "Big (2)"};
    for (int k = 5; k <= 30; ++k)
        expectedNames.append(QString("Folder %1").arg(k));
    QCOMPARE(namesOf(pages), expectedNames);

    // Two of Parent's five bookmarks stay; the script, the long URL and the Japanese title are
    // dropped. Comparing toBytes checks all fields of a record at once, with NONE in those a
    // bookmark has no value for.
    const QList<UrlRecord> &parent = pages.at(0).rows;
    QCOMPARE(parent.size(), 2);
    QCOMPARE(parent.at(0).toBytes(),
             (UrlRecord{"NONE", "http://untitled.example/", "", "NONE", "NONE"}.toBytes()));
    QCOMPARE(parent.at(1).toBytes(), (UrlRecord{"Noted star*", "ftp://noted.example/",
                                                "First line\r\nsecond & last", "NONE", "NONE"}
                                          .toBytes()));
    QCOMPARE(pages.at(1).rows.at(0).Url, "news:comp.lang");
    QCOMPARE(pages.at(2).rows.size(), 100);
    QCOMPARE(pages.at(3).rows.size(), 50);
    QCOMPARE(pages.at(3).rows.first().Description, "big 101");

    // Folder 31 with two rows and the loose bookmark with one. Bookmarks dropped for their own
    // content are not in these numbers but in the counters below, one for each reason.
    QCOMPARE(import.foldersLeftOut, 2);
    QCOMPARE(import.rowsOfFoldersLeftOut, 2 + 1);
    QCOMPARE(import.urlsTooLong, 1);
    QCOMPARE(import.rowsWithUnstorableText, 1);
    QCOMPARE(import.urlsOfOtherSchemes, 1);
    QCOMPARE(
        import.details,
        (QStringList{
            R"--(In "Parent": "Bookmarklet" ("javascript:alert(1)"): left out, a kind of URL )--"
            "that Linkfold does not open.",
            QString(R"--(In "Parent": "Long" ("http://long.example/%1…"): left out, longer )--"
                    "than 260 characters.")
                .arg(QString(80, 'x')),
            QString::fromUtf8(R"--(In "Parent": "日本" ("http://jp.example/"): left out, )--"
                              "characters that the data files cannot hold."),
            R"--(Folder "Folder 31" (2 URLs): left out, no page of the 30 was free.)--",
            R"--(Folder "Imported" (1 URL): left out, no page of the 30 was free.)--"}));
}

void TestBookmarkEntries::bookmarkBecomesRow_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("comment");
    const QString x130(130, 'x');
    QTest::newRow("plain") << "Site"
                           << ""
                           << "Site"
                           << "";
    // An asterisk at the end of a description marks a row that has a comment. Those of the title
    // are removed, or a title that ends in one would pass for a marked row.
    QTest::newRow("asterisks removed") << "*A*B*"
                                       << ""
                                       << "AB"
                                       << "";
    QTest::newRow("empty title") << ""
                                 << ""
                                 << "NONE"
                                 << "";
    QTest::newRow("blank title") << "   "
                                 << ""
                                 << "NONE"
                                 << "";
    QTest::newRow("asterisks only") << "**"
                                    << ""
                                    << "NONE"
                                    << "";
    QTest::newRow("cut to 120") << x130 << "" << x130.left(120) << "";
    QTest::newRow("text marks the description") << "Site"
                                                << "note"
                                                << "Site*"
                                                << "note";
    QTest::newRow("empty title with text") << ""
                                           << "note"
                                           << "NONE*"
                                           << "note";
    // The marker counts among the 120 characters, so a long title with a text gives up one more:
    // 119 + 1.
    QTest::newRow("marker fits a long title") << x130 << "note" << x130.left(119) + "*"
                                              << "note";
    QTest::newRow("line breaks become CR LF") << "Site"
                                              << "a\nb\rc\r\nd"
                                              << "Site*"
                                              << "a\r\nb\r\nc\r\nd";
    QTest::newRow("text cut to 400") << "Site" << QString(450, 'y') << "Site*" << QString(400, 'y');
    // 399 characters and CR LF make 401. A plain cut at 400 would keep the CR without its LF, so
    // the whole line break is dropped and 399 characters stay.
    QTest::newRow("cut keeps CR with its LF") << "Site" << QString(399, 'y') + "\nzz"
                                              << "Site*" << QString(399, 'y');
    QTest::newRow("text of blanks is no comment") << "Site"
                                                  << "   "
                                                  << "Site"
                                                  << "";
    // Blanks alone are no comment, but a line break is one, so this row does get the marker.
    QTest::newRow("text of line breaks is a comment") << "Site"
                                                      << "\n"
                                                      << "Site*"
                                                      << "\r\n";
}

void TestBookmarkEntries::bookmarkBecomesRow() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, description);
    QFETCH(QString, comment);
    const UrlRecord row = rowOf({title, "http://site.example/", text});
    QCOMPARE(row.Description, description);
    QCOMPARE(row.Comment, comment);
    QCOMPARE(row.Url, "http://site.example/");
    QCOMPARE(row.AssociatedPassword, "NONE");
    QCOMPARE(row.AssociatedEmail, "NONE");
}

void TestBookmarkEntries::onlyKnownSchemesAreImported_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("imported");
    for (const char *url : {"http://a/", "HTTPS://a/", "ftp://a/", "mailto:me@a", "news:a.b",
                            "telnet://a", "gopher://a", "wais://a"})
        QTest::newRow(url) << url << true;
    // The last four have no scheme: there is no colon, or nothing stands before it. The bare
    // "http" shows that the name without its colon is not enough.
    for (const char *url :
         {"javascript:alert(1)", "data:text/html,x", "place:folder=1", "file:///etc/passwd",
          "about:blank", "www.example.com", "http", ":http://a/", ""})
        QTest::newRow(url) << url << false;
}

void TestBookmarkEntries::onlyKnownSchemesAreImported() {
    QFETCH(QString, url);
    QFETCH(bool, imported);
    // The check is asked directly and then through the import, and both must agree. A refused URL
    // has to turn up in the counter, so that no bookmark vanishes without a trace.
    QCOMPARE(HasImportableScheme(url), imported);
    const BookmarkImport import = importOf({"t", url, ""});
    QCOMPARE(rowsOf(import), imported ? 1 : 0);
    QCOMPARE(import.urlsOfOtherSchemes, imported ? 0 : 1);
}

void TestBookmarkEntries::textTheFilesCannotHoldIsLeftOut_data() {
    QTest::addColumn<Bookmark>("bookmark");
    QTest::addColumn<bool>("imported");
    QTest::newRow("code page letters")
        << Bookmark{QString::fromUtf8("Café € „quoted“"),
                    QString::fromUtf8("http://münchen.example/"), QString::fromUtf8("ÿ Œ")}
        << true;
    QTest::newRow("title") << Bookmark{QString::fromUtf8("日本"), "http://a/", ""} << false;
    QTest::newRow("URL") << Bookmark{"t", QString::fromUtf8("http://日本.example/"), ""} << false;
    QTest::newRow("text") << Bookmark{"t", "http://a/", QString::fromUtf8("smile 😀")} << false;
    // The title is cut to 120 characters before they are checked, so letters that fall away with
    // the cut do not cost the bookmark its row.
    QTest::newRow("beyond the part kept")
        << Bookmark{QString(120, 'x') + QString::fromUtf8("日本"), "http://a/", ""} << true;
    // The code page has nothing at 0x81, so U+0081 goes through as it is. Position 0x80 belongs to
    // another character, which leaves U+0080 in the next row without a byte of its own.
    QTest::newRow("control range the code page lacks")
        << Bookmark{QString("a") + QChar(0x81), "http://a/", ""} << true;
    QTest::newRow("control range it maps elsewhere")
        << Bookmark{QString("a") + QChar(0x80), "http://a/", ""} << false;
}

void TestBookmarkEntries::textTheFilesCannotHoldIsLeftOut() {
    QFETCH(Bookmark, bookmark);
    QFETCH(bool, imported);
    const BookmarkImport import = importOf(bookmark);
    QCOMPARE(rowsOf(import), imported ? 1 : 0);
    QCOMPARE(import.rowsWithUnstorableText, imported ? 0 : 1);
}

void TestBookmarkEntries::foldersWithoutRowsTakeNoPage() {
    // The folders get the indexes 1 to 4, so the second lies under the first. Neither of these
    // takes a page: one has subfolders but no bookmarks, the other loses its single bookmark to
    // the scheme check. A folder that was empty from the start does take one.
    const BookmarkFile::Contents contents = contentsOf({
        folder("Holds only folders", {}, 0, true),
        folder("Holds only scripts", {{"s", "javascript:x", ""}}, 1),
        folder("Holds nothing", {}),
        folder(QString::fromUtf8("Holds 日本 and a name of more than fifty characters, cut"),
               {{"t", "http://a/", ""}}),
    });
    BookmarkImport import = ImportBookmarks(contents);
    const QList<BookmarkImport::Page> pages = allPages(import);
    // The two letters that cannot be held go while the blanks around them stay, hence the double
    // blank. The rest is cut at its end to 50 characters, as a folder at the top has no path to
    // shorten.
    QCOMPARE(namesOf(pages),
             (QStringList{"Holds nothing", "Holds  and a name of more than fifty characters, c"}));
    QVERIFY(pages.at(0).rows.isEmpty());
    QCOMPARE(import.urlsOfOtherSchemes, 1);

    // A new import, because pagesOf has already written into the first one. With no free page two
    // folders are left out but just one row, since "Holds nothing" has none.
    BookmarkImport full = ImportBookmarks(contents);
    QVERIFY(full.pagesOf(full.firstChoice(0), {}, false).isEmpty());
    QCOMPARE(full.foldersLeftOut, 2);
    QCOMPARE(full.rowsOfFoldersLeftOut, 1);
}

void TestBookmarkEntries::pageNamesKeepTheEndOfThePathApart_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QStringList>("names");
    const QString cuisine =
        QString::fromUtf8("Bookmarks bar / Cuisine française / Cuisine française");
    // A page name holds 50 characters. A longer path loses names from the front, with an ellipsis
    // in their place, until it fits. With both Cuisine française names the one for Plats has 49
    // characters and stays, while the one for Entrées would have 51 and loses one of them.
    QTest::newRow("three folders of one long path")
        << QStringList{cuisine + " / Entrées", cuisine + " / Plats", cuisine + " / Desserts"}
        << QStringList{}
        << QStringList{QString::fromUtf8("… / Cuisine française / Entrées"),
                       QString::fromUtf8("… / Cuisine française / Cuisine française / Plats"),
                       QString::fromUtf8("… / Cuisine française / Desserts")};
    QStringList deep;
    for (int k = 5; k >= 0; --k)
        deep.append(QString("Deep level %1").arg(k));
    QTest::newRow("deep levels") << QStringList{deep.join(" / ")} << QStringList{}
                                 << QStringList{QString::fromUtf8(
                                        "… / Deep level 2 / Deep level 1 / Deep level 0")};
    QTest::newRow("a path that fits")
        << QStringList{"A / B / C"} << QStringList{} << QStringList{"A / B / C"};
    const QString fifty = QString(20, 'p') + " / " + QString(27, 'q');
    QTest::newRow("a path of the full width")
        << QStringList{fifty} << QStringList{} << QStringList{fifty};
    // A last name that is too long by itself is cut at its end: 4 characters for the ellipsis and
    // separator, then 46 of the name.
    QTest::newRow("a last name longer than a page name")
        << QStringList{"Parent / " + QString(60, 'x')} << QStringList{}
        << QStringList{QString::fromUtf8("… / ") + QString(46, 'x')};
    QTest::newRow("the same name twice")
        << QStringList{"News", "News"} << QStringList{} << QStringList{"News", "News (2)"};
    // Names already taken are compared without their padding, so "News (2)" counts as used and the
    // number goes on to 3.
    QTest::newRow("names of the pages there already")
        << QStringList{"News", "Other"} << QStringList{"News", "News (2)                 "}
        << QStringList{"News (3)", "Other"};
    // The number has to fit into the 50 characters too, so the name gives up its last four for "
    // (2)".
    QTest::newRow("a name of the full width made unique")
        << QStringList{QString(50, 'n'), QString(50, 'n')} << QStringList{}
        << QStringList{QString(50, 'n'), QString(46, 'n') + " (2)"};
    QTest::newRow("empty names stay empty")
        << QStringList{"", ""} << QStringList{""} << QStringList{"", ""};
}

void TestBookmarkEntries::pageNamesKeepTheEndOfThePathApart() {
    QFETCH(QStringList, paths);
    QFETCH(QStringList, taken);
    QFETCH(QStringList, names);
    BookmarkImport import = ImportBookmarks(treeOf(paths));
    QCOMPARE(namesOf(allPages(import, taken)), names);
}

void TestBookmarkEntries::bigFolderGoesOnToMorePages() {
    QList<Bookmark> bookmarks;
    for (int k = 1; k <= 250; ++k)
        bookmarks.append({QString("b%1").arg(k), QString("http://b/%1").arg(k), ""});
    BookmarkImport import = ImportBookmarks(
        contentsOf({folder("Big", bookmarks), folder("Small", {{"s", "http://small/", ""}})}));
    QCOMPARE(import.pagesNeeded(), 4);
    // 250 rows need three pages, numbered from 2 after the first. A number in use is passed over
    // without a gap in the rows: "Big (3)" begins with b101.
    const QList<BookmarkImport::Page> pages = allPages(import, {"Big (2)"});
    QCOMPARE(namesOf(pages), (QStringList{"Big", "Big (3)", "Big (4)", "Small"}));
    QCOMPARE(pages.at(0).rows.size(), 100);
    QCOMPARE(pages.at(1).rows.first().Description, "b101");
    QCOMPARE(pages.at(2).rows.size(), 50);
    QCOMPARE(pages.at(2).rows.last().Description, "b250");
    QCOMPARE(import.foldersLeftOut, 0);
}

void TestBookmarkEntries::folderNamesLoseWhatTheFilesCannotHold_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QStringList>("details");
    QTest::newRow("a sign before a word")
        << "" << QString::fromUtf8("🎵 Music") << "Music"
        << QStringList{QString::fromUtf8(R"(Folder "🎵 Music" is named "Music": the data files )"
                                         "cannot hold some of its characters.")};
    QTest::newRow("nothing left") << "" << QString::fromUtf8("Ελληνικά") << "Untitled"
                                  << QStringList{QString::fromUtf8(
                                         R"(Folder "Ελληνικά" is named "Untitled": the data files )"
                                         "cannot hold some of its characters.")};
    // The folder above takes no page, yet its new name shows in the path of the one below, so the
    // renaming is counted and listed.
    QTest::newRow("the folder above")
        << QString::fromUtf8("日本") << "Tokyo"
        << "Untitled / Tokyo"
        << QStringList{QString::fromUtf8(R"(Folder "日本" is named "Untitled": the data files )"
                                         "cannot hold some of its characters.")};
    QTest::newRow("code page letters stay")
        << "" << QString::fromUtf8("Café € „quoted“") << QString::fromUtf8("Café € „quoted“")
        << QStringList{};
}

void TestBookmarkEntries::folderNamesLoseWhatTheFilesCannotHold() {
    QFETCH(QString, parent);
    QFETCH(QString, name);
    QFETCH(QString, pageName);
    QFETCH(QStringList, details);
    const Bookmark bookmark{"t", "http://a/", ""};
    // An empty parent in the data puts the folder at the top. Otherwise the parent goes first in
    // the list, which makes it the index 1 that the inner folder names.
    BookmarkImport import = ImportBookmarks(
        parent.isEmpty() ? contentsOf({folder(name, {bookmark})})
                         : contentsOf({folder(parent, {}, 0, true), folder(name, {bookmark}, 1)}));
    QCOMPARE(namesOf(allPages(import)), QStringList{pageName});
    QCOMPARE(import.foldersRenamed, int(details.size()));
    QCOMPARE(import.details, details);
}

void TestBookmarkEntries::cutTextsAreListed() {
    // The third title has exactly 120 characters and must not count as cut. pagesOf is not called:
    // what concerns single bookmarks is complete once ImportBookmarks returns.
    BookmarkImport import =
        ImportBookmarks(contentsOf({folder("F", {{QString(130, 't'), "http://long-title/", ""},
                                                 {"Short", "http://long-text/", QString(450, 'c')},
                                                 {QString(120, 'u'), "http://fits/", ""}})}));
    QCOMPARE(import.titlesCut, 1);
    QCOMPARE(import.commentsCut, 1);
    QCOMPARE(import.details,
             (QStringList{QString(R"--(In "F": "%1…" ("http://long-title/"): title cut to 120 )--"
                                  "characters.")
                              .arg(QString(100, 't')),
                          R"--(In "F": "Short" ("http://long-text/"): comment cut to 400 )--"
                          "characters."}));
}

void TestBookmarkEntries::firstChoiceFillsTheFreePagesInOrder_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("freePages");
    QTest::addColumn<QList<bool>>("chosen");
    QTest::newRow("all fit") << QList<int>{1, 100, 101} << 4 << QList<bool>{true, true, true};
    QTest::newRow("the first ones")
        << QList<int>{300, 1, 150, 1} << 4 << QList<bool>{true, true, false, false};
    // A folder is taken whole or not at all. The 150 rows leave one of three pages; 300 rows do
    // not fit there, but the choice goes on and the single row does.
    QTest::newRow("a smaller one after one that does not fit")
        << QList<int>{150, 300, 1} << 3 << QList<bool>{true, false, true};
    // An empty folder needs a page as well, so with none free it is not chosen.
    QTest::newRow("no page free") << QList<int>{1, 0} << 0 << QList<bool>{false, false};
}

void TestBookmarkEntries::firstChoiceFillsTheFreePagesInOrder() {
    QFETCH(QList<int>, rows);
    QFETCH(int, freePages);
    QFETCH(QList<bool>, chosen);
    QList<Folder> folders;
    for (int n : rows) {
        QList<Bookmark> bookmarks;
        for (int k = 0; k < n; ++k)
            bookmarks.append({"t", QString("http://a/%1/%2").arg(folders.size()).arg(k), ""});
        folders.append(folder(QString("F%1").arg(folders.size()), bookmarks));
    }
    QCOMPARE(ImportBookmarks(contentsOf(folders)).firstChoice(freePages), chosen);
}

void TestBookmarkEntries::pagesBecomeNestedFoldersAndComeBack_data() {
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("a page under the one before") << QStringList{"A", "A / B", "A / B / C", "D"}
                                                 << QStringList{"A<0>", "B<1>", "C<2>", "D<0>"};
    QTest::newRow("a folder that holds only folders")
        << QStringList{"A / B", "A / C"} << QStringList{"A<0>", "B<1>", "C<1>"};
    // Pages keep their order, so the A that ended when B began is not opened again: a second A,
    // folder 3, holds C.
    QTest::newRow("order kept before nesting")
        << QStringList{"A", "B", "A / C"} << QStringList{"A<0>", "B<0>", "A<0>", "C<3>"};
    QTest::newRow("a toolbar page") << QStringList{"Bookmarks bar", "Bookmarks bar / Cuisine"}
                                    << QStringList{"Bookmarks bar<0>T", "Cuisine<1>"};
    // The first toolbar name at the top gets the mark, even where the folder is made just to hold
    // X. A later one does not, nor does the same name further down.
    QTest::newRow("one toolbar only")
        << QStringList{"Bookmarks Toolbar / X", "Bookmarks bar", "Menu / Bookmarks bar"}
        << QStringList{"Bookmarks Toolbar<0>T", "X<1>", "Bookmarks bar<0>", "Menu<0>",
                       "Bookmarks bar<4>"};
    // The ellipsis is treated as a folder name like the others, so a shortened path comes back
    // from the import unchanged.
    QTest::newRow("a path cut in front")
        << QStringList{QString::fromUtf8("… / Deep level 1 / Deep level 0")}
        << QStringList{QString::fromUtf8("…<0>"), "Deep level 1<1>", "Deep level 0<2>"};
    QTest::newRow("pages of one big folder")
        << QStringList{"Big", "Big (2)"} << QStringList{"Big<0>", "Big (2)<0>"};
}

// Exported and imported again, every page comes back with its name: the folders that only hold
// folders take no page.
void TestBookmarkEntries::pagesBecomeNestedFoldersAndComeBack() {
    QFETCH(QStringList, pages);
    QFETCH(QStringList, folders);
    QList<QList<UrlRecord>> rows;
    for (const QString &name : pages)
        rows.append({UrlRecord{name, "http://x/" + name, "", "NONE", "NONE"}});
    const QList<Folder> exported = PagesAsBookmarkFolders(pages, rows);
    QStringList made;
    // Starts at 1, as index 0 is the top folder and stands for no page.
    for (qsizetype k = 1; k < exported.size(); ++k)
        made.append(shown(exported.at(k)));
    QCOMPARE(made, folders);

    BookmarkImport import = ImportBookmarks(BookmarkFile::parse(BookmarkFile::write(exported)));
    QCOMPARE(namesOf(allPages(import)), pages);
}

void TestBookmarkEntries::pageBecomesFolderWithoutItsAssociations() {
    const QList<UrlRecord> rows{
        UrlRecord::fromBytes(
            UrlRecord{"Noted*", "http://a/", "line\r\nnext", "secret", "Ann"}.toBytes()),
        UrlRecord{"NONE", "mailto:x@y", "", "NONE", "NONE"},
        UrlRecord{"NONE*", "http://b/", "note", "NONE", "NONE"},
    };
    // The blanks added here act as the padding of a stored page name and must not reach the
    // folder.
    const Folder folder = PageAsBookmarkFolder(PageNameRecord{"Page"}.PageName + "  ", rows);
    QCOMPARE(folder.name, "Page");
    QCOMPARE(folder.bookmarks.size(), 3);
    QCOMPARE(folder.bookmarks.at(0).title, "Noted");
    QCOMPARE(folder.bookmarks.at(0).url, "http://a/");
    QCOMPARE(folder.bookmarks.at(0).description, "line\r\nnext");
    // NONE means that there is no description, with or without the marker, so it becomes an empty
    // title.
    QCOMPARE(folder.bookmarks.at(1).title, "");
    QCOMPARE(folder.bookmarks.at(2).title, "");
    QCOMPARE(folder.bookmarks.at(2).description, "note");
    const QByteArray file = BookmarkFile::write({folder});
    // The last two fields of a record must not get into an exported file. The whole file is
    // searched, so it does not matter where they might turn up.
    QVERIFY(!file.contains("secret"));
    QVERIFY(!file.contains("Ann"));
}

// No widget is used, so a QCoreApplication is enough and no display is needed. The moc file is
// included because the class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBookmarkEntries)
#include "test_bookmarkentries.moc"
