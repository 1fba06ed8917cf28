// SPDX-License-Identifier: MIT
#include "data/bookmarkfile.h"

#include <QTest>

using BookmarkFile::Bookmark;
using BookmarkFile::Folder;

namespace BookmarkFile {

// Stands in the namespace of its type so that QCOMPARE and QList, which look operators up by their
// arguments, find it.
bool operator==(const Bookmark &a, const Bookmark &b) {
    return a.title == b.title && a.url == b.url && a.description == b.description;
}

// The parent is compared as a list index, so two trees count as equal only if their folders also
// stand in the same order. The bookmark lists are compared through the operator above.
bool operator==(const Folder &a, const Folder &b) {
    return a.name == b.name && a.parent == b.parent && a.bookmarks == b.bookmarks &&
           a.hasSubfolders == b.hasSubfolders && a.toolbar == b.toolbar;
}

// QtTest finds this function by the type of its argument and prints the result when a comparison
// fails. It frees the text with delete[], so the text has to come from new char[], as qstrdup()
// provides.
char *toString(const Folder &folder) {
    QStringList bookmarks;
    // A single arg() call with three texts fills the places in one pass, so a "%2" within a title
    // is shown as it is.
    for (const Bookmark &b : folder.bookmarks)
        bookmarks.append(QString("[%1|%2|%3]").arg(b.title, b.url, b.description));
    return qstrdup(qPrintable(QString("\"%1\" in %2%3%4 %5")
                                  .arg(folder.name)
                                  .arg(folder.parent)
                                  .arg(folder.hasSubfolders ? " +sub" : "",
                                       folder.toolbar ? " toolbar" : "", bookmarks.join(' '))));
}

} // namespace BookmarkFile

// Holds the reader and the writer of bookmark files to one another. parse() gives a flat list in
// which the root stands first and the other folders name their parent by its index; root() and
// folder() build the expected lists in the same form, and the operators above compare them whole.
// The first tests read fixed texts, the last ones write a tree and read it back.
class TestBookmarkFile : public QObject {
    Q_OBJECT

private slots:
    void foldersNestAndFlatten();
    // A slot whose name ends in _data fills the table for the slot of the same name without that
    // ending, which QtTest then runs once per row.
    void markupAroundBookmarksIsPassedOver_data();
    void markupAroundBookmarksIsPassedOver();
    void entitiesAreDecoded_data();
    void entitiesAreDecoded();
    void fileBytesAreUtf8();
    void declaredCharsetIsRead_data();
    void declaredCharsetIsRead();
    void zeroCharactersAreDropped();
    void damagedTagsAreSkippedAndCounted_data();
    void damagedTagsAreSkippedAndCounted();
    void deepFoldersNameOnlyThemselves();
    void writtenTreeReadsBackTheSame();
    void writtenFileReadsBackWhole_data();
    void writtenFileReadsBackWhole();
    void writtenFileHasTheStandardHeader();
};

namespace {

// The default parent 0 is the index of the root, so a folder directly beneath the root needs no
// parent given. The toolbar mark is off; the test that needs it sets it afterwards.
Folder folder(const QString &name, QList<Bookmark> bookmarks, bool hasSubfolders = false,
              int parent = 0) {
    return {name, parent, std::move(bookmarks), hasSubfolders, false};
}

// The root has no name, and its parent index -1 points at no folder in the list.
Folder root(QList<Bookmark> bookmarks, bool hasSubfolders = false) {
    return {"", -1, std::move(bookmarks), hasSubfolders, false};
}

// Hands over text that is already decoded, so the tests using it do not depend on how bytes become
// characters.
QList<Folder> parsed(const QString &html) {
    return BookmarkFile::parse(QStringView(html)).folders;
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
    // Folders stand in the order of their headings: root 0, News 1, Local 2, Empty 3. Closing a
    // list leads back to the folder around it, so C joins A in News once Local has closed, and
    // After joins Loose in the root. The text below the News heading is dropped and does not
    // become the description of Loose.
    const QList<Folder> expected{
        root({{"Loose", "http://loose.example/", ""}, {"After", "http://after.example/", ""}},
             true),
        folder("News", {{"A", "http://a.example/", "Text of A"}, {"C", "http://c.example/", ""}},
               true),
        folder("Local", {{"B", "http://b.example/", ""}}, false, 1),
        folder("Empty", {}),
    };
    QCOMPARE(parsed(html), expected);
}

void TestBookmarkFile::markupAroundBookmarksIsPassedOver_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QList<Folder>>("expected");
    const Bookmark plain{"T", "http://x.example/", ""};

