// SPDX-License-Identifier: MIT
#include "data/cp1252.h"
#include "data/records.h"
#include "data/textutil.h"

#include <QStringDecoder>
#include <QTest>

// Checks how records become bytes and come back, down to the offset of each field. Text passes
// through the Windows-1252 conversion in Cp1252, is cut or padded with blanks to the width of its
// field, and keeps that padding when read until TrimTrailingBlanks removes it. The browser record
// differs: it has a length in front and zero bytes behind. Expected bytes are spelled out here,
// because a round trip alone would not notice a layout changed in both directions.
class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void trimTrailingBlanks_data();
    void trimTrailingBlanks();
    void everyByteSurvivesARoundTrip();
    void everyByteDecodesAsTheSystemCodecDoes();
    void encodingGivesWindows1252Bytes_data();
    void encodingGivesWindows1252Bytes();
    void urlRecordLayout();
    void urlRecordReadsFieldsWithTheirPadding();
    void pageNameRecordFitsItsWidth_data();
    void pageNameRecordFitsItsWidth();
    void bookRecordLayouts();
    void browserRecordLayout();
    void browserRecordReadsNoPath_data();
    void browserRecordReadsNoPath();
    void browserPathMustFitWhole_data();
    void browserPathMustFitWhole();
};

// Just the blank character is removed, and just at the end. A tab, line break or zero byte stops
// the trimming, so "ab\r\n" followed by two blanks keeps its line break.
void TestRecords::trimTrailingBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("three letters, three blanks") << "abc   "
                                                 << "abc";
    QTest::newRow("leading blanks stay") << "  ab"
                                         << "  ab";
    QTest::newRow("six blanks") << "      "
                                << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("tab stays") << "ab\t"
                               << "ab\t";
    QTest::newRow("line break stays") << "ab\r\n  "
                                      << "ab\r\n";
    // Built from a QChar because a plain literal would end at the zero byte.
    QTest::newRow("zero byte stays") << QString("ab") + QChar(0) << QString("ab") + QChar(0);
    QTest::newRow("inner blanks stay") << "a b  "
                                       << "a b";
    QTest::newRow("blank comment field") << QString(400, ' ') << "";
}

void TestRecords::trimTrailingBlanks() {
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(TrimTrailingBlanks(text), trimmed);
}

// Each of the 256 bytes must become exactly one character and return as the same byte; otherwise
// loading and saving a file would change it.
void TestRecords::everyByteSurvivesARoundTrip() {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Cp1252::decode(all);
    QCOMPARE(text.size(), 256);
    // Byte 0x80 is the euro sign in this code page. 0x81 and 0x9D have no character assigned and
    // keep their own value, so they survive too. 0xE9 is the same as in Latin-1.
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x81), QChar(0x81));
    QCOMPARE(text.at(0x9D), QChar(0x9D));
    QCOMPARE(text.at(0xE9), QChar(0xE9));
    QCOMPARE(Cp1252::encode(text), all);
    QVERIFY(Cp1252::canEncode(text));
}

void TestRecords::everyByteDecodesAsTheSystemCodecDoes() {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QStringDecoder system("windows-1252");
    // Fails here if Qt has no such codec, rather than at the first character compared.
    QVERIFY(system.isValid());
    const QString expected = system.decode(all);
    const QString text = Cp1252::decode(all);
    // Checked one by one so that a failure names the byte in hexadecimal.
    for (int b = 0; b < 256; ++b)
        QVERIFY2(text.at(b) == expected.at(b), qPrintable(QString::number(b, 16)));
    // The reverse direction is fed with the codec's characters, so it is checked independently of
    // decode().
    for (int b = 0; b < 256; ++b)
        QCOMPARE(Cp1252::byteOf(expected.at(b).unicode()), b);
}

