#include "data/bookmarkfile.h"
#include "urls/bookmarkentries.h"

#include <QTest>

using BookmarkFile::Bookmark;
using BookmarkFile::Folder;

class TestBookmarkEntries : public QObject {
    Q_OBJECT

private slots:
    void handWrittenFileFillsPagesAndCountsWhatIsLeft();
    void bookmarkBecomesRow_data();
    void bookmarkBecomesRow();
    void onlyKnownSchemesAreImported_data();
    void onlyKnownSchemesAreImported();
    void textTheFilesCannotHoldIsLeftOut_data();
    void textTheFilesCannotHoldIsLeftOut();
    void foldersWithoutRowsTakeNoPage();
    void pageBecomesFolderWithoutItsAssociations();
};

namespace {

QString bookmarkLine(const QString &title, const QString &url) {
    return QString("<DT><A HREF=\"%1\" ADD_DATE=\"1700000000\">%2</A>\n").arg(url, title);
}

QString folderOf(const QString &name, const QString &inside) {
    return QString("<DT><H3>%1</H3>\n<DL><p>\n%2</DL><p>\n").arg(name, inside);
}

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
    html +=
        folderOf("Parent", bookmarkLine("", "http://untitled.example/") +
                               bookmarkLine("Bookmarklet", "javascript:alert(1)") +
                               bookmarkLine("Long", "http://long.example/" + QString(280, 'x')) +
                               bookmarkLine(QString::fromUtf8("日本"), "http://jp.example/") +
                               bookmarkLine("Noted *star*", "ftp://noted.example/") +
                               "<DD>First line\nsecond &amp; last\n" +
                               folderOf("Child", bookmarkLine("Inner", "news:comp.lang")));
    html += folderOf("Big", bookmarks("big", 150));
    for (int k = 5; k <= 31; ++k)
        html += folderOf(QString("Folder %1").arg(k),
                         bookmarks(QString("f%1-").arg(k), k == 31 ? 2 : 1));
    return html + "</DL><p>\n";
}

UrlRecord rowOf(const Bookmark &bookmark) {
    const BookmarkImport import = ImportBookmarks({Folder{"F", {bookmark}, false}}, 1);
    return import.pages.isEmpty() || import.pages.first().rows.isEmpty()
               ? UrlRecord{}
               : import.pages.first().rows.first();
}

int leftOut(const BookmarkImport &import) {
    return import.rowsOverPageLimit + import.rowsOfFoldersOverPageLimit + import.urlsTooLong +
           import.rowsWithUnstorableText + import.urlsOfOtherSchemes;
}

} // namespace

void TestBookmarkEntries::handWrittenFileFillsPagesAndCountsWhatIsLeft() {
    const BookmarkImport import =
        ImportBookmarks(BookmarkFile::parse(QStringView(handWrittenFile())), 30);

    QStringList names;
    for (const BookmarkImport::Page &page : import.pages)
        names.append(page.name);
    QStringList expectedNames{"Imported", "Parent", "Parent / Child", "Big"};
    for (int k = 5; k <= 30; ++k)
        expectedNames.append(QString("Folder %1").arg(k));
    QCOMPARE(names, expectedNames);

    const QList<UrlRecord> &parent = import.pages.at(1).rows;
    QCOMPARE(parent.size(), 2);
    QCOMPARE(parent.at(0).toBytes(),
             (UrlRecord{"NONE", "http://untitled.example/", "", "NONE", "NONE"}.toBytes()));
    QCOMPARE(parent.at(1).toBytes(), (UrlRecord{"Noted star*", "ftp://noted.example/",
                                                "First line\r\nsecond & last", "NONE", "NONE"}
                                          .toBytes()));
    QCOMPARE(import.pages.at(2).rows.at(0).Url, "news:comp.lang");
    QCOMPARE(import.pages.at(3).rows.size(), 100);
    QCOMPARE(import.pages.at(3).rows.last().Description, "big 100");

    QCOMPARE(import.rows, 1 + 2 + 1 + 100 + 26);
    QCOMPARE(import.rowsOverPageLimit, 50);
    QCOMPARE(import.foldersOverPageLimit, 1);
    QCOMPARE(import.rowsOfFoldersOverPageLimit, 2);
    QCOMPARE(import.urlsTooLong, 1);
    QCOMPARE(import.rowsWithUnstorableText, 1);
    QCOMPARE(import.urlsOfOtherSchemes, 1);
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
    QTest::newRow("marker fits a long title") << x130 << "note" << x130.left(119) + "*"
                                              << "note";
    QTest::newRow("line breaks become CR LF") << "Site"
                                              << "a\nb\rc\r\nd"
                                              << "Site*"
                                              << "a\r\nb\r\nc\r\nd";
    QTest::newRow("text cut to 400") << "Site" << QString(450, 'y') << "Site*" << QString(400, 'y');
    QTest::newRow("cut keeps CR with its LF") << "Site" << QString(399, 'y') + "\nzz"
                                              << "Site*" << QString(399, 'y');
    QTest::newRow("text of blanks is no comment") << "Site"
                                                  << "   "
                                                  << "Site"
                                                  << "";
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
    for (const char *url :
         {"javascript:alert(1)", "data:text/html,x", "place:folder=1", "file:///etc/passwd",
          "about:blank", "www.example.com", "http", ":http://a/", ""})
        QTest::newRow(url) << url << false;
}

