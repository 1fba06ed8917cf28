// SPDX-License-Identifier: MIT
#include "data/appstate.h"
#include "data/ownfiles.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "faultinjection.h"
#include "smalldisk.h"
#include "tempworkdir.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Hidden entries are listed because a save's temporary file has a name starting with a dot, and
// system entries so that sockets, FIFOs and broken links show up too. Comparing two of these lists
// before and after a write thus reveals leftovers of most kinds.
QStringList entriesOf(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The size check catches a short write. The flush pushes QFile's buffer out while its result can
// still be returned; without it a full disk would be noticed in the destructor, where the error is
// lost.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// A file that cannot be opened reads as empty, so a caller that must tell a missing file from an
// empty one needs another check.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Describes a mismatch by size, since the contents can be megabytes long. Equal sizes with
// "different" point to wrong bytes, unequal sizes to a cut or overlong file.
QString sizes(const QByteArray &found, const QByteArray &expected) {
    return QString("%1 bytes, %2 expected, %3")
        .arg(found.size())
        .arg(expected.size())
        .arg(found == expected ? "equal" : "different");
}

// From `atLeast` records on, the first count after which one more record needs a page of the
// disk that the file does not have yet, so that writing it on a full disk fails.
qint64 countBeforeAPageEnd(qint64 atLeast, int recordSize) {
    // Example with pages of 4096 bytes and records of 50: from 1 the loop stops at 81, because
    // 4050 bytes are used and 50 more would pass 4096. From 100 it stops at 163, where 8150 bytes
    // leave 42 free in the second page.
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    qint64 n = atLeast;
    while ((n * recordSize) % page != 0 && (n * recordSize) % page + recordSize <= page)
        ++n;
    // A count whose bytes end exactly on a page boundary also qualifies, 0 included, since the
    // next record then starts a page of its own.
    return n;
}

// One write of a data file as Linkfold makes it: "replace" a file whole with its records,
// "append" a record in place, "back up" the file to its .bak copy, "export" a file of bytes.
struct Write {
    // One of the four names in quotes above. run() does nothing for another name and returns
    // false.
    QString how;
    // The data file itself. For "back up" this is the source that gets copied, not the file that
    // changes.
    QString path;
    int recordSize;
    // Number of records in the old target. The new content has one more where run() makes it, so
    // that old and new differ in length as well as in bytes.
    qint64 count;

    // The file the write replaces or changes.
    QString target() const { return how == "back up" ? path + ".bak" : path; }
    // The letter differs from the 'o' and 'b' that the full-disk test fills its files with, so a
    // mixture of old and new bytes cannot pass for either.
    QByteArray newRecord() const { return QByteArray(recordSize, 'n'); }
    // Can be called again after a failure: each call makes its own RecordFile and AppState, so
    // nothing remembered from the first attempt affects the second.
    bool run(FileError &error) const {
        RecordFile file(path, recordSize);
        bool done = false;
        if (how == "replace") {
            done = file.replaceWhole(QList<QByteArray>(count + 1, newRecord()));
        } else if (how == "append") {
            // Records are numbered from 1, so count + 1 is the place right behind the last old
            // record.
            done = file.writeRecord(count + 1, newRecord());
        } else if (how == "back up") {
            // A backup is made just for files listed in the state, so the path is entered first. A
            // new state has no memory of an earlier backup, which lets the copy replace a .bak
            // that is already there.
            AppState state;
            state.FilesWithUnloadedRecords.insert(path);
            // The two calls that fill the caller's error themselves return at once. Falling
            // through would overwrite it with the error of the unused RecordFile.
            return BackUpUnloadedRecords(state, path, error);
        } else if (how == "export") {
            return RecordFile::replaceFile(path, newRecord().repeated(count + 1), error);
        }
        // Copied out because the RecordFile that holds the error ends with this method.
        error = file.error();
        return done;
    }
    // What the target holds after the write, given what it held before.
    QByteArray after(const QByteArray &before) const {
        // An append is the one write whose result depends on the old bytes. For 81 records of 50
        // bytes it gives 4050 old bytes and 50 new ones.
        if (how == "append")
            return before + newRecord();
        // The backup's expected content is read from the source at the time of this call, so the
        // source must already be written and still be unchanged.
        return how == "back up" ? readFile(path) : newRecord().repeated(count + 1);
    }
};

// Environment of the traced step: the folder it writes in.
const char *const TraceFolderVariable = "LINKFOLD_TRACE_FOLDER";

// Makes the calls that the traced step is judged by. The order matters: the page must exist before
// it is copied, and it is moved last because it leaves its old name. A failed QVERIFY returns from
// this function and fails the step, which then exits with a nonzero code.
void writeEveryWay(const QString &folder) {
    const QDir dir(folder);
    RecordFile page(dir.filePath("urls 1.lf"), 890);
    QVERIFY(page.replaceWhole({QByteArray(890, 'a')}));
    RecordFile names(dir.filePath("pageno.lf"), 50);
    // The file does not exist yet, so this first record also creates it. Records written in place
    // add no rename to the trace.
    QVERIFY(names.writeRecord(1, QByteArray(50, 'n')));
    QVERIFY(names.writeRecord(2, QByteArray(50, 'm')));
    QVERIFY(page.copyToOwnFile(dir.filePath("urls 1.lf.bak")));
    FileError error;
    QVERIFY(RecordFile::replaceFile(dir.filePath("bookmarks.html"), "<html>", error));
    RecordFile book(dir.filePath("passwords.lf"), 125);
    QVERIFY(book.replaceWhole({QByteArray(125, 'p')}));
    // Renames an existing data file rather than a newly written temporary one, which is why
    // unsyncedRenames() asks for no earlier sync of its source.
    QVERIFY(page.moveOver(dir.filePath("urls 2.lf")));
}

// One line of strace -y: the call, the path behind its first descriptor or its two quoted paths.
struct TracedCall {
    // The name as strace prints it, such as "renameat2", so renames are recognised by their
    // prefix.
    QString name;
    // For a rename the old path, otherwise the path strace -y shows behind the descriptor; empty
    // if the arguments do not start with a descriptor.
    QString path;
    // The new path of a rename, empty for other calls.
    QString target;
};

// Turns the trace into a list in the order of the calls, which is what unsyncedRenames() relies
// on. Lines that do not fit the pattern are skipped without an error.
QList<TracedCall> tracedCalls(const QString &trace) {
    // The optional leading number is the process id that strace -f can put before the call. The
    // end of the pattern demands a result of 0, so a rename or sync that failed does not count as
    // done.
    static const QRegularExpression line(R"(^(?:\d+\s+)?(\w+)\((.*)\)\s+= 0$)");
    // Takes the path from the form 5</tmp/data/urls 1.lf>; blanks in the name are no problem
    // because the match runs to the closing bracket.
    static const QRegularExpression descriptor(R"(^\d+<([^>]*)>)");
    // A backslash and the character after it are taken as a pair, so an escaped quote inside a
    // path does not end it. The escapes stay in the captured text as they are.
    static const QRegularExpression quoted(R"re("((?:[^"\\]|\\.)*)")re");
    QList<TracedCall> calls;
    for (const QString &text : trace.split('\n')) {
        const QRegularExpressionMatch call = line.match(text);
        if (!call.hasMatch())
            continue;
        TracedCall traced{call.captured(1), {}, {}};
        const QString arguments = call.captured(2);
        // The rename variants have their arguments in different places, with folder descriptors
        // between them in some. Collecting the quoted strings gives old and new path for each
        // variant.
        if (traced.name.startsWith("rename")) {
            QStringList paths;
            for (const QRegularExpressionMatch &path : quoted.globalMatch(arguments))
                paths.append(path.captured(1));
            if (paths.size() != 2)
                continue;
            traced.path = paths.at(0);
            traced.target = paths.at(1);
        } else {
            traced.path = descriptor.match(arguments).captured(1);
        }
        calls.append(traced);
    }
    return calls;
}

// Both calls count for the contents of a file. A folder is held to the stricter fsync by the
// caller.
bool isSync(const TracedCall &call) {
    return call.name == "fsync" || call.name == "fdatasync";
}

// What is wrong with the order of the calls: a rename of a save's new file not after a sync of
// that file, a rename not followed by a sync of the folder before anything else is synced, a
// write in place not synced before the next rename.
QString unsyncedRenames(const QList<TracedCall> &calls, const QString &folder, int &renames) {
    // Set before the loop so that an empty trace gives 0. Such a trace has no fault to report
    // either, so the caller must check this count as well as the returned text.
    renames = 0;
    // Stops at the first fault and returns its description; an empty string means none was found.
    // A good replace reads: fsync of the temporary file at 0, rename at 1, fsync of the folder at
    // 2.
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const TracedCall &call = calls.at(i);
        // The slash keeps out a sibling folder whose name merely begins the same way, such as
        // "data2" beside "data".
        if (call.name.startsWith("rename") && call.target.startsWith(folder + '/')) {
            ++renames;
            if (QFileInfo(call.path).fileName().startsWith(".linkfold-save-")) {
                // Walks back to the nearest earlier call on the same path. That call must be a
                // sync; ending at -1 means the file was not seen before its rename. Without the
                // sync, a power loss could leave the new name on a file whose bytes never reached
                // the disk.
                qsizetype last = i - 1;
                while (last >= 0 && calls.at(last).path != call.path)
                    --last;
                if (last < 0 || !isSync(calls.at(last)))
                    return QString("\"%1\" was renamed unsynced").arg(call.path);
            }
            // Walks forward to the next sync of whatever path, which must be the folder. A rename
            // changes the folder's entry, so syncing the file alone does not make the new name
            // last.
            qsizetype next = i + 1;
            while (next < calls.size() && !isSync(calls.at(next)))
                ++next;
            if (next == calls.size() || calls.at(next).name != "fsync" ||
                calls.at(next).path != folder)
                return QString("the rename to \"%1\" is not followed by a sync of the folder")
                    .arg(call.target);
        } else if (call.name == "pwrite64" && call.path.startsWith(folder + '/')) {
            qsizetype next = i + 1;
            while (next < calls.size() && calls.at(next).path != call.path &&
                   !calls.at(next).name.startsWith("rename"))
                ++next;
            if (next == calls.size() || !isSync(calls.at(next)))
                return QString("a write to \"%1\" is not synced").arg(call.path);
        }
    }
    return {};
}

} // namespace

// Tests RecordFile and the backup built on it against real files. Each test works in a TempWorkDir
// of its own, and the functions ending in _data supply rows to the test of the same name. The
// first tests fix numbering, rounding and modes; the later ones bring in irregular files, links,
// kills, full disks and a system call trace.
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
    void aFullDiskLeavesTheOldFile_data();
    void aFullDiskLeavesTheOldFile();
    void savesOnANearlyFullDiskLoseNothing();
    void everyRenameIsSyncedOnBothSides();
};

void TestRecordFile::openCreatesAnOwnerOnlyFileWhateverTheUmask() {
    TempWorkDir dir;
    // With a umask of 0 nothing is masked off, so the mode found below is the one the code asked
    // for. The umask belongs to the whole process, so it is put back before the first check, which
    // would leave the function if it failed.
    const mode_t previous = ::umask(0);
    RecordFile file(dir.filePath("urls 1.lf"), 890);
    const bool created = file.ensureExists();
    ::umask(previous);
    QVERIFY(created);
    QCOMPARE(dir.read("urls 1.lf").size(), 0);
    QCOMPARE(dir.mode("urls 1.lf"), 0600);
}

// Making sure that a file exists must not truncate one that is already there.
void TestRecordFile::openKeepsAnExistingFile() {
    TempWorkDir dir;
    dir.write("pageno.lf", QByteArray(50, 'x'));
    QVERIFY(RecordFile(dir.filePath("pageno.lf"), 50).ensureExists());
    QCOMPARE(dir.read("pageno.lf"), QByteArray(50, 'x'));
}

// "whole" drops a trailing piece, while "rounded" goes to the nearest count and sends an exact
// half to the even one. With 50-byte records, 75 bytes are 1.5 records and give 2, 125 bytes are
// 2.5 and also give 2, and 25 bytes give 0.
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
    // Record 2 of size 4 covers bytes 4 to 7; counting from 0 would have hit "cccc".
    QVERIFY(file.writeRecord(2, "BBBB"));
    QCOMPARE(dir.read("f.lf"), QByteArray("aaaaBBBBcccc"));
    QByteArray record;
    QVERIFY(file.readRecord(3, record));
    QCOMPARE(record, QByteArray("cccc"));
    QList<QByteArray> records;
    // The number is how many records to read from the start, not the number of one record.
    QVERIFY(file.readRecords(2, records));
    QCOMPARE(records, (QList<QByteArray>{"aaaa", "BBBB"}));
}