    // With no list open, a bookmark belongs to the root.
    QTest::newRow("lower case, no lists")
        << R"(<dt><a href="http://x.example/">T</a>)" << QList<Folder>{root({plain})};
    QTest::newRow("single quotes and other attributes")
        << R"(<DT><A ICON='data:x' Href='http://x.example/' LAST_MODIFIED=3>T</A>)"
        << QList<Folder>{root({plain})};
    QTest::newRow("unquoted value")
        << R"(<DT><A HREF=http://x.example/ ADD_DATE=1>T</A>)" << QList<Folder>{root({plain})};
    // A > between quotes must not end the tag, or the HREF behind it would be lost.
    QTest::newRow("> inside a quoted value")
        << R"(<DT><A TAGS="a>b" HREF="http://x.example/">T</A>)" << QList<Folder>{root({plain})};
    // Blanks and line breaks go from both ends of the URL, the title and the description, while
    // the break inside the description stays as \r\n.
    QTest::newRow("blanks and line breaks around texts")
        << "<DT><A HREF=\" http://x.example/\n\">\n  T  \n</A>\n<DD>  two\r\n lines \n"
        << QList<Folder>{root({{"T", "http://x.example/", "two\r\n lines"}})};
    QTest::newRow("tab and line break inside a title become blanks")
        << "<DT><A HREF=\"http://x.example/\">a\tb\nc</A>"
        << QList<Folder>{root({{"a b c", "http://x.example/", ""}})};
    QTest::newRow("markup inside a comment")
        << R"(<!-- <DT><A HREF="http://hidden.example/">H</A> --><DT><A HREF="http://x.example/">T</A>)"
        << QList<Folder>{root({plain})};
    QTest::newRow("a text after a heading belongs to no bookmark")
        << R"(<DT><A HREF="http://x.example/">T</A><DT><H3>F</H3><DD>folder text<DL><p></DL>)"
        << QList<Folder>{root({plain}, true), folder("F", {})};
    // Without a list F is never entered, so the bookmark after it belongs to the root.
    QTest::newRow("a heading without a list is an empty folder")
        << R"(<DL><DT><H3>F</H3><DT><A HREF="http://x.example/">T</A></DL>)"
        << QList<Folder>{root({plain}, true), folder("F", {})};
    QTest::newRow("bookmark without a link")
        << R"(<DT><A NAME="x">T</A>)" << QList<Folder>{root({{"T", "", ""}})};
    // The second link has no end, so nothing of it is kept, while the bookmark read before it
    // stays.
    QTest::newRow("file cut short inside a tag")
        << R"(<DT><A HREF="http://x.example/">T</A><DT><A HREF="http://y)"
        << QList<Folder>{root({plain})};
    // A text without bookmarks still gives the root, so the list is not empty.
    QTest::newRow("no bookmarks at all")
        << "<html><body><p>Hello</p></body></html>" << QList<Folder>{root({})};
}

void TestBookmarkFile::markupAroundBookmarksIsPassedOver() {
    QFETCH(QString, html);
    QFETCH(QList<Folder>, expected);
    QCOMPARE(parsed(html), expected);
}

