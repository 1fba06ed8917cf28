#include "data/ownfiles.h"
#include "data/records.h"
#include "datafolderchecks.h"
#include "monkeywalk.h"
#include "recordingbrowser.h"
#include "tempworkdir.h"

#include <QApplication>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns of every window feature it lacks; thousands of actions would bury
// the messages that matter.
void dropPlatformWarnings(QtMsgType type, const QMessageLogContext &context,
                          const QString &message) {
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        previousHandler(type, context, message);
}

int fromEnvironment(const char *name, int otherwise) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

// A data folder with a few pages, both books and the recording browser stored.
struct MonkeyFolder {
    TempWorkDir dir;
    RecordingBrowser browser{dir.filePath(QStringLiteral("browser"))};

    MonkeyFolder() {
        QByteArray names;
        for (const char *name : {"Work", "Shopping", "News"})
            names += PageNameRecord{QString::fromLatin1(name)}.toBytes();
        dir.write("pageno.lf", names);
        QByteArray page;
        for (int i = 1; i <= 12; ++i)
            page += UrlRecord{QStringLiteral("site %1").arg(i),
                              QStringLiteral("http://%1.example/").arg(i),
                              i % 3 ? QString() : QStringLiteral("a comment"),
                              QStringLiteral("NONE"), QStringLiteral("NONE")}
                        .toBytes();
        dir.write("urls 1.lf", page);
        dir.write("passwords.lf", PasswordRecord{"ann", "s3cret", "      3/15/98"}.toBytes() +
                                      PasswordRecord{"NONE", "other", "       NONE"}.toBytes());
        dir.write("email.lf",
                  AddressRecord{"Ann Smith", "ann@example.com", "         NONE"}.toBytes());
        dir.write("browser.lf", BrowserRecord{browser.path()}.toBytes());
    }

    // The recording browser, the bookmark files the walk may export and the settings in which
    // Qt's file chooser keeps its history under the home folder, which the walk puts here.
    QStringList testFiles() const {
        return {"browser",   "browser.log", "browser.log.part", "bookmarks.html",
                "pages.htm", "a b.html",    "missing.html",     ".config"};
    }
};

// How often the walk acted in each window, to see that it reached them all.
QString windowsVisited(const QStringList &log) {
    QMap<QString, int> visits;
    for (const QString &line : log)
        ++visits[line.section(QLatin1Char(':'), 0, 0)];
    QStringList counts;
    for (auto it = visits.cbegin(); it != visits.cend(); ++it)
        counts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    return counts.join(QStringLiteral(", "));
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theFolderCheckFindsWhatIsWrong_data();
    void theFolderCheckFindsWhatIsWrong();
    void theSameSeedReplaysTheSameWalk();
    void aRandomWalkKeepsEverythingWhole();
};

void TestMonkey::initTestCase() {
    // A closed main window is started again; the walk, not the last window, ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    previousHandler = qInstallMessageHandler(dropPlatformWarnings);
}