void TestRecords::encodingGivesWindows1252Bytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("latin-1 letters")
        << QString::fromUtf8("caf\u00E9 \u00FF") << QByteArray("caf\xE9 \xFF");
    // A character outside the code page becomes one question mark, so the text around it keeps its
    // place.
    QTest::newRow("greek") << QString::fromUtf8("a\u03B1b") << QByteArray("a?b");
    // This character takes two units in a QString but must give one question mark, not two.
    QTest::newRow("outside the basic plane")
        << QString::fromUtf8("x\U0001F600y") << QByteArray("x?y");
    QTest::newRow("euro and quotes")
        << QString::fromUtf8("\u20AC\u201C\u201D") << QByteArray("\x80\x93\x94");
    // 0x1A is a character of the code page in its own right and must not be treated as a failed
    // conversion.
    QTest::newRow("substitute character kept") << QString(QChar(0x1A)) << QByteArray(1, '\x1A');
}

void TestRecords::encodingGivesWindows1252Bytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Cp1252::encode(text), bytes);
}

void TestRecords::urlRecordLayout() {
    UrlRecord record;
    record.Description = "Search*";
    record.Url = "http://example.org/";
    record.Comment = "two\r\nlines";
    record.AssociatedPassword = "secret";
    record.AssociatedEmail = "Ann";
    const QByteArray bytes = record.toBytes();
    QCOMPARE(bytes.size(), 890);
    // The fields follow each other without separators: widths of 120, 260, 400, 50 and 60 put them
    // at 0, 120, 380, 780 and 830, and add up to 890.
    QCOMPARE(bytes.mid(0, 120), QByteArray("Search*").leftJustified(120, ' '));
    QCOMPARE(bytes.mid(120, 260), QByteArray("http://example.org/").leftJustified(260, ' '));
    QCOMPARE(bytes.mid(380, 400), QByteArray("two\r\nlines").leftJustified(400, ' '));
    QCOMPARE(bytes.mid(780, 50), QByteArray("secret").leftJustified(50, ' '));
    QCOMPARE(bytes.mid(830, 60), QByteArray("Ann").leftJustified(60, ' '));

    // A text of 125 characters is cut to 120. The address must still start at 120, as an overflow
    // would shift the fields behind it.
    record.Description = QString(125, 'd');
    QCOMPARE(record.toBytes().mid(0, 120), QByteArray(120, 'd'));
    QCOMPARE(record.toBytes().mid(120, 4), QByteArray("http"));
}

void TestRecords::urlRecordReadsFieldsWithTheirPadding() {
    QByteArray bytes = QByteArray("Desc").leftJustified(120, ' ') +
                       QByteArray("ftp://x").leftJustified(260, ' ') + QByteArray(400, ' ') +
                       QByteArray("NONE").leftJustified(50, ' ') +
                       QByteArray("Bob").leftJustified(60, ' ');
    // Reading does not trim: each field comes back at its full width, so code that compares or
    // shows it has to remove the blanks. In return, writing the record again gives identical
    // bytes.
    const UrlRecord record = UrlRecord::fromBytes(bytes);
    QCOMPARE(record.Description, QString("Desc").leftJustified(120, ' '));
    QCOMPARE(record.Url, QString("ftp://x").leftJustified(260, ' '));
    QCOMPARE(record.Comment, QString(400, ' '));
    QCOMPARE(record.AssociatedPassword, QString("NONE").leftJustified(50, ' '));
    QCOMPARE(record.AssociatedEmail, QString("Bob").leftJustified(60, ' '));
    QCOMPARE(record.toBytes(), bytes);
}

void TestRecords::pageNameRecordFitsItsWidth_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Untitled") << "Untitled" << QByteArray("Untitled").leftJustified(50, ' ');
    QTest::newRow("exactly 50") << QString(50, 'x') << QByteArray(50, 'x');
    // The 51st character is dropped without an error.
    QTest::newRow("51 is cut") << QString(50, 'x') + "y" << QByteArray(50, 'x');
    QTest::newRow("empty") << "" << QByteArray(50, ' ');
}

void TestRecords::pageNameRecordFitsItsWidth() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QCOMPARE(PageNameRecord{name}.toBytes(), bytes);
    // The bytes are plain ASCII, so Latin-1 gives the same text as the code page.
    QCOMPARE(PageNameRecord::fromBytes(bytes).PageName, QString::fromLatin1(bytes));
}