void TestBookmarkFile::entitiesAreDecoded_data() {
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("named") << "&lt;a&gt; &amp; &quot;b&quot; &apos;c&apos;"
                           << "<a> & \"b\" 'c'";
    QTest::newRow("non-breaking space") << "a&nbsp;b" << QString("a") + QChar(0xA0) + "b";
    QTest::newRow("decimal and hex") << "&#233;&#xE9;&#X20AC;&#39;" << QString::fromUtf8("éé€'");
    QTest::newRow("beyond the basic plane") << "&#128512;" << QString::fromUtf8("😀");
    // D800 is half of a surrogate pair and 1114112 is hex 110000, one past the last code point
    // 10FFFF. Each gives one replacement character, hence two.
    QTest::newRow("invalid code points") << "&#xD800;&#1114112;" << QString(2, QChar(0xFFFD));
    QTest::newRow("zero stands for nothing") << "a&#0;b&#x0000;c"
                                             << "abc";
    // An ampersand that begins no complete and known reference stays as text, and so does &amp
    // without its semicolon.
    QTest::newRow("not references") << "AT&T &unknown; & ; &amp"
                                    << "AT&T &unknown; & ; &amp";
    QTest::newRow("named set of HTML 4")
        << "Caf&eacute; &copy; &euro;&nbsp;&hellip; &Omega;&thetasym;&zwj;&yuml;&AElig;"
        << QString::fromUtf8("Café © €\u00A0… Ωϑ\u200DÿÆ");
    QTest::newRow("names are case-sensitive")
        << "&Eacute;&eacute;&EACUTE;&Amp;" << QString::fromUtf8("Éé&EACUTE;&Amp;");
    QTest::newRow("a name longer than any reference") << "&" + QString(40, 'a') + ";"
                                                      << "&" + QString(40, 'a') + ";";
    // The lone ampersands stay and the last one still begins a reference, so 5001 of them come
    // out.
    QTest::newRow("a reference after many ampersands")
        << QString(5000, '&') + "&amp;" << QString(5000, '&') + "&";
}

void TestBookmarkFile::entitiesAreDecoded() {
    QFETCH(QString, encoded);
    QFETCH(QString, decoded);
    QCOMPARE(BookmarkFile::decodeEntities(encoded), decoded);
}

void TestBookmarkFile::fileBytesAreUtf8() {
    // Begins with the three-byte UTF-8 mark. The escapes are single bytes: C3 A9 makes é, and E2
    // 82 AC makes €.
    const QByteArray bytes = "\xEF\xBB\xBF<DT><H3>Caf\xC3\xA9</H3><DL><DT><A "
                             "HREF=\"http://x.example/\">\xE2\x82\xAC</A></DL>";
    const QList<Folder> expected{
        root({}, true),
        folder(QString::fromUtf8("Café"), {{QString::fromUtf8("€"), "http://x.example/", ""}})};
    QCOMPARE(BookmarkFile::parse(bytes).folders, expected);
}