void TestRecordFile::writingBeyondTheEndExtendsTheFile() {
    TempWorkDir dir;
    RecordFile file(dir.filePath("pageno.lf"), 4);
    // The file is missing here, so the write must create it, and with the owner-only mode checked
    // below.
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
    // Record 2 starts at byte 4 of 6, so two bytes remain. A short record is a success and comes
    // back unpadded.
    QVERIFY(file.readRecord(2, record));
    QCOMPARE(record, QByteArray("bb"));
    // Record 5 would start at byte 16, past the end. That is no error either, but the "bb" left
    // from the previous read has to be cleared.
    QVERIFY(file.readRecord(5, record));
    QVERIFY(record.isEmpty());
}

void TestRecordFile::replaceWholeLeavesExactlyTheRecords() {
    TempWorkDir dir;
    // Longer than the 8 bytes that replace it, so a write that did not shorten the file would
    // leave a tail of 'x'.
    dir.write("f.lf", QByteArray(20, 'x'));
    RecordFile file(dir.filePath("f.lf"), 4);
    QVERIFY(file.replaceWhole({"aaaa", "bbbb"}));
    QCOMPARE(dir.read("f.lf"), QByteArray("aaaabbbb"));
    // No records means an empty file, not a removed one.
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

    // An existing file that others may read must not pass its mode on to the replacement. The
    // chmod sets 0644 explicitly, whatever mode the helper gave the file.
    dir.write("old.lf", "xxxx");
    ::chmod(QFile::encodeName(dir.filePath("old.lf")).constData(), 0644);
    RecordFile old(dir.filePath("old.lf"), 4);
    QVERIFY(old.replaceWhole({"bbbb"}));
    QCOMPARE(dir.mode("old.lf"), 0600);
}

