#include "data/appstate.h"
#include "data/recordfile.h"
#include "faultinjection.h"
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
    void anIrregularFileIsRefusedUnopened_data();
    void anIrregularFileIsRefusedUnopened();
    void aLinkToARegularFileIsFollowed();
    void backUpUnloadedRecordsOnce();
    void theBackupReplacesALinkOfItsName();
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

void TestRecordFile::anIrregularFileIsRefusedUnopened_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("operation");
    const QStringList operations = {"open",          "read records", "read record", "write record",
                                    "replace whole", "remove",       "copy from",   "copy over"};
    for (Fault fault :
         {Fault::Folder, Fault::Fifo, Fault::DeviceLink, Fault::NullLink, Fault::Socket}) {
        for (const QString &operation : operations)
            QTest::addRow("%s, %s", faultName(fault), qPrintable(operation)) << fault << operation;
    }
}

// A FIFO that was opened would block here (the alarm then ends the run); /dev/zero would fill
// the memory.
void TestRecordFile::anIrregularFileIsRefusedUnopened() {
    QFETCH(Fault, fault);
    QFETCH(QString, operation);
    ::alarm(20);
    TempWorkDir dir;
    dir.write("other.lf", QByteArray(50, 'o'));
    const QString path = dir.filePath("pageno.lf");
    QVERIFY(injectFault(path, fault));
    const QFileInfo before(path);
    RecordFile file(path, 50);
    RecordFile other(dir.filePath("other.lf"), 50);
    QByteArray record;
    QList<QByteArray> records;
    bool ok = true;
    if (operation == "open")
        ok = file.ensureExists();
    else if (operation == "read records")
        ok = file.readRecords(1, records);
    else if (operation == "read record")
        ok = file.readRecord(1, record);
    else if (operation == "write record")
        ok = file.writeRecord(1, QByteArray(50, 'a'));
    else if (operation == "replace whole")
        ok = file.replaceWhole({QByteArray(50, 'a')});
    else if (operation == "remove")
        ok = file.remove();
    else if (operation == "copy from")
        ok = file.copyOver(other.path());
    else if (operation == "copy over")
        ok = other.copyOver(path);
    QVERIFY(!ok);
    const FileError &error = operation == "copy over" ? other.error() : file.error();
    QCOMPARE(error.path, path);
    QCOMPARE(error.reason, QString("not a regular file"));
    QCOMPARE(file.count(), qint64(0));
    const QFileInfo after(path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.symLinkTarget(), before.symLinkTarget());
    QCOMPARE(after.isDir(), before.isDir());
    QVERIFY(after.exists() && !after.isFile());
    QCOMPARE(dir.read("other.lf"), QByteArray(50, 'o'));
    ::alarm(0);
}

// The link stays a link and the file it names holds the records, as an editor would leave it.
void TestRecordFile::aLinkToARegularFileIsFollowed() {
    TempWorkDir dir;
    QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
    dir.write("elsewhere/real.lf", "aaaabbbb");
    const QString link = dir.filePath("f.lf");
    QVERIFY(QFile::link(dir.filePath("elsewhere/real.lf"), link));
    RecordFile file(link, 4);
    QVERIFY(file.ensureExists());
    QCOMPARE(file.count(), qint64(2));
    QList<QByteArray> records;
    QVERIFY(file.readRecords(2, records));
    QCOMPARE(records, (QList<QByteArray>{"aaaa", "bbbb"}));

    QVERIFY(file.writeRecord(3, "cccc"));
    QCOMPARE(dir.read("elsewhere/real.lf"), QByteArray("aaaabbbbcccc"));
    QVERIFY(file.replaceWhole({"dddd"}));
    QCOMPARE(dir.read("elsewhere/real.lf"), QByteArray("dddd"));
    dir.write("source.lf", "eeee");
    QVERIFY(RecordFile(dir.filePath("source.lf"), 4).copyOver(link));
    QCOMPARE(dir.read("elsewhere/real.lf"), QByteArray("eeee"));

    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), dir.filePath("elsewhere/real.lf"));
    QCOMPARE(dir.mode("elsewhere/real.lf"), 0600);
    QCOMPARE(QDir(dir.filePath("elsewhere")).entryList(QDir::Files), QStringList{"real.lf"});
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

// A link planted under the backup's name must not make the copy overwrite the file it names.
void TestRecordFile::theBackupReplacesALinkOfItsName() {
    TempWorkDir dir;
    AppState state;
    const QString path = dir.filePath("urls 1.lf");
    dir.write("urls 1.lf", "everything");
    dir.write("precious", "keep me");
    QVERIFY(QFile::link(dir.filePath("precious"), dir.filePath("urls 1.lf.bak")));
    state.FilesWithUnloadedRecords.insert(path);
    FileError error;
    QVERIFY(BackUpUnloadedRecords(state, path, error));
    QCOMPARE(dir.read("precious"), QByteArray("keep me"));
    const QFileInfo backup(dir.filePath("urls 1.lf.bak"));
    QVERIFY(backup.isFile() && !backup.isSymLink());
    QCOMPARE(dir.read("urls 1.lf.bak"), QByteArray("everything"));
    QCOMPARE(dir.mode("urls 1.lf.bak"), 0600);
}

// A child process replaces the file again and again with one of two contents until it is
// killed; whatever moment the kill hits, the file holds one of the two whole.
void TestRecordFile::aKilledSaveLeavesOneWholeFile() {
    TempWorkDir dir;
    const QString path = dir.filePath("urls 1.lf");
    const QList<QByteArray> first(300, QByteArray(890, 'a'));
    const QList<QByteArray> second(7, QByteArray(890, 'b'));
    QVERIFY(RecordFile(path, 890).replaceWhole(first));
    for (int round = 0; round < 15; ++round) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            RecordFile file(path, 890);
            // Killed at a random moment: no save's outcome is ever looked at.
            for (int i = 0;; ++i)
                (void)file.replaceWhole(i % 2 ? first : second);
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
