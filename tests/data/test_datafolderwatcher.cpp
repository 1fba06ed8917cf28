// SPDX-License-Identifier: MIT
#include "data/datafolderwatcher.h"
#include "tempworkdir.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

// A sync service replaces a data file by renaming another over it: the watch follows each
// replacement, and a file's stamp tells a replacement of the same size and time too.
class TestDataFolderWatcher : public QObject {
    Q_OBJECT

private slots:
    void followsEveryReplacement();
    void theStampTellsAReplacedFile();
};

namespace {

constexpr int TellTimeoutMs = 5000;

// As a sync service writes: a new file beside the old one, renamed over it.
void replace(const TempWorkDir &dir, const QString &name, const QByteArray &bytes) {
    dir.write(".syncthing." + name + ".tmp", bytes);
    QVERIFY(std::rename(QFile::encodeName(dir.filePath(".syncthing." + name + ".tmp")).constData(),
                        QFile::encodeName(dir.filePath(name)).constData()) == 0);
}

} // namespace

void TestDataFolderWatcher::followsEveryReplacement() {
    TempWorkDir dir;
    dir.write("urls 1.lf", "one");
    DataFolderWatcher watcher(dir.path(), {dir.filePath("urls 1.lf"), dir.filePath("email.lf")});
    watcher.note(dir.filePath("urls 1.lf"));
    QSignalSpy changed(&watcher, &DataFolderWatcher::changed);
    for (const QByteArray &bytes : {QByteArray("two"), QByteArray("three")}) {
        changed.clear();
        replace(dir, "urls 1.lf", bytes);
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, TellTimeoutMs);
        QVERIFY(watcher.changedSinceNoted(dir.filePath("urls 1.lf")));
        watcher.note(dir.filePath("urls 1.lf"));
        QVERIFY(!watcher.changedSinceNoted(dir.filePath("urls 1.lf")));
    }
    // A file that was missing is watched once it comes, and changes in place are told too.
    changed.clear();
    dir.write("email.lf", "new");
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, TellTimeoutMs);
    QTest::qWait(2 * DataFolderWatcher::SettleMs);
    changed.clear();
    QFile file(dir.filePath("email.lf"));
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write("more"), 4);
    file.close();
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, TellTimeoutMs);
}

void TestDataFolderWatcher::theStampTellsAReplacedFile() {
    TempWorkDir dir;
    dir.write("pageno.lf", "same");
    const QDateTime when = QFileInfo(dir.filePath("pageno.lf")).lastModified();
    DataFolderWatcher watcher(dir.path(), {dir.filePath("pageno.lf")});
    watcher.note(dir.filePath("pageno.lf"));
    replace(dir, "pageno.lf", "same");
    QFile file(dir.filePath("pageno.lf"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(watcher.changedSinceNoted(dir.filePath("pageno.lf")));
    QVERIFY(watcher.changedSinceNoted(dir.filePath("never noted.lf")));
    QVERIFY(QFile::remove(dir.filePath("pageno.lf")));
    watcher.note(dir.filePath("pageno.lf"));
    QVERIFY(!watcher.changedSinceNoted(dir.filePath("pageno.lf")));
}

QTEST_MAIN(TestDataFolderWatcher)
#include "test_datafolderwatcher.moc"