void TestRecordFile::removeIgnoresAMissingFile() {
    TempWorkDir dir;
    RecordFile file(dir.filePath("urls 3.lf"), 890);
    // The file to remove is already gone, which counts as success.
    QVERIFY(file.remove());
    dir.write("urls 3.lf", "x");
    QVERIFY(file.remove());
    QVERIFY(!dir.exists("urls 3.lf"));
}

void TestRecordFile::copyOverReplacesTheTarget() {
    TempWorkDir dir;
    dir.write("urls 3.lf", "three");
    dir.write("urls 2.lf", "two two two");
    // The copy takes the bytes as they are: "three" is far shorter than a record of 890 and still
    // arrives whole. The longer old target shows that no tail survives.
    QVERIFY(RecordFile(dir.filePath("urls 3.lf"), 890).copyOver(dir.filePath("urls 2.lf")));
    QCOMPARE(dir.read("urls 2.lf"), QByteArray("three"));
    QCOMPARE(dir.read("urls 3.lf"), QByteArray("three"));
    QCOMPARE(dir.mode("urls 2.lf"), 0600);

    // A missing source counts as an empty one: the call succeeds and empties the target.
    QVERIFY(RecordFile(dir.filePath("urls 9.lf"), 890).copyOver(dir.filePath("urls 2.lf")));
    QCOMPARE(dir.read("urls 2.lf").size(), 0);
}