void TestRecords::bookRecordLayouts() {
    // The blanks before the date belong to the value and stay, while padding is added behind: 50 +
    // 50 + 25 = 125 bytes.
    const QByteArray password = PasswordRecord{"me", "pw", "      3/15/98"}.toBytes();
    QCOMPARE(password.size(), 125);
    QCOMPARE(password, QByteArray("me").leftJustified(50, ' ') +
                           QByteArray("pw").leftJustified(50, ' ') +
                           QByteArray("      3/15/98").leftJustified(25, ' '));
    QCOMPARE(PasswordRecord::fromBytes(password).ExpiryDate,
             QString("      3/15/98").leftJustified(25, ' '));

    // The same scheme with widths of 60, 60 and 25, which make 145 bytes.
    const QByteArray address = AddressRecord{"Ann", "ann@example.org", "         NONE"}.toBytes();
    QCOMPARE(address.size(), 145);
    QCOMPARE(address, QByteArray("Ann").leftJustified(60, ' ') +
                          QByteArray("ann@example.org").leftJustified(60, ' ') +
                          QByteArray("         NONE").leftJustified(25, ' '));
    QCOMPARE(AddressRecord::fromBytes(address).EmailAddress,
             QString("ann@example.org").leftJustified(60, ' '));
}

void TestRecords::browserRecordLayout() {
    const QString path = "/usr/bin/firefox-esr"; // 20 characters
    const QByteArray bytes = BrowserRecord{path}.toBytes();
    QCOMPARE(bytes.size(), 128);
    // The length comes first in two bytes, the lower one in front, then the path, then zeros: 2 +
    // 20 + 106 = 128.
    QCOMPARE(quint8(bytes[0]), quint8(20));
    QCOMPARE(quint8(bytes[1]), quint8(0));
    QCOMPARE(bytes.mid(2, 20), path.toLatin1());
    QCOMPARE(bytes.mid(22), QByteArray(106, '\0'));
    QCOMPARE(BrowserRecord::fromBytes(bytes).Path, path);

    // 126 characters fill the record to its last byte, with no zero behind them.
    const QString longest = "/" + QString(125, 'b');
    const QByteArray full = BrowserRecord{longest}.toBytes();
    QCOMPARE(quint8(full[0]), quint8(126));
    QCOMPARE(BrowserRecord::fromBytes(full).Path, longest);

    // 0x2C is 44 and the second byte adds 256. A reader that ignored the second byte would accept
    // a path of 44 zero bytes instead of refusing the record.
    QByteArray wide = QByteArray(128, '\0');
    wide[0] = char(0x2C);
    wide[1] = char(0x01); // 300: more than a record holds
    QCOMPARE(BrowserRecord::fromBytes(wide).Path, QString());
}

void TestRecords::browserRecordReadsNoPath_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("one byte") << QByteArray(1, '\5');
    QTest::newRow("count 0") << QByteArray(128, '\0');
    // The count says 16 but four bytes follow, so no partial path is returned. The size of 6 is
    // given because the literal contains a zero byte.
    QTest::newRow("count beyond the file") << QByteArray("\x10\x00/usr", 6);
}

void TestRecords::browserRecordReadsNoPath() {
    QFETCH(QByteArray, bytes);
    QVERIFY(BrowserRecord::fromBytes(bytes).Path.isEmpty());
}

// The limit is 126 bytes in the code page. The accented letter takes one byte there and is
// accepted; the Greek one has no byte and is refused, since a question mark in its place would
// name another file.
void TestRecords::browserPathMustFitWhole_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fits");
    QTest::newRow("126 bytes") << "/" + QString(125, 'a') << true;
    QTest::newRow("127 bytes") << "/" + QString(126, 'a') << false;
    QTest::newRow("latin letters") << QString::fromUtf8("/opt/caf\u00E9/browser") << true;
    QTest::newRow("not in the code page") << QString::fromUtf8("/opt/\u03B1/browser") << false;
}

void TestRecords::browserPathMustFitWhole() {
    QFETCH(QString, path);
    QFETCH(bool, fits);
    QCOMPARE(BrowserRecord::fits(path), fits);
}

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
