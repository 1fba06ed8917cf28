#include "data/bookmarkfile.h"

#include <QTest>

using BookmarkFile::Bookmark;
using BookmarkFile::Folder;

namespace BookmarkFile {

bool operator==(const Bookmark &a, const Bookmark &b) {
    return a.title == b.title && a.url == b.url && a.description == b.description;
}

bool operator==(const Folder &a, const Folder &b) {
    return a.name == b.name && a.bookmarks == b.bookmarks && a.hasSubfolders == b.hasSubfolders;
}

char *toString(const Folder &folder) {
    QStringList bookmarks;
    for (const Bookmark &b : folder.bookmarks)
        bookmarks.append(QString("[%1|%2|%3]").arg(b.title, b.url, b.description));
    return qstrdup(qPrintable(
        QString("\"%1\"%2 %3")
            .arg(folder.name, folder.hasSubfolders ? " +sub" : "", bookmarks.join(' '))));
}

} // namespace BookmarkFile

class TestBookmarkFile : public QObject {
    Q_OBJECT

private slots:
    void foldersNestAndFlatten();
    void markupAroundBookmarksIsPassedOver_data();
    void markupAroundBookmarksIsPassedOver();
    void entitiesAreDecoded_data();
    void entitiesAreDecoded();
    void fileBytesAreUtf8();
    void writtenFileReadsBackWhole_data();
    void writtenFileReadsBackWhole();
    void writtenFileHasTheStandardHeader();
};

namespace {

Folder folder(const QString &name, QList<Bookmark> bookmarks, bool hasSubfolders = false) {
    return {name, std::move(bookmarks), hasSubfolders};
}

} // namespace

void TestBookmarkFile::foldersNestAndFlatten() {
    const QString html = R"(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<TITLE>Bookmarks</TITLE>
<H1>Bookmarks Menu</H1>
<DL><p>
    <DT><A HREF="http://loose.example/" ADD_DATE="1">Loose</A>
    <DT><H3 ADD_DATE="2">News</H3>
    <DD>About the news folder
    <DL><p>
        <DT><A HREF="http://a.example/">A</A>
        <DD>Text of A
        <DT><H3>Local</H3>
        <DL><p>
            <DT><A HREF="http://b.example/">B</A>
        </DL><p>
        <DT><A HREF="http://c.example/">C</A>
    </DL><p>
    <DT><H3>Empty</H3>
    <DL><p>
    </DL><p>
    <DT><A HREF="http://after.example/">After</A>
</DL>
)";
    const QList<Folder> expected{
        folder("", {{"Loose", "http://loose.example/", ""}, {"After", "http://after.example/", ""}},
               true),
        folder("News", {{"A", "http://a.example/", "Text of A"}, {"C", "http://c.example/", ""}},
               true),
        folder("News / Local", {{"B", "http://b.example/", ""}}),
        folder("Empty", {}),
    };
    QCOMPARE(BookmarkFile::parse(QStringView(html)), expected);
}

void TestBookmarkFile::markupAroundBookmarksIsPassedOver_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QList<Folder>>("expected");
    const Bookmark plain{"T", "http://x.example/", ""};

    QTest::newRow("lower case, no lists")
        << R"(<dt><a href="http://x.example/">T</a>)" << QList<Folder>{folder("", {plain})};
    QTest::newRow("single quotes and other attributes")
        << R"(<DT><A ICON='data:x' Href='http://x.example/' LAST_MODIFIED=3>T</A>)"
        << QList<Folder>{folder("", {plain})};
    QTest::newRow("unquoted value") << R"(<DT><A HREF=http://x.example/ ADD_DATE=1>T</A>)"
                                    << QList<Folder>{folder("", {plain})};
    QTest::newRow("> inside a quoted value")
        << R"(<DT><A TAGS="a>b" HREF="http://x.example/">T</A>)"
        << QList<Folder>{folder("", {plain})};
    QTest::newRow("blanks and line breaks around texts")
        << "<DT><A HREF=\" http://x.example/\n\">\n  T  \n</A>\n<DD>  two\r\n lines \n"
        << QList<Folder>{folder("", {{"T", "http://x.example/", "two\r\n lines"}})};
    QTest::newRow("tab and line break inside a title become blanks")
        << "<DT><A HREF=\"http://x.example/\">a\tb\nc</A>"
        << QList<Folder>{folder("", {{"a b c", "http://x.example/", ""}})};
    QTest::newRow("markup inside a comment")
        << R"(<!-- <DT><A HREF="http://hidden.example/">H</A> --><DT><A HREF="http://x.example/">T</A>)"
        << QList<Folder>{folder("", {plain})};
    QTest::newRow("a text after a heading belongs to no bookmark")
        << R"(<DT><A HREF="http://x.example/">T</A><DT><H3>F</H3><DD>folder text<DL><p></DL>)"
        << QList<Folder>{folder("", {plain}, true), folder("F", {})};
    QTest::newRow("a heading without a list is an empty folder")
        << R"(<DL><DT><H3>F</H3><DT><A HREF="http://x.example/">T</A></DL>)"
        << QList<Folder>{folder("", {plain}, true), folder("F", {})};
    QTest::newRow("bookmark without a link")
        << R"(<DT><A NAME="x">T</A>)" << QList<Folder>{folder("", {{"T", "", ""}})};
    QTest::newRow("file cut short inside a tag")
        << R"(<DT><A HREF="http://x.example/">T</A><DT><A HREF="http://y)"
        << QList<Folder>{folder("", {plain})};
    QTest::newRow("no bookmarks at all")
        << "<html><body><p>Hello</p></body></html>" << QList<Folder>{folder("", {})};
}

