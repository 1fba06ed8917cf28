// SPDX-License-Identifier: MIT
#include "data/appstate.h"
#include "data/pagestore.h"
#include "data/records.h"
#include "data/urlsameness.h"
#include "pagefiles.h"
#include "tempworkdir.h"

#include <QTest>

// Checks when two addresses count as the same. A table fixes what NormalizedUrl changes in an
// address and what it leaves alone. FindSameUrl is then run over a small set of pages, with the
// rows of the current page passed in from memory and another page's rows in a file. The addresses
// searched for are spelled differently from the stored ones, so that finding them depends on the
// rules in the table.
class TestUrlSameness : public QObject {
    Q_OBJECT

private slots:
    void normalized_data();
    void normalized();
    void findsOnShownPageAndInFiles();
};

void TestUrlSameness::normalized_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    // Only scheme and host are lowered; the path keeps its capital N.
    QTest::newRow("scheme and host lower") << "HTTP://WWW.BBC.Co.UK/News"
                                           << "http://www.bbc.co.uk/News";
    QTest::newRow("empty path") << "http://example.com"
                                << "http://example.com/";
    QTest::newRow("empty path before query") << "http://example.com?a=1"
                                             << "http://example.com/?a=1";
    QTest::newRow("empty path before fragment") << "https://a.org#top"
                                                << "https://a.org/#top";
    QTest::newRow("default http port") << "http://example.com:80/x"
                                       << "http://example.com/x";
    // Two rules meet here: the port is dropped and the empty path becomes a slash.
    QTest::newRow("default https port") << "https://example.com:443"
                                        << "https://example.com/";
    QTest::newRow("empty port") << "http://example.com:/x"
                                << "http://example.com/x";
    QTest::newRow("other port kept") << "http://example.com:8080/"
                                     << "http://example.com:8080/";
    // A port is dropped only when it is the default of the address's own scheme, and 80 is not
    // that of https.
    QTest::newRow("http port on https kept") << "https://example.com:80/"
                                             << "https://example.com:80/";
    // Letters, digits, hyphen, dot, underscore and tilde mean the same escaped or not, so %7E
    // becomes ~ and %2d becomes a hyphen.
    QTest::newRow("unreserved escapes decoded") << "http://a.org/%7Euser/%41%2d%5F"
                                                << "http://a.org/~user/A-_";
    // Decoding %2f would add a slash and so another path segment. Such escapes stay and only their
    // hex digits are raised.
    QTest::newRow("reserved escapes kept, hex upper") << "http://a.org/a%2fb%3f"
                                                      << "http://a.org/a%2Fb%3F";
    QTest::newRow("query kept") << "http://a.org/p?Q=%41&b=C"
                                << "http://a.org/p?Q=A&b=C";
    QTest::newRow("fragment kept") << "http://a.org/p#Part"
                                   << "http://a.org/p#Part";
    QTest::newRow("path case kept") << "http://a.org/Path"
                                    << "http://a.org/Path";
    QTest::newRow("user kept, host lowered") << "ftp://Bob@FTP.Example.com:21"
                                             << "ftp://Bob@ftp.example.com/";
    // The colons inside the brackets belong to the host; only the one after the closing bracket
    // starts a port.
    QTest::newRow("ipv6 host") << "http://[::1]:80/"
                               << "http://[::1]/";
    QTest::newRow("ipv6 host without port") << "http://[::1]/"
                                            << "http://[::1]/";
    // Without "//" there is no host to lower, so everything after the scheme keeps its case.
    QTest::newRow("no authority") << "MAILTO:Bob@Example.com"
                                  << "mailto:Bob@Example.com";
    // Without a scheme nothing is added or lowered here, but the escapes are still decoded.
    QTest::newRow("no scheme") << "www.bbc.co.uk/%7e"
                               << "www.bbc.co.uk/~";
    // One hex digit is not an escape, so the text stays as it is.
    QTest::newRow("broken escape kept") << "http://a.org/%4"
                                        << "http://a.org/%4";
    QTest::newRow("escape not hex kept") << "http://a.org/%zz"
                                         << "http://a.org/%zz";
    QTest::newRow("padding of the record") << "http://a.org/   "
                                           << "http://a.org/";
}

void TestUrlSameness::normalized() {
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(NormalizedUrl(url), expected);
}

void TestUrlSameness::findsOnShownPageAndInFiles() {
    TempWorkDir dir;
    dir.write("pageno.lf", nameBytes({"One", "Two", "Three"}));
    // This row goes into page 2's file but not into the rows shown, so finding it would mean that
    // the file was read.
    const UrlRecord onTwo{"Stale row of the page on screen", "http://shown.org/", "", "NONE",
                          "NONE"};
    dir.write(pageFile(2), pageFileBytes({onTwo}));
    dir.write(pageFile(3), pageFileBytes({{"BBC", "http://www.bbc.co.uk/", "", "NONE", "NONE"},
                                          {"Mail", "http://mail.org/", "", "NONE", "NONE"}}));
    AppState state;
    state.WorkingDirectory = dir.path();
    state.PageNameFilePath = dir.filePath("pageno.lf");
    state.CurrentPage = 2;
    PageStore store(state);
    // The three names make pages 1 to 3. Page 1 gets no file, and the searches below have to cope
    // with that.
    QVERIFY(store.loadPageNames());
    const QList<UrlRecord> shown = {{"A", "http://a.org/", "", "NONE", "NONE"},
                                    {"Edited", "http://edited.org/", "", "NONE", "NONE"}};

    const auto onScreen = FindSameUrl(store, state, shown, 2, "HTTP://A.org");
    QVERIFY(onScreen);
    QCOMPARE(onScreen->page, 2);
    QCOMPARE(onScreen->row, 0);
    // The file of the page on screen is not read: its rows are those shown.
    QVERIFY(!FindSameUrl(store, state, shown, 2, "http://shown.org/"));
    // The last argument leaves a row out: row 1 holds this very address, and a row being edited
    // must not be reported as its own double.
    QVERIFY(!FindSameUrl(store, state, shown, 2, "http://edited.org", 1));
    // The lowered host, the dropped port and the added slash together lead to the first row of
    // page 3's file.
    const auto inFile = FindSameUrl(store, state, shown, 2, "http://WWW.bbc.co.uk:80");
    QVERIFY(inFile);
    QCOMPARE(inFile->page, 3);
    QCOMPARE(inFile->row, 0);
    QCOMPARE(inFile->description.trimmed(), QString("BBC"));
    // The fragment is part of the address, so the same page with "#news" is a different entry.
    QVERIFY(!FindSameUrl(store, state, shown, 2, "http://www.bbc.co.uk/#news"));
}

QTEST_GUILESS_MAIN(TestUrlSameness)
#include "test_urlsameness.moc"
