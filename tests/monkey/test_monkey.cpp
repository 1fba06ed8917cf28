// SPDX-License-Identifier: MIT
#include "data/ownfiles.h"
#include "data/records.h"
#include "datafolderchecks.h"
#include "monkeywalk.h"
#include "recordingbrowser.h"
#include "tempworkdir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Runs a seeded random walk over the program's windows and checks that the data folder stays
// whole. MonkeyFolder fills a temporary folder with records, MonkeyWalk acts on it, and
// checkDataFolder returns an empty string or the first thing it finds wrong. One test feeds that
// check single bad files, one compares two walks from the same seed, one takes a long walk, and
// the last lets OtherMachine change the folder from a timer while the walk runs. The pointer here
// is filled by initTestCase, and dropPlatformWarnings forwards through it.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns of every window feature it lacks; thousands of actions would bury
// the messages that matter.
void dropPlatformWarnings(QtMsgType type, const QMessageLogContext &context,
                          const QString &message) {
    // Only the start of the text is compared, so a message that has the phrase further on is still
    // passed to the earlier handler.
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        previousHandler(type, context, message);
}

// An unset variable, or a value that does not parse as an int, leaves ok false and gives the
// fallback. A variable set to 0 parses, so 0 is used and not the fallback.
int fromEnvironment(const char *name, int otherwise) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

// A data folder with a few pages, both books and the recording browser stored.
struct MonkeyFolder {
    // The folder must be declared before the browser: members are built in this order, and the
    // browser's path is made from the folder. They are destroyed in reverse, so the folder goes
    // last.
    TempWorkDir dir;
    RecordingBrowser browser{dir.filePath(QStringLiteral("browser"))};

    // Three page names are stored but only page 1 gets a file. The check accepts the missing files
    // of pages 2 and 3, as the first comparison in theFolderCheckFindsWhatIsWrong shows. The
    // expected texts that speak of "the 3 pages named" depend on the number of names written here.
    MonkeyFolder() {
        QByteArray names;
        for (const char *name : {"Work", "Shopping", "News"})
            names += PageNameRecord{QString::fromLatin1(name)}.toBytes();
        dir.write("pageno.lf", names);
        QByteArray page;
        // Twelve records of 890 bytes make a page of 10680 bytes. Rows 3, 6, 9 and 12 get a
        // comment because i % 3 is 0 there; the others have none.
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
        // The check compares this stored path with the one handed to it, so both have to come from
        // the same RecordingBrowser.
        dir.write("browser.lf", BrowserRecord{browser.path()}.toBytes());
    }

    // The recording browser, the bookmark files the walk may export and the settings in which
    // Qt's file chooser keeps its history under the home folder, which the walk puts here.
    QStringList testFiles() const {
        // The same list goes to the walk and to checkDataFolder as names that may lie in the
        // folder besides the data files. A test file missing here would be reported as one that
        // should not be there.
        return {"browser",   "browser.log", "browser.log.part", "bookmarks.html",
                "pages.htm", "a b.html",    "missing.html",     ".config"};
    }
};

// How often the walk acted in each window, to see that it reached them all.
QString windowsVisited(const QStringList &log) {
    // The text before the first colon is the key, and the map keeps the keys sorted. Lines "B: x",
    // "A: y" and "B: z" give "A 1, B 2".
    QMap<QString, int> visits;
    for (const QString &line : log)
        ++visits[line.section(QLatin1Char(':'), 0, 0)];
    QStringList counts;
    for (auto it = visits.cbegin(); it != visits.cend(); ++it)
        counts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    return counts.join(QStringLiteral(", "));
}

} // namespace

// Qt Test runs initTestCase first and then the tests in the order they are declared. A slot ending
// in _data supplies the rows for the test of the same name and is not run as a test itself.
class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theFolderCheckFindsWhatIsWrong_data();
    void theFolderCheckFindsWhatIsWrong();
    void theSameSeedReplaysTheSameWalk();
    void aRandomWalkKeepsEverythingWhole();
    void aWalkWithChangesFromOutsideLosesNothing();
};

void TestMonkey::initTestCase() {
    // A closed main window is started again; the walk, not the last window, ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    // The return value is the handler that was active until now. It has to be kept, since
    // dropPlatformWarnings passes on through it every message it does not drop.
    previousHandler = qInstallMessageHandler(dropPlatformWarnings);
}