void TestMonkey::theFolderCheckFindsWhatIsWrong_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("found");
    const QByteArray row = UrlRecord{"site", "http://x/", {}, "NONE", "NONE"}.toBytes();
    QTest::newRow("whole") << "urls 2.lf" << row << "";
    QTest::newRow("a cut-short page") << "urls 1.lf" << row + "x"
                                      << "\"urls 1.lf\" is 891 bytes, not whole records of 890";
    QTest::newRow("a page nothing reaches")
        << "urls 4.lf" << row << "\"urls 4.lf\" lies beyond the 3 pages named";
    QTest::newRow("too many rows")
        << "urls 1.lf" << row.repeated(101) << "\"urls 1.lf\" holds 101 records, more than 100";
    QTest::newRow("a star inside a description")
        << "urls 1.lf" << UrlRecord{"a*b", "http://x/", {}, "NONE", "NONE"}.toBytes()
        << "row 1 of \"urls 1.lf\" has a \"*\" inside its description: \"a*b\"";
    QTest::newRow("the comment marker")
        << "urls 1.lf" << UrlRecord{"ab*", "u", "c", "NONE", "NONE"}.toBytes() << "";
    QTest::newRow("too many pages") << "pageno.lf" << PageNameRecord{"p"}.toBytes().repeated(31)
                                    << "\"pageno.lf\" holds 31 records, more than 30";
    QTest::newRow("a cut-short book") << "email.lf" << QByteArray(146, ' ')
                                      << "\"email.lf\" is 146 bytes, not whole records of 145";
    QTest::newRow("another browser") << "browser.lf" << BrowserRecord{"/usr/bin/true"}.toBytes()
                                     << "\"browser.lf\" names \"/usr/bin/true\"";
    QTest::newRow("a stray temporary file")
        << ".linkfold-save-urls 1.lf-aB3xYz" << row
        << "\".linkfold-save-urls 1.lf-aB3xYz\" should not be there";
    QTest::newRow("a recovery file of a page") << OwnFiles::recoveryName("urls 1.lf") << row << "";
    QTest::newRow("a cut-short recovery file")
        << OwnFiles::recoveryName("passwords.lf") << QByteArray(126, ' ')
        << "\"" + OwnFiles::recoveryName("passwords.lf") +
               "\" is 126 bytes, not whole records of 125";
    QTest::newRow("a recovery file of a page that is gone")
        << OwnFiles::recoveryName("urls 4.lf") << row
        << "\"" + OwnFiles::recoveryName("urls 4.lf") + "\" lies beyond the 3 pages named";
    QTest::newRow("a recovery file of the page names")
        << OwnFiles::recoveryName("pageno.lf") << QByteArray()
        << "\"" + OwnFiles::recoveryName("pageno.lf") + "\" should not be there";
}

void TestMonkey::theFolderCheckFindsWhatIsWrong() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, found);
    MonkeyFolder folder;
    QCOMPARE(checkDataFolder(folder.dir.path(), folder.browser.path(), folder.testFiles()),
             QString());
    folder.dir.write(file, bytes);
    QCOMPARE(checkDataFolder(folder.dir.path(), folder.browser.path(), folder.testFiles()), found);
}

void TestMonkey::theSameSeedReplaysTheSameWalk() {
    const quint32 seed = QRandomGenerator::global()->generate();
    QStringList logs[2];
    for (QStringList &log : logs) {
        MonkeyFolder folder;
        MonkeyWalk walk(seed, 150, folder.dir.path(), folder.browser.path(), folder.testFiles());
        QVERIFY2(walk.run(),
                 qPrintable(QStringLiteral("seed %1 %2").arg(seed).arg(walk.failure())));
        log = walk.log();
    }
    QVERIFY(logs[0].size() >= 150);
    for (qsizetype i = 0; i < qMin(logs[0].size(), logs[1].size()); ++i)
        QCOMPARE(logs[1].at(i), logs[0].at(i));
    QCOMPARE(logs[1], logs[0]);
}

void TestMonkey::aRandomWalkKeepsEverythingWhole() {
    const quint32 seed = quint32(
        fromEnvironment("LINKFOLD_MONKEY_SEED", int(QRandomGenerator::global()->generate())));
    const int actions = fromEnvironment("LINKFOLD_MONKEY_ACTIONS", 2000);
    qInfo("monkey seed: %u (replay with LINKFOLD_MONKEY_SEED=%u)", seed, seed);
    MonkeyFolder folder;
    MonkeyWalk walk(seed, actions, folder.dir.path(), folder.browser.path(), folder.testFiles());
    const bool whole = walk.run();
    qInfo("monkey actions: %lld, failures: %d", qlonglong(walk.log().size()), whole ? 0 : 1);
    qInfo("monkey windows: %s", qPrintable(windowsVisited(walk.log())));
    QVERIFY2(whole, qPrintable(QStringLiteral("seed %1 %2").arg(seed).arg(walk.failure())));
}

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