void TestRecordFile::anIrregularFileIsRefusedUnopened_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("operation");
    const QStringList operations = {"open",          "read records", "read record", "write record",
                                    "replace whole", "remove",       "copy from",   "copy over"};
    // Five kinds of file and eight operations give 40 rows. Each pair has its own row, so that a
    // failure names both and each operation meets a newly made file.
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
    // Starts as true so that an operation name missing from the chain below fails the test instead
    // of passing as a refusal.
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
    // The error is kept by the object the method was called on, which for "copy over" is the
    // source. Its path must still name the irregular file, as that is the one that stopped the
    // copy.
    const FileError &error = operation == "copy over" ? other.error() : file.error();
    QCOMPARE(error.path, path);
    QCOMPARE(error.reason, QString("not a regular file"));
    // A count has no way to report failure, so the refused file counts as having no records.
    QCOMPARE(file.count(), qint64(0));
    const QFileInfo after(path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.symLinkTarget(), before.symLinkTarget());
    QCOMPARE(after.isDir(), before.isDir());
    QVERIFY(after.exists() && !after.isFile());
    // The regular file is the target of "copy from" and the source of "copy over"; a refusal must
    // leave it whole in both roles.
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

    // An append, a replace and a copy are each sent through the link and then read at the real
    // file, so each has to reach the file behind the link.
    QVERIFY(file.writeRecord(3, "cccc"));
    QCOMPARE(dir.read("elsewhere/real.lf"), QByteArray("aaaabbbbcccc"));
    QVERIFY(file.replaceWhole({"dddd"}));
    QCOMPARE(dir.read("elsewhere/real.lf"), QByteArray("dddd"));
    dir.write("source.lf", "eeee");
    QVERIFY(RecordFile(dir.filePath("source.lf"), 4).copyOver(link));
    QCOMPARE(dir.read("elsewhere/real.lf"), QByteArray("eeee"));

    // A rename onto the link's own name would have put a regular file in its place. The new file
    // must therefore be renamed onto the path the link leads to.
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
    // The path is not in the state, so there is nothing to protect: the call succeeds without
    // making a copy.
    QVERIFY(BackUpUnloadedRecords(state, path, error));
    QVERIFY(!dir.exists("urls 1.lf.bak"));

    state.FilesWithUnloadedRecords.insert(path);
    QVERIFY(BackUpUnloadedRecords(state, path, error));
    QCOMPARE(dir.read("urls 1.lf.bak"), QByteArray("everything"));
    QCOMPARE(dir.mode("urls 1.lf.bak"), 0600);

    // The second call with the same state must not copy again, or the shortened file would replace
    // the only full copy. It is the state that remembers this, not the existing .bak, which a new
    // state would replace.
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
    // Data files are written through links, but the backup is not: the link itself is replaced by
    // a regular file, and "precious" keeps its bytes.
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
    // The two contents differ in letter and in length, 267000 bytes against 6230, so both a cut
    // file and a mixture of the two are recognised.
    const QList<QByteArray> first(300, QByteArray(890, 'a'));
    const QList<QByteArray> second(7, QByteArray(890, 'b'));
    // Written before the first fork, so that a child killed before its first save also leaves a
    // whole file to find.
    QVERIFY(RecordFile(path, 890).replaceWhole(first));
    for (int round = 0; round < 15; ++round) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The child must not return from here, or it would run the remaining tests as a second
        // copy of the program. The endless loop holds it until the kill.
        if (child == 0) {
            RecordFile file(path, 890);
            // Killed at a random moment: no save's outcome is ever looked at.
            for (int i = 0;; ++i)
                (void)file.replaceWhole(i % 2 ? first : second);
        }
        ::usleep(1000 + QRandomGenerator::global()->bounded(20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Read after waitpid has collected the child, so no save can still be running.
        const QByteArray bytes = dir.read("urls 1.lf");
        QVERIFY2(bytes == first.join() || bytes == second.join(),
                 qPrintable(QString("round %1: %2 bytes").arg(round).arg(bytes.size())));
    }
}