// Each row names one file to write into a whole folder, its bytes, and the exact text the check
// must return. An empty text means that the file has to be accepted, so the accepted rows guard
// against a check that is too strict.
void TestMonkey::theFolderCheckFindsWhatIsWrong_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("found");
    const QByteArray row = UrlRecord{"site", "http://x/", {}, "NONE", "NONE"}.toBytes();
    QTest::newRow("whole") << "urls 2.lf" << row << "";
    // One byte after a full record gives 890 + 1 = 891, the smallest excess that breaks the record
    // grid.
    QTest::newRow("a cut-short page") << "urls 1.lf" << row + "x"
                                      << "\"urls 1.lf\" is 891 bytes, not whole records of 890";
    QTest::newRow("a page nothing reaches")
        << "urls 4.lf" << row << "\"urls 4.lf\" lies beyond the 3 pages named";
    // 101 whole records pass the size test, so only the limit of 100 rows can catch this page.
    QTest::newRow("too many rows")
        << "urls 1.lf" << row.repeated(101) << "\"urls 1.lf\" holds 101 records, more than 100";
    QTest::newRow("a star inside a description")
        << "urls 1.lf" << UrlRecord{"a*b", "http://x/", {}, "NONE", "NONE"}.toBytes()
        << "row 1 of \"urls 1.lf\" has a \"*\" inside its description: \"a*b\"";
    // A star at the end of a description that has a comment is accepted, while the star in the
    // middle in the row above is not.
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
    // A recovery file is judged like the file it belongs to: whole records pass here, while the
    // next rows fail on a broken length and on a page number beyond the names.
    QTest::newRow("a recovery file of a page") << OwnFiles::recoveryName("urls 1.lf") << row << "";
    QTest::newRow("a cut-short recovery file")
        << OwnFiles::recoveryName("passwords.lf") << QByteArray(126, ' ')
        << "\"" + OwnFiles::recoveryName("passwords.lf") +
               "\" is 126 bytes, not whole records of 125";
    QTest::newRow("a recovery file of a page that is gone")
        << OwnFiles::recoveryName("urls 4.lf") << row
        << "\"" + OwnFiles::recoveryName("urls 4.lf") + "\" lies beyond the 3 pages named";
    // The page names have no recovery file that the check accepts, so even an empty one is
    // reported.
    QTest::newRow("a recovery file of the page names")
        << OwnFiles::recoveryName("pageno.lf") << QByteArray()
        << "\"" + OwnFiles::recoveryName("pageno.lf") + "\" should not be there";
}

void TestMonkey::theFolderCheckFindsWhatIsWrong() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, found);
    MonkeyFolder folder;
    // The untouched folder must pass first. Otherwise the second result could come from the
    // fixture and not from the file under test.
    QCOMPARE(checkDataFolder(folder.dir.path(), folder.browser.path(), folder.testFiles()),
             QString());
    folder.dir.write(file, bytes);
    QCOMPARE(checkDataFolder(folder.dir.path(), folder.browser.path(), folder.testFiles()), found);
}

void TestMonkey::theSameSeedReplaysTheSameWalk() {
    // The seed is drawn once, outside the loop, because both walks have to share it. It appears in
    // the failure text.
    const quint32 seed = QRandomGenerator::global()->generate();
    QStringList logs[2];
    for (QStringList &log : logs) {
        // Each walk needs a new folder, since the first one has changed its own. The walk is
        // declared after the folder and so is destroyed before it.
        MonkeyFolder folder;
        MonkeyWalk walk(seed, 150, folder.dir.path(), folder.browser.path(), folder.testFiles());
        QVERIFY2(walk.run(),
                 qPrintable(QStringLiteral("seed %1 %2").arg(seed).arg(walk.failure())));
        log = walk.log();
    }
    // Without this, two walks that both stopped early could compare as equal.
    QVERIFY(logs[0].size() >= 150);
    // Comparing line by line shows the first action where the walks part. qMin keeps the index
    // inside the shorter log, and the comparison of the whole lists below then catches a log that
    // merely has extra lines.
    for (qsizetype i = 0; i < qMin(logs[0].size(), logs[1].size()); ++i)
        QCOMPARE(logs[1].at(i), logs[0].at(i));
    QCOMPARE(logs[1], logs[0]);
}