void TestBookmarkFile::markupAroundBookmarksIsPassedOver() {
    QFETCH(QString, html);
    QFETCH(QList<Folder>, expected);
    QCOMPARE(BookmarkFile::parse(QStringView(html)), expected);
}

void TestBookmarkFile::entitiesAreDecoded_data() {
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("named") << "&lt;a&gt; &amp; &quot;b&quot; &apos;c&apos;"
                           << "<a> & \"b\" 'c'";
    QTest::newRow("non-breaking space") << "a&nbsp;b" << QString("a") + QChar(0xA0) + "b";
    QTest::newRow("decimal and hex") << "&#233;&#xE9;&#X20AC;&#39;" << QString::fromUtf8("éé€'");
    QTest::newRow("beyond the basic plane") << "&#128512;" << QString::fromUtf8("😀");
    QTest::newRow("invalid code points") << "&#0;&#xD800;&#1114112;" << QString(3, QChar(0xFFFD));
    QTest::newRow("not references") << "AT&T &unknown; & ; &amp"
                                    << "AT&T &unknown; & ; &amp";
}

void TestBookmarkFile::entitiesAreDecoded() {
    QFETCH(QString, encoded);
    QFETCH(QString, decoded);
    QCOMPARE(BookmarkFile::decodeEntities(encoded), decoded);
}

void TestBookmarkFile::fileBytesAreUtf8() {
    const QByteArray bytes = "\xEF\xBB\xBF<DT><H3>Caf\xC3\xA9</H3><DL><DT><A "
                             "HREF=\"http://x.example/\">\xE2\x82\xAC</A></DL>";
    const QList<Folder> expected{
        folder("", {}, true),
        folder(QString::fromUtf8("Café"), {{QString::fromUtf8("€"), "http://x.example/", ""}})};
    QCOMPARE(BookmarkFile::parse(bytes), expected);
}

void TestBookmarkFile::writtenFileReadsBackWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("markup characters") << R"(<b>"R&D"</b> & 'more' &amp;)";
    QTest::newRow("blanks at either end and inside") << "  two  blanks  ";
    QTest::newRow("line breaks only") << "\r\n\r\n";
    QTest::newRow("line breaks, tab inside") << "first\r\nsecond\tend\r\n";
    QTest::newRow("placeholders") << "%1 %2 100%";
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("€ … 日本");
}

// Each text as a folder name, a title, a URL and a comment; a title or a name is one line, so
// its line breaks come back as blanks.
void TestBookmarkFile::writtenFileReadsBackWhole() {
    QFETCH(QString, text);
    QString oneLine = text;
    oneLine.replace('\r', ' ').replace('\n', ' ').replace('\t', ' ');
    const bool blankAtEnds = text.trimmed() != text;
    const QList<Folder> written{
        folder("Page", {{text, "http://x.example/?q=" + text, text}, {"", "http://y/", ""}}),
        folder(text, {}),
    };
    const QList<Folder> read = BookmarkFile::parse(BookmarkFile::write(written));
    QCOMPARE(read.size(), 3);
    QCOMPARE(read.at(0), folder("", {}, true));
    QCOMPARE(read.at(1).bookmarks.at(0).title, oneLine);
    QCOMPARE(read.at(1).bookmarks.at(0).description, text);
    // A URL is read without blanks around it, as browsers read it.
    QCOMPARE(read.at(1).bookmarks.at(0).url, blankAtEnds
                                                 ? QString("http://x.example/?q=" + text).trimmed()
                                                 : "http://x.example/?q=" + text);
    QCOMPARE(read.at(1).bookmarks.at(1), (Bookmark{"", "http://y/", ""}));
    QCOMPARE(read.at(2).name, oneLine);
}

void TestBookmarkFile::writtenFileHasTheStandardHeader() {
    const QByteArray bytes = BookmarkFile::write({folder("A", {{"t", "http://x/", ""}})});
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.at(0), "<!DOCTYPE NETSCAPE-Bookmark-file-1>");
    QCOMPARE(lines.at(1), R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">)");
    QCOMPARE(lines.at(2), "<TITLE>Bookmarks</TITLE>");
    QCOMPARE(lines.at(3), "<H1>Bookmarks</H1>");
    QVERIFY(
        bytes.contains("<DT><H3>A</H3>\n    <DL><p>\n        <DT><A HREF=\"http://x/\">t</A>\n"));
}

QTEST_GUILESS_MAIN(TestBookmarkFile)
#include "test_bookmarkfile.moc"