void TestRecordFile::aFullDiskLeavesTheOldFile_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<qint64>("count");
    const struct {
        const char *writer;
        const char *how;
        QString file;
        int recordSize;
    } writers[] = {
        {"a page", "replace", "urls 1.lf", UrlRecord::Size},
        {"the page names, whole", "replace", "pageno.lf", PageNameRecord::Size},
        {"the Delete Page journal", "replace", OwnFiles::journalName("pageno.lf"),
         PageNameRecord::Size},
        {"the password book", "replace", "passwords.lf", PasswordRecord::Size},
        {"the address book", "replace", "email.lf", AddressRecord::Size},
        {"a page name added", "append", "pageno.lf", PageNameRecord::Size},
        {"a .bak copy", "back up", "passwords.lf", PasswordRecord::Size},
        {"an exported bookmark file", "export", "bookmarks.html", 100},
    };
    // Each writer gets rows for several sizes, as a small file and one of many pages can fail at
    // different points of the write.
    for (const auto &writer : writers) {
        qint64 previous = 0;
        for (qint64 count : {1, 3, 100, 10000}) {
            // An append that fits in the last page already allocated would succeed on a full disk,
            // so its count is moved to where the next record needs a new page. The other writes
            // make a new file and need room at any count.
            const qint64 n = QString(writer.how) == "append"
                                 ? countBeforeAPageEnd(count, writer.recordSize)
                                 : count;
            // Stores n and compares it with the one before. With 50-byte records and 4096-byte
            // pages, 1 and 3 both become 81 and would give two rows of the same name.
            if (n != std::exchange(previous, n))
                QTest::addRow("%s, %lld records", writer.writer, n)
                    << writer.how << writer.file << writer.recordSize << n;
        }
    }
    // From an empty file, even the first record needs room.
    QTest::newRow("the browser file, new") << "append"
                                           << "browser.lf" << BrowserRecord::Size << qint64(0);
}

