#include "data/appstate.h"
#include "data/recordfile.h"
#include "tempworkdir.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class TestRecordFile : public QObject {
    Q_OBJECT

private slots:
    void openCreatesAnOwnerOnlyFileWhateverTheUmask();
    void openKeepsAnExistingFile();
    void countsWholeRecords_data();
    void countsWholeRecords();
    void readsAndWritesRecordsInPlace();
    void writingBeyondTheEndExtendsTheFile();
    void readsAPartialLastRecord();
    void replaceWholeLeavesExactlyTheRecords();
    void replaceWholeMakesTheFileOwnerOnly();
    void removeIgnoresAMissingFile();
    void copyOverReplacesTheTarget();
    void aFolderInThePlaceOfTheFileFails_data();
    void aFolderInThePlaceOfTheFileFails();
    void backUpUnloadedRecordsOnce();
    void aKilledSaveLeavesOneWholeFile();
};

void TestRecordFile::openCreatesAnOwnerOnlyFileWhateverTheUmask() {
    TempWorkDir dir;
    const mode_t previous = ::umask(0);
    RecordFile file(dir.filePath("urls 1.lf"), 890);
    const bool created = file.ensureExists();
    ::umask(previous);
    QVERIFY(created);
    QCOMPARE(dir.read("urls 1.lf").size(), 0);
    QCOMPARE(dir.mode("urls 1.lf"), 0600);
}

void TestRecordFile::openKeepsAnExistingFile() {
    TempWorkDir dir;
    dir.write("pageno.lf", QByteArray(50, 'x'));
    QVERIFY(RecordFile(dir.filePath("pageno.lf"), 50).ensureExists());
    QCOMPARE(dir.read("pageno.lf"), QByteArray(50, 'x'));
}

void TestRecordFile::countsWholeRecords_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<qint64>("whole");
    QTest::addColumn<qint64>("rounded");
    QTest::newRow("empty") << 0 << 890 << qint64(0) << qint64(0);
    QTest::newRow("two rows") << 1780 << 890 << qint64(2) << qint64(2);
    QTest::newRow("one row and a piece") << 1000 << 890 << qint64(1) << qint64(1);
    QTest::newRow("half a name goes to even 0") << 25 << 50 << qint64(0) << qint64(0);
    QTest::newRow("one and a half names go to 2") << 75 << 50 << qint64(1) << qint64(2);
    QTest::newRow("two and a half names go to 2") << 125 << 50 << qint64(2) << qint64(2);
    QTest::newRow("just over a half rounds up") << 26 << 50 << qint64(0) << qint64(1);
    QTest::newRow("just under a half rounds down") << 74 << 50 << qint64(1) << qint64(1);
}

void TestRecordFile::countsWholeRecords() {
    QFETCH(int, length);
    QFETCH(int, recordSize);
    QFETCH(qint64, whole);
    QFETCH(qint64, rounded);
    TempWorkDir dir;
    dir.write("f.lf", QByteArray(length, 'a'));
    RecordFile file(dir.filePath("f.lf"), recordSize);
    QCOMPARE(file.count(), whole);
    QCOMPARE(file.countRounded(), rounded);
}

void TestRecordFile::readsAndWritesRecordsInPlace() {
    TempWorkDir dir;
    dir.write("f.lf", "aaaabbbbcccc");
    RecordFile file(dir.filePath("f.lf"), 4);
    QVERIFY(file.writeRecord(2, "BBBB"));
    QCOMPARE(dir.read("f.lf"), QByteArray("aaaaBBBBcccc"));
    QByteArray record;
    QVERIFY(file.readRecord(3, record));
    QCOMPARE(record, QByteArray("cccc"));
    QList<QByteArray> records;
    QVERIFY(file.readRecords(2, records));
    QCOMPARE(records, (QList<QByteArray>{"aaaa", "BBBB"}));
}

void TestRecordFile::writingBeyondTheEndExtendsTheFile() {
    TempWorkDir dir;
    RecordFile file(dir.filePath("pageno.lf"), 4);
    QVERIFY(file.writeRecord(1, "aaaa"));
    QVERIFY(file.writeRecord(2, "bbbb"));
    QCOMPARE(dir.read("pageno.lf"), QByteArray("aaaabbbb"));
    QCOMPARE(dir.mode("pageno.lf"), 0600);
}

void TestRecordFile::readsAPartialLastRecord() {
    TempWorkDir dir;
    dir.write("f.lf", "aaaabb");
    RecordFile file(dir.filePath("f.lf"), 4);
    QByteArray record;
    QVERIFY(file.readRecord(2, record));
    QCOMPARE(record, QByteArray("bb"));
    QVERIFY(file.readRecord(5, record));
    QVERIFY(record.isEmpty());
}

void TestRecordFile::replaceWholeLeavesExactlyTheRecords() {
    TempWorkDir dir;
    dir.write("f.lf", QByteArray(20, 'x'));
    RecordFile file(dir.filePath("f.lf"), 4);
    QVERIFY(file.replaceWhole({"aaaa", "bbbb"}));
    QCOMPARE(dir.read("f.lf"), QByteArray("aaaabbbb"));
    QVERIFY(file.replaceWhole({}));
    QVERIFY(dir.exists("f.lf"));
    QCOMPARE(dir.read("f.lf").size(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"f.lf"});
}