void TestBookmarkFile::declaredCharsetIsRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    // In windows-1252 the bytes E9, FC and 80 are é, ü and €. As they stand here they are not
    // valid UTF-8, so reading them as UTF-8 could not give the expected title.
    const QByteArray latin = "Caf\xE9s in Z\xFCrich \x80";
    const QString decoded = QString::fromUtf8("Cafés in Zürich €");
    // The rows add the title right behind this beginning and close no tag, so the title runs to
    // the end of the bytes.
    const auto meta = [](const QByteArray &charset) {
        return "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=" + charset +
               "\">\n<DT><A HREF=\"http://x/\">";
    };
    QTest::newRow("windows-1252") << meta("windows-1252") + latin << decoded;
    // In ISO-8859-1 itself byte 80 is a control character; the € expected here requires reading
    // the name as windows-1252.
    QTest::newRow("ISO-8859-1, read as browsers read it") << meta("ISO-8859-1") + latin << decoded;
    QTest::newRow("HTML5 form") << "<meta charset=\"Windows-1252\"><DT><A HREF=x>" + latin
                                << decoded;
    QTest::newRow("UTF-8 declared") << meta("UTF-8") + decoded.toUtf8() << decoded;
    QTest::newRow("nothing declared") << "<DT><A HREF=x>" + decoded.toUtf8() << decoded;
    // A name that is not known leaves the bytes to be read as UTF-8, as if nothing were declared.
    QTest::newRow("an unknown name") << meta("no-such-set") + decoded.toUtf8() << decoded;
    // The mark outweighs the declaration: the title is in UTF-8 and must be read so, although
    // windows-1252 is declared.
    QTest::newRow("a UTF-8 mark before the declaration")
        << "\xEF\xBB\xBF" + meta("windows-1252") + decoded.toUtf8() << decoded;
    QByteArray little = "\xFF\xFE";
    QByteArray big = "\xFE\xFF";
    // Bytes plus a QString make a QString, so the loop runs over UTF-16 units. The € is 20AC and
    // goes in as AC 20 for the little-endian bytes and as 20 AC for the big-endian ones. Here too
    // the mark has to win over the declared windows-1252.
    for (QChar c : meta("windows-1252") + decoded) {
        little += char(c.unicode() & 0xFF);
        little += char(c.unicode() >> 8);
        big += char(c.unicode() >> 8);
        big += char(c.unicode() & 0xFF);
    }
    QTest::newRow("UTF-16 little-endian mark") << little << decoded;
    QTest::newRow("UTF-16 big-endian mark") << big << decoded;
}

void TestBookmarkFile::declaredCharsetIsRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    const QList<Folder> folders = BookmarkFile::parse(bytes).folders;
    // QCOMPARE leaves the function when it fails, so first() below is not called on an empty list.
    QCOMPARE(folders.size(), 1);
    QCOMPARE(folders.first().bookmarks.size(), 1);
    QCOMPARE(folders.first().bookmarks.first().title, title);
}

void TestBookmarkFile::zeroCharactersAreDropped() {
    const char raw[] =
        "<DT><H3>F\0n</H3><DL><DT><A HREF=\"http://x/\0y\">T\0t</A><DD>d\0&#0;e</DL>";
    // The length is passed because a plain C string would end at the first zero, right after the
    // F. The 1 taken off is the zero that ends the literal.
    const QByteArray bytes(raw, sizeof raw - 1);
    // A raw zero and the reference &#0; vanish alike, so the description, which has both between d
    // and e, is read as "de".
    const QList<Folder> expected{root({}, true), folder("Fn", {{"Tt", "http://x/y", "de"}})};
    QCOMPARE(BookmarkFile::parse(bytes).folders, expected);
}

void TestBookmarkFile::damagedTagsAreSkippedAndCounted_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("damaged");
    // Begins with a line break, so this bookmark stands one line below the text it is added to and
    // the expected line numbers can be counted from the breaks.
    const QString b = "\n<DT><A HREF=\"http://b/\">B</A>";
    QTest::newRow("a quote inside an unquoted value")
        << "<DT><A HREF=\"http://a/\" TAGS=it's>A</A>" + b << QStringList{"A", "B"} << "";
    // The next quote in the text is the one that opens the HREF of B. Taking it for the end of the
    // first URL would lose B as well, so the reader has to give up the first tag alone.
    QTest::newRow("a quote that never closes")
        << "<DT><A HREF=\"http://a/>A</A>" + b << QStringList{"B"} << "bookmark 1";
    QTest::newRow("a tag that never closes")
        << "<DT><A HREF=http://a/\n<DT><A HREF=\"http://b/\">B</A>" << QStringList{"B"}
        << "bookmark 1";
    QTest::newRow("a heading whose quote never closes")
        << "<DT><A HREF=\"http://a/\">A</A>\n\n<DT><H3 ADD_DATE=\"1>F</H3><DL><p>" + b + "</DL>"
        << QStringList{"A", "B"} << "folder 3";
    // A missing closing tag is not counted as damage: the title simply ends where the next tag
    // begins.
    QTest::newRow("a title without its closing tag")
        << "<DT><A HREF=\"http://a/\">A" + b << QStringList{"A", "B"} << "";
    // The open comment does not swallow the rest of the text, and it is not counted, as the count
    // covers bookmark and folder tags.
    QTest::newRow("a comment that never closes") << "<!-- a note" + b << QStringList{"B"} << "";
    QTest::newRow("several, each on its line")
        << "<DT><A HREF=\"http://a/>A" + b + "\n<DT><A HREF='x>C" + b << QStringList{"B", "B"}
        << "bookmark 1, bookmark 3";
    QTest::newRow("cut short inside a quote")
        << "<DT><A HREF=\"http://a/\">A</A>\n<DT><A HREF=\"http://b" << QStringList{"A"}
        << "bookmark 2";
}

