// SPDX-License-Identifier: MIT
#include "data/ownfiles.h"
#include "data/records.h"
#include "data/recoveryfile.h"
#include "tempworkdir.h"

#include <QDateTime>
#include <QFile>
#include <QTest>

namespace {

// Checks RecoveryFile in a temporary directory: where the copy lies, how its standing follows from
// modification times, and how records are written, read back and removed. One and Two are valid
// page name records with different contents, so comparing bytes shows which file they came from.
// Each test builds its own TempWorkDir and shares nothing else that changes, so the tests can run
// in any order.
const QByteArray One = PageNameRecord{"one"}.toBytes();
const QByteArray Two = PageNameRecord{"two"}.toBytes();

// The file has to exist with its contents first: ReadWrite does not truncate it, but a later write
// would move the time again. A failing QVERIFY returns from this helper only, so the calling test
// goes on, already marked as failed.
void setModified(const TempWorkDir &dir, const QString &name, const QDateTime &when) {
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

class TestRecoveryFile : public QObject {
    Q_OBJECT

private slots:
    void liesBesideItsDataFileUnderItsOwnName();
    void standsByTheTimeOfTheLastSave_data();
    void standsByTheTimeOfTheLastSave();
    void readsBackWhatWasWritten();
    void aMissingCopyIsNotCreatedByReading();
};

// The name carries this machine's, so that the copies of machines sharing a synced folder
// never meet; a copy of an earlier version, without it, is read until it goes.
void TestRecoveryFile::liesBesideItsDataFileUnderItsOwnName() {
    TempWorkDir dir;
    const QString name = OwnFiles::recoveryName("urls 3.lf");
    // On a host called "h" this is ".linkfold-recovery-h-urls 3.lf".
    QCOMPARE(name, ".linkfold-recovery-" + OwnFiles::hostName() + "-urls 3.lf");
    QCOMPARE(RecoveryFile(dir.filePath("urls 3.lf"), UrlRecord::Size).path(), dir.filePath(name));
    QCOMPARE(RecoveryFile(dir.filePath("urls 3.lf"), UrlRecord::Size).dataFilePath(),
             dir.filePath("urls 3.lf"));

    // Neither file carries this machine's name. The contents tell them apart: reading One proves
    // that the copy without a host was taken and the one from "elsewhere" passed over.
    dir.write(".linkfold-recovery-urls 3.lf", One);
    dir.write(OwnFiles::recoveryName("urls 3.lf", "elsewhere"), Two);
    RecoveryFile legacy(dir.filePath("urls 3.lf"), PageNameRecord::Size);
    QCOMPARE(legacy.path(), dir.filePath(".linkfold-recovery-urls 3.lf"));
    QList<QByteArray> records;
    QVERIFY(legacy.read(1, records));
    QCOMPARE(records, QList<QByteArray>{One});
    // The copy without a host is still there, yet a new RecoveryFile prefers the one under this
    // machine's name.
    dir.write(name, Two);
    QCOMPARE(RecoveryFile(dir.filePath("urls 3.lf"), UrlRecord::Size).path(), dir.filePath(name));
}

void TestRecoveryFile::standsByTheTimeOfTheLastSave_data() {
    QTest::addColumn<bool>("copyThere");
    QTest::addColumn<bool>("dataThere");
    QTest::addColumn<int>("copyLaterBySeconds");
    QTest::addColumn<RecoveryFile::Standing>("standing");
    QTest::newRow("no copy") << false << true << 0 << RecoveryFile::Standing::Missing;
    QTest::newRow("written after the save") << true << true << 5 << RecoveryFile::Standing::Fresh;
    QTest::newRow("of a page never saved") << true << false << 0 << RecoveryFile::Standing::Fresh;
    QTest::newRow("saved after it") << true << true << -5 << RecoveryFile::Standing::Stale;
    // A tie counts as stale: with a data file present, the copy has to be strictly later to be
    // fresh.
    QTest::newRow("at the same time") << true << true << 0 << RecoveryFile::Standing::Stale;
}

void TestRecoveryFile::standsByTheTimeOfTheLastSave() {
    QFETCH(bool, copyThere);
    QFETCH(bool, dataThere);
    QFETCH(int, copyLaterBySeconds);
    QFETCH(RecoveryFile::Standing, standing);
    TempWorkDir dir;
    // A minute back, so that the copy set 5 seconds later still lies in the past, at 55 seconds
    // before now.
    const QDateTime saved = QDateTime::currentDateTime().addSecs(-60);
    if (dataThere) {
        dir.write("pageno.lf", One);
        setModified(dir, "pageno.lf", saved);
    }
    if (copyThere) {
        dir.write(OwnFiles::recoveryName("pageno.lf"), Two);
        setModified(dir, OwnFiles::recoveryName("pageno.lf"), saved.addSecs(copyLaterBySeconds));
    }
    QCOMPARE(RecoveryFile(dir.filePath("pageno.lf"), PageNameRecord::Size).standing(), standing);
}

void TestRecoveryFile::readsBackWhatWasWritten() {
    TempWorkDir dir;
    dir.write("pageno.lf", One);
    RecoveryFile copy(dir.filePath("pageno.lf"), PageNameRecord::Size);
    QVERIFY(copy.write({Two, One, Two}));
    QCOMPARE(dir.read(OwnFiles::recoveryName("pageno.lf")), Two + One + Two);
    QCOMPARE(dir.read("pageno.lf"), One);
    // Readable and writable by the owner alone.
    QCOMPARE(dir.mode(OwnFiles::recoveryName("pageno.lf")), 0600);
    QList<QByteArray> records;
    // The first argument limits the records read: the file holds three, and the first two come
    // back in file order.
    QVERIFY(copy.read(2, records));
    QCOMPARE(records, QList<QByteArray>({Two, One}));
    QVERIFY(copy.remove());
    QVERIFY(!dir.exists(OwnFiles::recoveryName("pageno.lf")));
    QCOMPARE(copy.standing(), RecoveryFile::Standing::Missing);
}

void TestRecoveryFile::aMissingCopyIsNotCreatedByReading() {
    TempWorkDir dir;
    RecoveryFile copy(dir.filePath("passwords.lf"), PasswordRecord::Size);
    QList<QByteArray> records;
    QVERIFY(!copy.read(10, records));
    QCOMPARE(copy.error().path, copy.path());
    QVERIFY(!dir.exists(OwnFiles::recoveryName("passwords.lf")));
}

QTEST_MAIN(TestRecoveryFile)
#include "test_recoveryfile.moc"