void TestBookmarkEntries::onlyKnownSchemesAreImported() {
    QFETCH(QString, url);
    QFETCH(bool, imported);
    QCOMPARE(HasImportableScheme(url), imported);
    const BookmarkImport import = ImportBookmarks({Folder{"F", {{"t", url, ""}}, false}}, 1);
    QCOMPARE(import.rows, imported ? 1 : 0);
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
    QTest::newRow("beyond the part kept")
        << Bookmark{QString(120, 'x') + QString::fromUtf8("日本"), "http://a/", ""} << true;
    QTest::newRow("control range the code page lacks")
        << Bookmark{QString("a") + QChar(0x81), "http://a/", ""} << true;
    QTest::newRow("control range it maps elsewhere")
        << Bookmark{QString("a") + QChar(0x80), "http://a/", ""} << false;
}

void TestBookmarkEntries::textTheFilesCannotHoldIsLeftOut() {
    QFETCH(Bookmark, bookmark);
    QFETCH(bool, imported);
    const BookmarkImport import = ImportBookmarks({Folder{"F", {bookmark}, false}}, 1);
    QCOMPARE(import.rows, imported ? 1 : 0);
    QCOMPARE(import.rowsWithUnstorableText, imported ? 0 : 1);
}

void TestBookmarkEntries::foldersWithoutRowsTakeNoPage() {
    const QList<Folder> folders{
        Folder{"", {}, true},
        Folder{"Holds only folders", {}, true},
        Folder{"Holds only scripts", {{"s", "javascript:x", ""}}, false},
        Folder{"Holds nothing", {}, false},
        Folder{QString::fromUtf8("Holds 日本 and a name of more than fifty characters, cut"),
               {{"t", "http://a/", ""}},
               false},
    };
    const BookmarkImport import = ImportBookmarks(folders, 30);
    QCOMPARE(import.pages.size(), 2);
    QCOMPARE(import.pages.at(0).name, "Holds nothing");
    QVERIFY(import.pages.at(0).rows.isEmpty());
    QCOMPARE(import.pages.at(1).name, "Holds ?? and a name of more than fifty characters,");
    QCOMPARE(import.urlsOfOtherSchemes, 1);

    const BookmarkImport full = ImportBookmarks(folders, 0);
    QVERIFY(full.pages.isEmpty());
    QCOMPARE(full.foldersOverPageLimit, 2);
    QCOMPARE(full.rowsOfFoldersOverPageLimit, 1);
    QCOMPARE(leftOut(full), 2);
}

void TestBookmarkEntries::pageBecomesFolderWithoutItsAssociations() {
    const QList<UrlRecord> rows{
        UrlRecord::fromBytes(
            UrlRecord{"Noted*", "http://a/", "line\r\nnext", "secret", "Ann"}.toBytes()),
        UrlRecord{"NONE", "mailto:x@y", "", "NONE", "NONE"},
        UrlRecord{"NONE*", "http://b/", "note", "NONE", "NONE"},
    };
    const Folder folder = PageAsBookmarkFolder(PageNameRecord{"Page"}.PageName + "  ", rows);
    QCOMPARE(folder.name, "Page");
    QCOMPARE(folder.bookmarks.size(), 3);
    QCOMPARE(folder.bookmarks.at(0).title, "Noted");
    QCOMPARE(folder.bookmarks.at(0).url, "http://a/");
    QCOMPARE(folder.bookmarks.at(0).description, "line\r\nnext");
    QCOMPARE(folder.bookmarks.at(1).title, "");
    QCOMPARE(folder.bookmarks.at(2).title, "");
    QCOMPARE(folder.bookmarks.at(2).description, "note");
    const QByteArray file = BookmarkFile::write({folder});
    QVERIFY(!file.contains("secret"));
    QVERIFY(!file.contains("Ann"));
}

QTEST_GUILESS_MAIN(TestBookmarkEntries)
#include "test_bookmarkentries.moc"