void TestBookmarkFile::damagedTagsAreSkippedAndCounted() {
    QFETCH(QString, html);
    QFETCH(QStringList, titles);
    QFETCH(QString, damaged);
    const BookmarkFile::Contents contents = BookmarkFile::parse(QStringView(html));
    QStringList read;
    // Titles are gathered across the folders in list order, so a row need not say how the folders
    // come out.
    for (const Folder &f : contents.folders) {
        for (const Bookmark &bookmark : f.bookmarks)
            read.append(bookmark.title);
    }
    QCOMPARE(read, titles);
    QStringList tags;
    for (const BookmarkFile::DamagedTag &tag : contents.damaged)
        tags.append(QString("%1 %2").arg(tag.folder ? "folder" : "bookmark").arg(tag.line));
    QCOMPARE(tags.join(", "), damaged);
}

// Each level keeps its own name: a path of every level would grow with the square of the depth.
void TestBookmarkFile::deepFoldersNameOnlyThemselves() {
    constexpr int Depth = 16000;
    QString html;
    // With a full path per folder, 16000 levels would store 1 + 2 + ... + 16000 names, about 128
    // million, instead of one name each.
    for (int k = 0; k < Depth; ++k)
        html += "<DT><H3>a</H3><DL><p>\n";
    html += "<DT><A HREF=\"http://deep/\">Deep</A>\n";
    for (int k = 0; k < Depth; ++k)
        html += "</DL><p>\n";
    const QList<Folder> folders = parsed(html);
    // One more than Depth because of the root at index 0. The check comes first since the loop
    // below reads up to index Depth.
    QCOMPARE(folders.size(), Depth + 1);
    for (int k = 1; k <= Depth; ++k) {
        QCOMPARE(folders.at(k).name, "a");
        QCOMPARE(folders.at(k).parent, k - 1);
    }
    QCOMPARE(folders.last().bookmarks.size(), 1);
}

void TestBookmarkFile::writtenTreeReadsBackTheSame() {
    Folder toolbar = folder("Bookmarks Toolbar", {{"T", "http://t/", ""}}, true);
    toolbar.toolbar = true;
    // Each parent stands before its children, and a whole subtree before the next sibling, as
    // parse() lists them. Second child therefore follows Grandchild and names the toolbar, index
    // 1, as its parent. In another order the indexes would differ after reading and the lists
    // would not be equal.
    const QList<Folder> tree{
        root({{"Loose", "http://loose/", "text"}}, true),
        toolbar,
        folder("Child", {{"C", "http://c/", ""}}, true, 1),
        folder("Grandchild", {}, false, 2),
        folder("Second child", {{"S", "http://s/", ""}}, false, 1),
        folder("Other", {{"O", "http://o/", ""}}),
    };
    const QByteArray bytes = BookmarkFile::write(tree);
    QCOMPARE(BookmarkFile::parse(bytes).folders, tree);
    QVERIFY(bytes.contains("<DT><H3 PERSONAL_TOOLBAR_FOLDER=\"true\">Bookmarks Toolbar</H3>"));
    // The indent is 4 blanks a level: the toolbar at 4, Child at 8, Grandchild at 12.
    QVERIFY(bytes.contains("\n            <DT><H3>Grandchild</H3>\n"));
}

