// SPDX-License-Identifier: MIT
#include "urls/urlsearch.h"

#include <QTest>

// Two data-driven tests: the first checks the folding on its own, the second checks whole queries,
// whose results rest on text being compared in a folded form.
class TestUrlSearch : public QObject {
    Q_OBJECT

private slots:
    void foldingMakesLettersAlike_data();
    void foldingMakesLettersAlike();
    void queryMatchesRows_data();
    void queryMatchesRows();
};

void TestUrlSearch::foldingMakesLettersAlike_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("plain") << "News 24"
                           << "news 24";
    QTest::newRow("accents of either case")
        << QString::fromUtf8("Zürich MÉTÉO Ça") << "zurich meteo ca";
    // Unicode does not split these letters into a base letter and a mark, so dropping accents
    // alone would leave them as they are. Each needs its own spelling, as ß to ss and Þ to th.
    QTest::newRow("letters spelt out")
        << QString::fromUtf8("Straße Ærø Œuvre ðÞ Łódź đ") << "strasse aero oeuvre dth lodz d";
    // The ligature becomes two letters, and ½ becomes 1 and 2 around the fraction slash U+2044,
    // not the ASCII slash.
    QTest::newRow("compatibility forms")
        << QString::fromUtf8("ﬁne ™ ½") << QString::fromUtf8("fine tm 1⁄2");
    QTest::newRow("other scripts")
        << QString::fromUtf8("Αθήνα Москва") << QString::fromUtf8("αθηνα москва");
    // This character takes two UTF-16 units, and both must come through the folding together.
    QTest::newRow("a character beyond the first plane")
        << QString::fromUtf8("🎵 Music") << QString::fromUtf8("🎵 music");
}

void TestUrlSearch::foldingMakesLettersAlike() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(FoldedForFind(text), folded);
}

void TestUrlSearch::queryMatchesRows_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<QString>("commentLine");
    const QString zurich = QString::fromUtf8("Cafés in Zürich");
    // Trailing blanks as in a padded field; they must not affect a match.
    const QString padded = zurich + QString(20, ' ');
    QTest::newRow("without accents") << padded << "http://c.example/"
                                     << ""
                                     << "cafes zurich" << true << "";
    // The double blank must not yield an empty word, and the words need not follow the order of
    // the text.
    QTest::newRow("words in any order") << padded << "http://c.example/"
                                        << ""
                                        << "ZURICH  café" << true << "";
    // Every word has to be found: zurich is there, bern is not, so the row fails.
    QTest::newRow("one word missing") << padded << "http://c.example/"
                                      << ""
                                      << "zurich bern" << false << "";
    // “news” is only in the URL and “zurich” only in the description; the fields count together.
    QTest::newRow("words in different fields") << padded << "http://news.example/"
                                               << ""
                                               << "news zurich" << true << "";
    QTest::newRow("accents in the text typed") << "Meteo today"
                                               << "http://m.example/"
                                               << "" << QString::fromUtf8("Météo") << true << "";
    // The URL decodes to café/zürich old, which holds all three words once folded.
    QTest::newRow("percent-encoded URL by its decoded text")
        << "Menu"
        << "https://x.example/caf%C3%A9/z%C3%BCrich%20old"
        << ""
        << "zurich old cafe" << true << "";
    // The decoded URL has no percent sign left, so this matches only if the stored form is
    // searched too.
    QTest::newRow("percent-encoded URL as stored") << "Menu"
                                                   << "https://x.example/caf%C3%A9"
                                                   << ""
                                                   << "%c3%a9" << true << "";
    // “%of” is not an escape because “o” is no hex digit, so the text must stay as it is.
    QTest::newRow("percent sign that escapes nothing") << "Sale"
                                                       << "https://x.example/100%off"
                                                       << ""
                                                       << "100%off" << true << "";
    // The line is given back without its leading blanks but with its own case and accents, not in
    // folded form.
    QTest::newRow("the line of the comment that matched")
        << "Noted*"
        << "http://n.example/" << QString::fromUtf8("first line\r\n  see Zürich\r\nlast")
        << "zurich" << true << QString::fromUtf8("see Zürich");
    // “zurich” is already found in the description, so the word that picks the line is “train”,
    // which stands in the second line of the comment.
    QTest::newRow("comment line of a word found in the comment alone")
        << "Zurich trip*"
        << "http://t.example/"
        << "hotel\r\ntrain times"
        << "zurich train" << true << "train times";
    QTest::newRow("no comment line when the comment holds no word") << "Zurich trip*"
                                                                    << "http://t.example/"
                                                                    << "hotel"
                                                                    << "zurich" << true << "";
    // The star at the end of a description only marks that a comment exists, so searching for it
    // finds nothing.
    QTest::newRow("the comment marker is not text") << "Noted*"
                                                    << "http://n.example/"
                                                    << "x"
                                                    << "*" << false << "";
    // A query without words matches no row, rather than every row.
    QTest::newRow("blanks only") << "Anything"
                                 << "http://a.example/"
                                 << ""
                                 << "   " << false << "";
}

void TestUrlSearch::queryMatchesRows() {
    QFETCH(QString, description);
    QFETCH(QString, url);
    QFETCH(QString, comment);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    QFETCH(QString, commentLine);
    const UrlRecord row{description, url, comment, "NONE", "NONE"};
    // A match without a comment line must clear this text: the cases that expect an empty line
    // would fail if it were left alone. After a failed match its value is not checked.
    QString line = "untouched";
    QCOMPARE(UrlQuery(text).matches(row, &line), matches);
    if (matches)
        QCOMPARE(line, commentLine);
}

QTEST_MAIN(TestUrlSearch)
#include "test_urlsearch.moc"