void TestMonkey::aRandomWalkKeepsEverythingWhole() {
    const quint32 seed = quint32(
        fromEnvironment("LINKFOLD_MONKEY_SEED", int(QRandomGenerator::global()->generate())));
    const int actions = fromEnvironment("LINKFOLD_MONKEY_ACTIONS", 2000);
    // Printed before the walk starts, so the seed is in the output even if the walk crashes or
    // hangs.
    qInfo("monkey seed: %u (replay with LINKFOLD_MONKEY_SEED=%u)", seed, seed);
    MonkeyFolder folder;
    MonkeyWalk walk(seed, actions, folder.dir.path(), folder.browser.path(), folder.testFiles());
    // The result is kept and checked last because a failing QVERIFY2 leaves the function at once,
    // and the counts below are wanted for a failed walk too.
    const bool whole = walk.run();
    qInfo("monkey actions: %lld, failures: %d", qlonglong(walk.log().size()), whole ? 0 : 1);
    qInfo("monkey windows: %s", qPrintable(windowsVisited(walk.log())));
    QVERIFY2(whole, qPrintable(QStringLiteral("seed %1 %2").arg(seed).arg(walk.failure())));
}

namespace {

// The other machine of a synced folder: now and then it brings a page or the password book with
// an entry of its own added, or leaves a conflict copy of a page or a book as one of the sync
// services names them. Every conflict copy is remembered with its bytes.
class OtherMachine {
public:
    explicit OtherMachine(const QString &folder)
        : m_dir(folder) {}

    // The step is raised before it is used, so the cycle is password book, conflict copy, page for
    // steps 1, 2 and 3, and then starts again.
    void act() {
        ++m_step;
        // The step number makes each entry unique. The bytes of two conflict copies therefore
        // never match, which lets the test look for a merged copy by its contents alone.
        const QString entry = QStringLiteral("outside %1").arg(m_step);
        switch (m_step % 3) {
        case 0:
            // The remainder keeps the page within 1 to the number of named pages: step 6 with 4
            // pages gives 1 + 6 % 4 = 3.
            bringWithRow(QStringLiteral("urls %1.lf").arg(1 + m_step % namedPages()), urlRow(entry),
                         UrlRecord::Size, 100);
            break;
        case 1:
            bringWithRow(QStringLiteral("passwords.lf"),
                         PasswordRecord{entry, QStringLiteral("pw"), QStringLiteral("       NONE")}
                             .toBytes(),
                         PasswordRecord::Size, 10000);
            break;
        default:
            leaveConflictCopy(entry);
            break;
        }
    }

    const QMap<QString, QByteArray> &copies() const { return m_copies; }

    // The name of the k-th conflict copy it leaves, in turn as each service names one.
    static QString copyName(int k) {
        // Padded with zeros to six digits, so 5 becomes "000005". The name depends on k alone,
        // which lets the test list the allowed names before anything is written. For k = 5 the
        // remainder is 1 and the result is "passwords (conflicted copy 2026-12-25 000005).lf".
        const QString number = QStringLiteral("%1").arg(k, 6, 10, QLatin1Char('0'));
        switch (k % 4) {
        case 0:
            return QStringLiteral("urls 1.sync-conflict-20261225-%1-MONKEY1.lf").arg(number);
        case 1:
            return QStringLiteral("passwords (conflicted copy 2026-12-25 %1).lf").arg(number);
        case 2:
            return QStringLiteral("email (Monkey %1's conflicted copy 2026-12-25).lf").arg(number);
        default:
            return QStringLiteral("urls 1.lf.conflict-%1").arg(k);
        }
    }

private:
    static QByteArray urlRow(const QString &entry) {
        return UrlRecord{entry,
                         "http://" + QString(entry).replace(' ', '-') + ".example/",
                         {},
                         QStringLiteral("NONE"),
                         QStringLiteral("NONE")}
            .toBytes();
    }

    // The count is read from the file at each call because the walk may add or remove pages. A
    // missing or empty file has size 0; the lower bound of 1 then keeps the remainder in act from
    // dividing by zero.
    int namedPages() const {
        return qMax<qint64>(1, QFileInfo(m_dir.filePath(QStringLiteral("pageno.lf"))).size() /
                                   PageNameRecord::Size);
    }

    // A file that is missing or cannot be opened reads as empty, which bringWithRow takes as a
    // file of no records.
    QByteArray contents(const QString &name) const {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Written beside the file and renamed over it, as the services do.
    void bring(const QString &name, const QByteArray &bytes) const {
        const QString temporary = m_dir.filePath(QStringLiteral(".syncing.tmp"));
        QFile file(temporary);
        // A short write leaves the target as it was, because the rename happens only when all
        // bytes were taken.
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) {
            // Closing flushes what is still buffered, so the file is complete before it gets its
            // final name. std::rename replaces an existing file on POSIX systems, where
            // QFile::rename would refuse.
            file.close();
            (void)std::rename(QFile::encodeName(temporary).constData(),
                              QFile::encodeName(m_dir.filePath(name)).constData());
        }
    }