void TestBookmarkFile::writtenFileReadsBackWhole_data() {
    QTest::addColumn<QString>("text");
    // The &amp; in this text must come back as those five characters, so the writer has to encode
    // its ampersand too.
    QTest::newRow("markup characters") << R"(<b>"R&D"</b> & 'more' &amp;)";
    // The reader cuts plain blanks off the ends of a text, so these survive only if the writer
    // encodes them.
    QTest::newRow("blanks at either end and inside") << "  two  blanks  ";
    QTest::newRow("line breaks only") << "\r\n\r\n";
    QTest::newRow("line breaks, tab inside") << "first\r\nsecond\tend\r\n";
    // Texts like these would be altered if they were put into a pattern by one arg() call after
    // another.
    QTest::newRow("placeholders") << "%1 %2 100%";
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("€ … 日本");
}

// Each text as a folder name, a title, a URL and a comment; a title or a name is one line, so
// its line breaks come back as blanks.
void TestBookmarkFile::writtenFileReadsBackWhole() {
    QFETCH(QString, text);
    QString oneLine = text;
    // One blank for each character: "first\r\nsecond\tend\r\n" gets two blanks after "first", one
    // after "second" and two after "end".
    oneLine.replace('\r', ' ').replace('\n', ' ').replace('\t', ' ');
    // The text ends the URL, so just its trailing blanks are lost there: "  two  blanks  " keeps
    // the two in front, as they follow "?q=".
    const bool blankAtEnds = text.trimmed() != text;
    const QList<Folder> written{
        root({}, true),
        folder("Page", {{text, "http://x.example/?q=" + text, text}, {"", "http://y/", ""}}),
        folder(text, {}),
    };
    const QList<Folder> read = BookmarkFile::parse(BookmarkFile::write(written)).folders;
    // Three folders as written: markup characters in a name or a title must not open a folder of
    // their own.
    QCOMPARE(read.size(), 3);
    QCOMPARE(read.at(0), root({}, true));
    QCOMPARE(read.at(1).bookmarks.at(0).title, oneLine);
    QCOMPARE(read.at(1).bookmarks.at(0).description, text);
    // A URL is read without blanks around it, as browsers read it.
    QCOMPARE(read.at(1).bookmarks.at(0).url, blankAtEnds
                                                 ? QString("http://x.example/?q=" + text).trimmed()
                                                 : "http://x.example/?q=" + text);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas within the braces.
    QCOMPARE(read.at(1).bookmarks.at(1), (Bookmark{"", "http://y/", ""}));
    QCOMPARE(read.at(2).name, oneLine);
}

void TestBookmarkFile::writtenFileHasTheStandardHeader() {
    const QByteArray bytes =
        BookmarkFile::write({root({}, true), folder("A", {{"t", "http://x/", ""}})});
    // Whole lines are compared after a split at \n, so a \r before it would fail the checks too.
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.at(0), "<!DOCTYPE NETSCAPE-Bookmark-file-1>");
    QCOMPARE(lines.at(1), R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">)");
    QCOMPARE(lines.at(2), "<TITLE>Bookmarks</TITLE>");
    QCOMPARE(lines.at(3), "<H1>Bookmarks</H1>");
    // The list is indented like its heading, by 4 blanks, and the bookmarks in it by 8.
    QVERIFY(
        bytes.contains("<DT><H3>A</H3>\n    <DL><p>\n        <DT><A HREF=\"http://x/\">t</A>\n"));
}

// Runs with a QCoreApplication, as nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestBookmarkFile)
#include "test_bookmarkfile.moc"