void TestRecordFile::replaceWholeMakesTheFileOwnerOnly() {
    TempWorkDir dir;
    RecordFile fresh(dir.filePath("new.lf"), 4);
    QVERIFY(fresh.replaceWhole({"aaaa"}));
    QCOMPARE(dir.mode("new.lf"), 0600);

    dir.write("old.lf", "xxxx");
    ::chmod(QFile::encodeName(dir.filePath("old.lf")).constData(), 0644);
    RecordFile old(dir.filePath("old.lf"), 4);
    QVERIFY(old.replaceWhole({"bbbb"}));
    QCOMPARE(dir.mode("old.lf"), 0600);
}

void TestRecordFile::removeIgnoresAMissingFile() {
    TempWorkDir dir;
    RecordFile file(dir.filePath("urls 3.lf"), 890);
    QVERIFY(file.remove());
    dir.write("urls 3.lf", "x");
    QVERIFY(file.remove());
    QVERIFY(!dir.exists("urls 3.lf"));
}

void TestRecordFile::copyOverReplacesTheTarget() {
    TempWorkDir dir;
    dir.write("urls 3.lf", "three");
    dir.write("urls 2.lf", "two two two");
    QVERIFY(RecordFile(dir.filePath("urls 3.lf"), 890).copyOver(dir.filePath("urls 2.lf")));
    QCOMPARE(dir.read("urls 2.lf"), QByteArray("three"));
    QCOMPARE(dir.read("urls 3.lf"), QByteArray("three"));
    QCOMPARE(dir.mode("urls 2.lf"), 0600);

    QVERIFY(RecordFile(dir.filePath("urls 9.lf"), 890).copyOver(dir.filePath("urls 2.lf")));
    QCOMPARE(dir.read("urls 2.lf").size(), 0);
}

void TestRecordFile::aFolderInThePlaceOfTheFileFails_data() {
    QTest::addColumn<QString>("operation");
    QTest::newRow("open") << "open";
    QTest::newRow("read") << "read";
    QTest::newRow("write record") << "write";
    QTest::newRow("replace whole") << "replace";
    QTest::newRow("remove") << "remove";
    QTest::newRow("copy over") << "copy";
}

void TestRecordFile::aFolderInThePlaceOfTheFileFails() {
    QFETCH(QString, operation);
    TempWorkDir dir;
    QVERIFY(QDir(dir.path()).mkpath("pageno.lf/inside"));
    RecordFile file(dir.filePath("pageno.lf"), 50);
    QByteArray record;
    QList<QByteArray> records;
    bool ok = true;
    if (operation == "open")
        ok = file.ensureExists();
    else if (operation == "read")
        ok = file.readRecords(1, records) && file.readRecord(1, record);
    else if (operation == "write")
        ok = file.writeRecord(1, QByteArray(50, 'a'));
    else if (operation == "replace")
        ok = file.replaceWhole({QByteArray(50, 'a')});
    else if (operation == "remove")
        ok = file.remove();
    else if (operation == "copy")
        ok = RecordFile(dir.filePath("other.lf"), 50).copyOver(file.path());
    QVERIFY(!ok);
    QVERIFY(!file.error().reason.isEmpty() || operation == "copy");
    QVERIFY(QFileInfo(dir.filePath("pageno.lf")).isDir());
}

void TestRecordFile::backUpUnloadedRecordsOnce() {
    TempWorkDir dir;
    AppState state;
    const QString path = dir.filePath("urls 1.lf");
    dir.write("urls 1.lf", "everything");
    FileError error;
    QVERIFY(BackUpUnloadedRecords(state, path, error));
    QVERIFY(!dir.exists("urls 1.lf.bak"));

    state.FilesWithUnloadedRecords.insert(path);
    QVERIFY(BackUpUnloadedRecords(state, path, error));
    QCOMPARE(dir.read("urls 1.lf.bak"), QByteArray("everything"));
    QCOMPARE(dir.mode("urls 1.lf.bak"), 0600);

    dir.write("urls 1.lf", "less");
    QVERIFY(BackUpUnloadedRecords(state, path, error));
    QCOMPARE(dir.read("urls 1.lf.bak"), QByteArray("everything"));
}

// A child process replaces the file again and again with one of two contents until it is
// killed; whatever moment the kill hits, the file holds one of the two whole.
void TestRecordFile::aKilledSaveLeavesOneWholeFile() {
    TempWorkDir dir;
    const QString path = dir.filePath("urls 1.lf");
    const QList<QByteArray> first(300, QByteArray(890, 'a'));
    const QList<QByteArray> second(7, QByteArray(890, 'b'));
    RecordFile(path, 890).replaceWhole(first);
    for (int round = 0; round < 15; ++round) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            RecordFile file(path, 890);
            for (int i = 0;; ++i)
                file.replaceWhole(i % 2 ? first : second);
        }
        ::usleep(1000 + QRandomGenerator::global()->bounded(20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const QByteArray bytes = dir.read("urls 1.lf");
        QVERIFY2(bytes == first.join() || bytes == second.join(),
                 qPrintable(QString("round %1: %2 bytes").arg(round).arg(bytes.size())));
    }
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "test_recordfile.moc"