    void bringWithRow(const QString &name, const QByteArray &row, int size, int most) const {
        const QByteArray now = contents(name);
        // A row is added only to whole records and below the limit, so this machine never makes a
        // page the check would reject. A page of 100 rows is 89000 bytes, and 100 < 100 is false,
        // so it stays unchanged.
        if (now.size() % size == 0 && now.size() / size < most)
            bring(name, now + row);
    }

    void leaveConflictCopy(const QString &entry) {
        // Copies are left at steps 2, 5, 8 and so on; the division turns these into 0, 1, 2, so
        // each copy takes the next name. The start of the name then decides which kind of record
        // is written.
        const QString name = copyName(m_step / 3);
        QByteArray bytes;
        if (name.startsWith(QLatin1String("urls")))
            bytes = urlRow(entry);
        else if (name.startsWith(QLatin1String("passwords")))
            bytes = PasswordRecord{entry, QStringLiteral("pw"), QStringLiteral("       NONE")}
                        .toBytes();
        else
            bytes = AddressRecord{entry, QStringLiteral("x@example.org"),
                                  QStringLiteral("         NONE")}
                        .toBytes();
        // A file already under that name is neither replaced nor remembered.
        if (QFile::exists(m_dir.filePath(name)))
            return;
        bring(name, bytes);
        m_copies.insert(name, bytes);
    }

    QDir m_dir;
    int m_step = 0;
    QMap<QString, QByteArray> m_copies;
};

} // namespace

// The walk answers whatever the changes from outside ask; no conflict copy is ever lost: each
// is where the other machine left it or, once merged, in the folder of merged copies.
void TestMonkey::aWalkWithChangesFromOutsideLosesNothing() {
    const quint32 seed = quint32(
        fromEnvironment("LINKFOLD_MONKEY_SEED", int(QRandomGenerator::global()->generate())));
    const int actions = fromEnvironment("LINKFOLD_MONKEY_SYNC_ACTIONS", 600);
    qInfo("monkey seed: %u (replay with LINKFOLD_MONKEY_SEED=%u)", seed, seed);
    MonkeyFolder folder;
    OtherMachine other(folder.dir.path());
    // The copies may lie in the folder whenever the walk checks it.
    QStringList otherFiles = folder.testFiles() << OwnFiles::mergedFolderName();
    // The copies may still be in the folder at any check, so their names are added to the allowed
    // ones beforehand.
    for (int k = 0; k < actions; ++k)
        otherFiles.append(OtherMachine::copyName(k));
    MonkeyWalk walk(seed, actions, folder.dir.path(), folder.browser.path(), otherFiles);
    // The other machine stops in time for the walk to answer what its last changes ask before
    // the walk closes every window.
    constexpr int QuietActions = 50;
    QTimer outside;
    outside.setInterval(50);
    // The timer fires only while walk.run() lets events be processed, so changes fall between or
    // during the walk's actions on the same thread.
    connect(&outside, &QTimer::timeout, this, [&] {
        // With 600 actions the last change comes while the log has at most 549 lines. With 50
        // actions or fewer nothing is ever changed, and the test then fails below for want of
        // copies.
        if (walk.log().size() < actions - QuietActions)
            other.act();
    });
    outside.start();
    const bool whole = walk.run();
    outside.stop();
    QVERIFY2(whole, qPrintable(QStringLiteral("seed %1 %2").arg(seed).arg(walk.failure())));

    const QDir merged(folder.dir.filePath(OwnFiles::mergedFolderName()));
    // Merged copies are compared by bytes and not by name, so the test does not depend on what a
    // copy is called after merging.
    QList<QByteArray> mergedCopies;
    for (const QString &name : merged.entryList(QDir::Files | QDir::Hidden))
        mergedCopies.append(folder.dir.read(OwnFiles::mergedFolderName() + '/' + name));
    // Guards the loop below, which would pass without checking anything if no copy had been left.
    QVERIFY(!other.copies().isEmpty());
    for (auto it = other.copies().cbegin(); it != other.copies().cend(); ++it) {
        // A copy still in place must also have its first bytes; one that was altered there counts
        // only if the original bytes are among the merged copies.
        const bool left = folder.dir.exists(it.key()) && folder.dir.read(it.key()) == it.value();
        QVERIFY2(left || mergedCopies.contains(it.value()), qPrintable(it.key()));
    }
    QCOMPARE(checkDataFolder(folder.dir.path(), folder.browser.path(), otherFiles), QString());
}

// The tests open real windows, so this main function with an application object is needed.
QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
