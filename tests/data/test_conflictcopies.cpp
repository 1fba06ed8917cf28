// SPDX-License-Identifier: MIT
#include "data/conflictcopies.h"
#include "data/ownfiles.h"
#include "data/records.h"
#include "tempworkdir.h"

#include <QDir>
#include <QTest>

// The conflict copies that sync services make of the data files are told by their names, and
// merging one adds the entries the data file lacks; a merged copy is moved aside, never lost.
class TestConflictCopies : public QObject {
    Q_OBJECT

private slots:
    void tellsTheOriginalByTheName_data();
    void tellsTheOriginalByTheName();
    void findsOnlyCopiesOfTheDataFilesNamed();
    void mergeAddsWhatIsMissingUpToTheLimit_data();
    void mergeAddsWhatIsMissingUpToTheLimit();
    void mergedCopiesAreMovedAsideWithoutReplacingOne();
};

// The mark that a service puts into a name is taken out wherever it stands, and what remains is
// the name of the original. The last five rows are names that must not be taken for copies.
void TestConflictCopies::tellsTheOriginalByTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("original");
    // The mark stands before the extension and consists of a date, a time and an id of seven
    // characters; the extension is kept.
    QTest::newRow("Syncthing") << "urls 3.sync-conflict-20261225-101500-ABCDEFG.lf"
                               << "urls 3.lf";
    // Without an extension the mark runs to the end of the name.
    QTest::newRow("Syncthing, a file without extension")
        << "pageno.sync-conflict-20261225-101500-7QX2KLM"
        << "pageno";
    QTest::newRow("Nextcloud") << "passwords (conflicted copy 2026-12-25 101500).lf"
                               << "passwords.lf";
    QTest::newRow("Nextcloud, with the user")
        << "urls 12 (conflicted copy anna 2026-12-25 101500).lf"
        << "urls 12.lf";
    QTest::newRow("Nextcloud before 3.0") << "email_conflict-20261225-101500.lf"
                                          << "email.lf";
    QTest::newRow("Dropbox") << "email (Someone's conflicted copy 2026-12-25).lf"
                             << "email.lf";
    // The number has brackets of its own inside the outer ones, so a match that stopped at the
    // first closing bracket would leave one behind in the name.
    QTest::newRow("Dropbox, the second of a day")
        << "urls 1 (Laptop's conflicted copy 2026-12-25 (1)).lf"
        << "urls 1.lf";
    // Here the mark follows the extension, so cutting it off at the end is enough.
    QTest::newRow("a .conflict name") << "email.lf.conflict"
                                      << "email.lf";
    QTest::newRow("a numbered .conflict name") << "urls 2.lf.conflict-1"
                                               << "urls 2.lf";
    QTest::newRow("a data file") << "urls 3.lf"
                                 << "";
    QTest::newRow("a copy the user made") << "urls 3 (copy).lf"
                                          << "";
    // The id has six characters instead of seven, so the name does not match the pattern.
    QTest::newRow("a device id of the wrong length")
        << "urls 3.sync-conflict-20261225-101500-ABCDEF.lf"
        << "";
    // The words alone do not make a conflict copy; a date has to come with them.
    QTest::newRow("no date") << "passwords (conflicted copy).lf"
                             << "";
    QTest::newRow("a conflict word inside") << "conflict.lf"
                                            << "";
}

void TestConflictCopies::tellsTheOriginalByTheName() {
    QFETCH(QString, name);
    QFETCH(QString, original);
    QCOMPARE(ConflictCopies::originalName(name), original);
}

void TestConflictCopies::findsOnlyCopiesOfTheDataFilesNamed() {
    TempWorkDir dir;
    // Two of the five names count. The first is a data file itself, the original of the notes copy
    // is not among the names asked for, and the last one leads to a name that begins with
    // ".linkfold-recovery-host-", which is not asked for either.
    for (const char *name :
         {"urls 1.lf", "urls 1.sync-conflict-20261225-101500-ABCDEFG.lf",
          "email (Someone's conflicted copy 2026-12-25).lf",
          "notes (conflicted copy 2026-12-25).txt",
          ".linkfold-recovery-host-urls 1.sync-conflict-20261225-101500-ABCDEFG.lf"})
        dir.write(name, "x");
    // The folder holds no email.lf, yet its copy has to be found: the search goes by the names
    // passed in.
    const QList<ConflictCopies::Copy> copies =
        ConflictCopies::find(dir.path(), {"urls 1.lf", "email.lf"});
    QCOMPARE(copies.size(), 2);
    // This copy was written after the one of "urls 1.lf" but is expected first, so the order is
    // that of the names.
    QCOMPARE(copies.at(0).path, dir.filePath("email (Someone's conflicted copy 2026-12-25).lf"));
    QCOMPARE(copies.at(0).dataFileName, "email.lf");
    QCOMPARE(copies.at(1).dataFileName, "urls 1.lf");
}