// The write is refused with the disk's reason, the old file keeps every byte, and nothing of the
// write is left behind; once there is room again, the same write goes through.
void TestRecordFile::aFullDiskLeavesTheOldFile() {
    QFETCH(QString, how);
    QFETCH(QString, file);
    QFETCH(int, recordSize);
    QFETCH(qint64, count);
    // Declared before the disk mounted inside it, so it is destroyed after the disk.
    TempWorkDir dir;
    const QByteArray old(count * recordSize, 'o');
    // Room for the old file, the file a backup copies and the new copy while it is written.
    SmallDisk disk(dir.filePath("disk"), 3 * old.size() + 64 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    const Write write{how, disk.filePath(file), recordSize, count};
    // The source has one record more than the old .bak and another letter, so a finished copy
    // cannot be mistaken for the old backup.
    if (how == "back up")
        QVERIFY(writeFile(write.path, QByteArray((count + 1) * recordSize, 'b')));
    QVERIFY(writeFile(write.target(), old));
    QVERIFY(disk.fill());
    // Listed after the filling, so that whatever fill() puts on the disk belongs to the expected
    // entries.
    const QStringList entries = entriesOf(disk.path());

    FileError error;
    QVERIFY2(!write.run(error), "a write on a full disk was reported done");
    // The error names the file the user knows, not the temporary one. For a backup that is the
    // .bak file and not its source.
    QCOMPARE(error.path, write.target());
    QCOMPARE(error.reason, qt_error_string(ENOSPC));
    const QByteArray kept = readFile(write.target());
    QVERIFY2(kept == old, qPrintable(sizes(kept, old)));
    QCOMPARE(entriesOf(disk.path()), entries);

    // The retry uses the same Write and the same old file, so it also shows that the failed
    // attempt left nothing in its way.
    QVERIFY(disk.unfill());
    QVERIFY2(write.run(error), qPrintable(error.reason));
    const QByteArray written = readFile(write.target());
    QVERIFY2(written == write.after(old), qPrintable(sizes(written, write.after(old))));
}

// Saves of every kind on a disk left with a random amount of room, from none to more than the
// save needs: each either writes the new file whole or keeps the old one, and leaves nothing
// behind. LINKFOLD_FULL_DISK_SAVES sets the number of saves.
void TestRecordFile::savesOnANearlyFullDiskLoseNothing() {
    // Unset gives 20 saves. A value that is not a number reads as 0, and then no save is made.
    const int trials = qEnvironmentVariableIsSet("LINKFOLD_FULL_DISK_SAVES")
                           ? qEnvironmentVariableIntValue("LINKFOLD_FULL_DISK_SAVES")
                           : 20;
    TempWorkDir dir;
    SmallDisk disk(dir.filePath("disk"), 1024 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    // Record size, count and room are all drawn from this one seed, which is logged so that the
    // choices of a failed run can be told.
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo("seed %u", seed);
    const QStringList ways{"replace", "append", "back up", "export"};
    const int recordSizes[] = {PageNameRecord::Size, PasswordRecord::Size, AddressRecord::Size,
                               UrlRecord::Size};
    int saved = 0;
    int refused = 0;
    int lost = 0;
    int stray = 0;
    for (int trial = 0; trial < trials; ++trial) {
        // The bound is the length of recordSizes and has to change with it.
        const int recordSize = recordSizes[random.bounded(4)];
        // The kinds of write take turns, so any four saves in a row cover them all. The count runs
        // from 0 to 199, which includes an empty old file.
        const Write write{ways.at(trial % ways.size()), disk.filePath("data.lf"), recordSize,
                          random.bounded(200)};
        const QByteArray old(write.count * recordSize, char('a' + trial % 26));
        if (write.how == "back up")
            QVERIFY(writeFile(write.path, QByteArray(write.count * recordSize, 'b')));
        QVERIFY(writeFile(write.target(), old));
        // Ranges from 0 to 16383 bytes more than the finished file, so that refused and successful
        // saves both occur. For a backup, after() reads the source, which is why the source is
        // written first.
        const qint64 room = random.bounded(qint64(write.after(old).size()) + 16384);
        QVERIFY(disk.fill(room));
        const QStringList entries = entriesOf(disk.path());

        FileError error;
        const bool done = write.run(error);
        const QByteArray found = readFile(write.target());
        // The write's own answer decides what must be found: the new content after a success, the
        // old after a refusal. A false report in either direction thus counts as lost.
        if (found != (done ? write.after(old) : old)) {
            // Counted rather than failed at once, so that the remaining saves still run and the
            // summary covers them all.
            ++lost;
            qWarning("save %d (%s, %lld bytes free): %s", trial, qPrintable(write.how), room,
                     qPrintable(sizes(found, done ? write.after(old) : old)));
        }
        if (entriesOf(disk.path()) != entries) {
            ++stray;
            qWarning("save %d: %s", trial, qPrintable(entriesOf(disk.path()).join(", ")));
        }
        ++(done ? saved : refused);
        // Empties the disk, with whatever filled it, so that the next save starts from full room
        // and meets no file of this one.
        for (const QString &name : entriesOf(disk.path()))
            QVERIFY(QFile::remove(disk.filePath(name)));
    }
    qInfo("full-disk saves: %d, saved: %d, refused for want of room: %d, lost: %d, stray "
          "temporary files: %d",
          trials, saved, refused, lost, stray);
    // How many saves succeeded or were refused depends on chance and is merely reported; these two
    // counts must be 0.
    QCOMPARE(lost, 0);
    QCOMPARE(stray, 0);
}

// Each replace syncs its new file before renaming it into place and the folder after; each write
// in place is synced. The writes run in a child process under strace.
void TestRecordFile::everyRenameIsSyncedOnBothSides() {
    // The test starts its own program again under strace, and this variable tells the two runs
    // apart. The inner run does the writes and returns before it could start another.
    const QString stepFolder = qEnvironmentVariable(TraceFolderVariable);
    if (!stepFolder.isEmpty()) {
        writeEveryWay(stepFolder);
        return;
    }
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty())
        QSKIP("strace is not installed (scripts/packages.sh lists it among the test packages)");
    TempWorkDir dir;
    QVERIFY(QDir(dir.path()).mkdir("data"));
    // strace -y shows resolved paths, and the trace is compared with the folder as text. A link in
    // the temporary path would otherwise make each folder sync look like one of another folder.
    const QString folder = QDir(dir.filePath("data")).canonicalPath();
    QProcess step;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(TraceFolderVariable, folder);
    // LeakSanitizer cannot run under a tracer and would fail the step at its exit.
    if (environment.contains("ASAN_OPTIONS"))
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    step.setProcessEnvironment(environment);
    // Follows child processes, adds paths to descriptors and leaves signals out. The trace goes to
    // a file outside the data folder, apart from the output of the test, and the last argument
    // limits the inner run to this one test.
    step.start(strace, {"-f", "-qq", "-y", "-e", "signal=none", "-e",
                        "trace=fsync,fdatasync,rename,renameat,renameat2,pwrite64", "-o",
                        dir.filePath("trace"), QCoreApplication::applicationFilePath(),
                        "everyRenameIsSyncedOnBothSides"});
    QVERIFY(step.waitForStarted());
    QVERIFY(step.waitForFinished(60000));
    const QString trace = QString::fromLocal8Bit(readFile(dir.filePath("trace")));
    // A failure with an empty trace means that strace could not trace at all, as in some
    // containers, and is a reason to skip. A failure with a traced call is one of the writes and
    // fails below.
    if (step.exitCode() != 0 && trace.isEmpty())
        QSKIP(qPrintable("strace cannot trace here: " + step.readAllStandardError()));
    QVERIFY2(step.exitCode() == 0, step.readAllStandardOutput().constData());

    // Compared at the end because a trace without renames would show no fault. The five are two
    // whole replaces, the .bak copy, the exported file and the move.
    int renames = 0;
    const QString wrong = unsyncedRenames(tracedCalls(trace), folder, renames);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong + "\n" + trace));
    // Four replaces and one move.
    QCOMPARE(renames, 5);
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "test_recordfile.moc"