namespace {

// Gives the stored bytes of a record, the form in which merge() takes and returns entries.
QByteArray url(const QString &description, const QString &address) {
    return UrlRecord{description, address, {}, "NONE", "NONE"}.toBytes();
}

} // namespace

void TestConflictCopies::mergeAddsWhatIsMissingUpToTheLimit_data() {
    QTest::addColumn<QList<QByteArray>>("into");
    QTest::addColumn<QList<QByteArray>>("from");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<QByteArray>>("merged");
    QTest::addColumn<QList<QByteArray>>("leftOut");
    // The renamed entry differs from A in its description and in the blanks after its address.
    // Under urlKey it must still count as the same URL.
    const QByteArray a = url("A", "http://a/"), b = url("B", "http://b/"),
                     c = url("C", "http://c/"), renamedA = url("A renamed", "http://a/   ");
    QTest::newRow("new entries appended")
        << QList{a} << QList{b, c} << 100 << QList{a, b, c} << QList<QByteArray>{};
    // The entry already there wins, so A keeps its old description.
    QTest::newRow("a URL already there, however described")
        << QList{a, b} << QList{renamedA, c} << 100 << QList{a, b, c} << QList<QByteArray>{};
    // An entry just added counts as present for those after it, and a duplicate is not reported as
    // left out.
    QTest::newRow("the same URL twice in the copy")
        << QList{a} << QList{b, b} << 100 << QList{a, b} << QList<QByteArray>{};
    // The limit is for the whole result, not for the additions: A and B make 2, so C has no room
    // and is handed back.
    QTest::newRow("what does not fit is left out")
        << QList{a} << QList{b, c} << 2 << QList{a, b} << QList{c};
    QTest::newRow("a full page") << QList{a, b} << QList{c} << 2 << QList{a, b} << QList{c};
}

void TestConflictCopies::mergeAddsWhatIsMissingUpToTheLimit() {
    QFETCH(QList<QByteArray>, into);
    QFETCH(QList<QByteArray>, from);
    QFETCH(int, limit);
    QFETCH(QList<QByteArray>, merged);
    QFETCH(QList<QByteArray>, leftOut);
    const ConflictCopies::Merge merge =
        ConflictCopies::merge(into, from, limit, ConflictCopies::urlKey);
    QCOMPARE(merge.records, merged);
    QCOMPARE(merge.leftOut, leftOut);
    // The count covers what was appended and leaves out duplicates: two entries merged with a
    // renamed A and a C make three, so one was added.
    QCOMPARE(merge.added, merged.size() - into.size());
}

void TestConflictCopies::mergedCopiesAreMovedAsideWithoutReplacingOne() {
    TempWorkDir dir;
    const QString name = "email (Someone's conflicted copy 2026-12-25).lf";
    const QString merged = OwnFiles::mergedFolderName() + '/';
    FileError error;
    // The same name comes up three times, as when a service makes a new copy after the earlier one
    // was merged.
    for (const QByteArray &bytes :
         {QByteArray("first"), QByteArray("second"), QByteArray("third")}) {
        dir.write(name, bytes);
        QVERIFY(ConflictCopies::moveToMerged(dir.filePath(name), error));
        QVERIFY(!dir.exists(name));
    }
    QCOMPARE(dir.read(merged + name), "first");
    // A name already taken in the folder gets a number before the extension, beginning with 2, so
    // the earlier copy keeps its name and its bytes.
    QCOMPARE(dir.read(merged + "email (Someone's conflicted copy 2026-12-25) (2).lf"), "second");
    QCOMPARE(dir.read(merged + "email (Someone's conflicted copy 2026-12-25) (3).lf"), "third");
    // Octal 0700 lets the owner alone read, write and enter the folder.
    QCOMPARE(dir.mode(OwnFiles::mergedFolderName()), 0700);

    // A copy that cannot be moved stays where it is, and the failure names it.
    QVERIFY(!ConflictCopies::moveToMerged(dir.filePath("gone.lf.conflict"), error));
    QCOMPARE(error.path, dir.filePath("gone.lf.conflict"));
}

QTEST_MAIN(TestConflictCopies)
#include "test_conflictcopies.moc"
