// SPDX-License-Identifier: MIT
#include "data/appstate.h"
#include "data/ownfiles.h"
#include "data/pagestore.h"
#include "data/records.h"
#include "data/textutil.h"
#include "pagefiles.h"
#include "tempworkdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// The name is part of the row, so a page file can be recognised by its bytes after it has been
// moved to another number.
QByteArray pageBytes(const QString &name) {
    return UrlRecord{name + " row", "http://" + name, "", "NONE", "NONE"}.toBytes();
}

// Page numbers count from 1 and the list from 0: the name at k - 1 belongs to file k.
void makePages(const TempWorkDir &dir, const QStringList &names) {
    dir.write("pageno.lf", nameBytes(names));
    for (int k = 1; k <= names.size(); ++k)
        dir.write(pageFile(k), pageBytes(names.at(k - 1)));
}

// Puts a folder in the place of a file, so that reading and writing it fail.
void obstruct(const TempWorkDir &dir, const QString &name) {
    // A folder cannot be made where a file stands. The result is not checked, because some
    // obstacles, such as the .bak copy, have no file there beforehand.
    QFile::remove(dir.filePath(name));
    // The inner folder keeps the outer one from being empty, so a rename or a plain folder removal
    // cannot clear it away.
    QVERIFY(QDir(dir.path()).mkpath(name + "/inside"));
}

// The state as start-up leaves it for the folder, page 1 current.
struct Store {
    // Sets the paths and the current page alone. The page count stays 0 until a test calls
    // loadPageNames.
    explicit Store(const TempWorkDir &dir) {
        state.WorkingDirectory = dir.path();
        state.PageNameFilePath = dir.filePath("pageno.lf");
        state.CurrentPage = 1;
    }
    AppState state;
    // Has to stand after state, since members are built in the order of their declaration. The
    // constructor's body sets the paths later still, so the store must look them up in state when
    // it works, not when it is built.
    PageStore pages{state};

    // Stored names may carry padding, so trailing blanks are cut before comparing them with the
    // plain names in the tests.
    QStringList names() const {
        QStringList names;
        for (int k = 1; k <= state.PageCount; ++k)
            names.append(TrimTrailingBlanks(state.PageNames(k)));
        return names;
    }
};

// Hidden entries and folders are listed too, so a journal, a set-aside page or an unfinished save
// left behind shows up. Sorting by name gives a fixed order to compare with.
QStringList filesIn(const TempWorkDir &dir) {
    return QDir(dir.path())
        .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

// What start-up finds after finishing an unfinished change: these pages, their files and no
// other file.
void checkFinishedPages(const TempWorkDir &dir, const QStringList &names) {
    // A fresh state stands for the next start: nothing known to the interrupted run is carried
    // over in memory.
    Store store(dir);
    // Comes before the names are loaded, because the names file may still describe the pages as
    // they were before the change.
    QVERIFY(store.pages.finishInterruptedDeletion());
    QVERIFY(store.pages.loadPageNames());
    QCOMPARE(store.names(), names);
    QStringList files{"pageno.lf"};
    for (int k = 1; k <= names.size(); ++k) {
        QCOMPARE(dir.read(pageFile(k)), pageBytes(names.at(k - 1)));
        files.append(pageFile(k));
    }
    // Comparing the full listing shows that the journal and the set-aside file are gone as well.
    // The expected list is in page order, which agrees with sorting by name for up to nine pages:
    // "urls 10.lf" would sort before "urls 2.lf".
    QCOMPARE(filesIn(dir), files);
}

} // namespace

// Most tests here lay out a folder of page files, build a Store on it as start-up would, load the
// names, run one operation and then compare both the state in memory and the files on disk.
// Failures are produced by putting a folder where a file is to be written. Interrupted changes are
// laid out by hand as the files a killed run leaves, and finishInterruptedDeletion has to complete
// them; it handles insertions as well as deletions.
class TestPageStore : public QObject {
    Q_OBJECT

private slots:
    void aFailedWriteLeavesTheStateAsItWas_data();
    void aFailedWriteLeavesTheStateAsItWas();
    void unreadableNamesStillLeaveAPage_data();
    void unreadableNamesStillLeaveAPage();
    void anUnloadedFileIsReportedOnce();
    void deletionLeavesOnlyTheRenumberedPages_data();
    void deletionLeavesOnlyTheRenumberedPages();
    void startUpFinishesAnInterruptedDeletion_data();
    void startUpFinishesAnInterruptedDeletion();
    void aJournalThatIsNotOneIsLeftAlone();
    void onlyTheNamesOfUnfinishedSavesAreRemoved_data();
    void onlyTheNamesOfUnfinishedSavesAreRemoved();
    void importedPagesAreCountedOnceTheirNamesAreWritten_data();
    void importedPagesAreCountedOnceTheirNamesAreWritten();
    void addedPageNeverShowsAFileLeftBeyondThePages();
    void insertionPutsThePageAtItsNumber_data();
    void insertionPutsThePageAtItsNumber();
    void startUpFinishesAnInterruptedInsertion_data();
    void startUpFinishesAnInterruptedInsertion();
    void anInsertionWhoseNamesFailIsFinishedAtStartUp();
    void removingTheLastPagesLeavesTheOthers_data();
    void removingTheLastPagesLeavesTheOthers();
};

// The obstacle is both the path that is blocked and the path the store's error must name.
void TestPageStore::aFailedWriteLeavesTheStateAsItWas_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("adding, the names cannot be written") << "add"
                                                         << "pageno.lf";
    QTest::newRow("renaming, the names cannot be written") << "rename"
                                                           << "pageno.lf";
    QTest::newRow("saving, the page cannot be written") << "save" << pageFile(1);
    QTest::newRow("saving, the copy of the overflow cannot be made")
        << "save overflow" << pageFile(1) + ".bak";
}

void TestPageStore::aFailedWriteLeavesTheStateAsItWas() {
    QFETCH(QString, operation);
    QFETCH(QString, obstacle);
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Store store(dir);
    QVERIFY(store.pages.loadPageNames());
    // Marks page 1's file as holding records that were not loaded. Saving then has to copy the
    // file to .bak first, and that copy is what the obstacle blocks.
    if (operation == "save overflow")
        store.state.FilesWithUnloadedRecords.insert(store.state.PageFilePaths(1));
    // Done after the names are loaded, since a blocked names file would already make the loading
    // fail.
    obstruct(dir, obstacle);

    bool done = true;
    if (operation == "add")
        done = store.pages.addPage("Third");
    else if (operation == "rename")
        done = store.pages.renameCurrentPage("Renamed");
    else
        done = store.pages.savePage(1, {});

    QVERIFY(!done);
    QCOMPARE(store.pages.error().path, dir.filePath(obstacle));
    QVERIFY(!store.pages.error().reason.isEmpty());
    QCOMPARE(store.names(), (QStringList{"First", "Second"}));
    QCOMPARE(store.state.CurrentPage, 1);
    // A blocked file is a folder by now and has no bytes to compare; the files that are not
    // blocked must be unchanged.
    if (obstacle != "pageno.lf")
        QCOMPARE(dir.read("pageno.lf"), nameBytes({"First", "Second"}));
    if (obstacle != pageFile(1))
        QCOMPARE(dir.read(pageFile(1)), pageBytes("First"));
    // The copy is still owed before the first write that drops the records left out.
    QCOMPARE(store.state.FilesWithUnloadedRecords.contains(store.state.PageFilePaths(1)),
             operation == "save overflow");
}

// A count of 0 stands for start-up, when no names are known yet; 2 stands for a reload after the
// names were read once.
void TestPageStore::unreadableNamesStillLeaveAPage_data() {
    QTest::addColumn<int>("pageCountBefore");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("at start-up: one untitled page") << 0 << QStringList{"Untitled"};
    QTest::newRow("later: the pages known stay") << 2 << QStringList{"First", "Second"};
}

void TestPageStore::unreadableNamesStillLeaveAPage() {
    QFETCH(int, pageCountBefore);
    QFETCH(QStringList, names);
    TempWorkDir dir;
    makePages(dir, {"First", "Second"});
    Store store(dir);
    // Loads the names while they can still be read, so that two pages are known before the file is
    // blocked.
    if (pageCountBefore > 0)
        QVERIFY(store.pages.loadPageNames());
    QCOMPARE(store.state.PageCount, pageCountBefore);
    obstruct(dir, "pageno.lf");

    // Loading reports failure, yet the state must stay usable: the pages known before, or one
    // untitled page if there were none.
    QVERIFY(!store.pages.loadPageNames());
    QCOMPARE(store.pages.error().path, dir.filePath("pageno.lf"));
    QCOMPARE(store.names(), names);
    // The names alone are not enough: the pages also need their file paths, including the untitled
    // one that was not read from disk.
    for (int k = 1; k <= names.size(); ++k)
        QCOMPARE(store.state.PageFilePaths(k), dir.filePath(pageFile(k)));
}

void TestPageStore::anUnloadedFileIsReportedOnce() {
    TempWorkDir dir;
    QByteArray rows;
    // 103 whole records and the 5 bytes of "piece" give the figures expected below: 103 in total,
    // 100 loaded and a piece of 5 bytes.
    for (int k = 1; k <= 103; ++k)
        rows += pageBytes(QString::number(k));
    makePages(dir, {"Big"});
    dir.write(pageFile(1), rows + "piece");
    Store store(dir);
    QVERIFY(store.pages.loadPageNames());
    // Loading the names reads no rows and therefore reports nothing.
    QVERIFY(store.pages.takeUnloaded().isEmpty());

    QList<UrlRecord> records;
    QVERIFY(store.pages.readPage(1, records));
    QCOMPARE(records.size(), 100);
    // Taking the reports also empties the list, so the check after the second read would see a new
    // one.
    const QList<UnloadedRecords> unloaded = store.pages.takeUnloaded();
    QCOMPARE(unloaded.size(), 1);
    QCOMPARE(unloaded.first().path, dir.filePath(pageFile(1)));
    QCOMPARE(unloaded.first().total, 103);
    QCOMPARE(unloaded.first().loaded, 100);
    QCOMPARE(unloaded.first().pieceBytes, 5);
    // Reading the same file again still leaves out records, but it must not be reported a second
    // time.
    QVERIFY(store.pages.readPage(1, records));
    QVERIFY(store.pages.takeUnloaded().isEmpty());
}

// The current page keeps its number, so the page that moved down into it is shown. When the last
// of four is deleted, number 4 is gone and the current page becomes 3.
void TestPageStore::deletionLeavesOnlyTheRenumberedPages_data() {
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<int>("current");
    QTest::newRow("the first") << 1 << QStringList{"B", "C", "D"} << 1;
    QTest::newRow("a middle one") << 3 << QStringList{"A", "B", "D"} << 3;
    QTest::newRow("the last") << 4 << QStringList{"A", "B", "C"} << 3;
}

void TestPageStore::deletionLeavesOnlyTheRenumberedPages() {
    QFETCH(int, deleted);
    QFETCH(QStringList, remaining);
    QFETCH(int, current);
    TempWorkDir dir;
    makePages(dir, {"A", "B", "C", "D"});
    Store store(dir);
    QVERIFY(store.pages.loadPageNames());
    // deleteCurrentPage takes no number; the page to delete is chosen through the state.
    store.state.CurrentPage = deleted;

    QCOMPARE(store.pages.deleteCurrentPage(), PageStore::Deletion::Deleted);

    QCOMPARE(store.names(), remaining);
    QCOMPARE(store.state.CurrentPage, current);
    QCOMPARE(dir.read("pageno.lf"), nameBytes(remaining));
    // The bytes must match the names at the same numbers: after deleting page 1, "urls 1.lf" holds
    // what was page B.
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(dir.read(pageFile(k)), pageBytes(remaining.at(k - 1)));
    QCOMPARE(filesIn(dir), (QStringList{"pageno.lf", "urls 1.lf", "urls 2.lf", "urls 3.lf"}));
    // Reading and writing for the owner alone; the rewritten names file must not become open to
    // others.
    QCOMPARE(dir.mode("pageno.lf"), 0600);
}

// A killed deletion of page 2 of 4 leaves one of these states; start-up finishes each. An
// earlier version named the journal and the set-aside file after the data files.
void TestPageStore::startUpFinishesAnInterruptedDeletion_data() {
    // The columns follow the order of the work: the names are written, the page is set aside, the
    // later pages move down and the set-aside file goes last. That is why it is removed only in
    // the rows with all 3 steps done.
    QTest::addColumn<bool>("namesWritten");
    QTest::addColumn<int>("stepsDone");
    QTest::addColumn<bool>("setAsideRemoved");
    QTest::addColumn<bool>("earlierNames");
    for (bool earlier : {false, true}) {
        // Added to the row names so that the two rounds of the loop do not share any.
        const char *by = earlier ? ", by an earlier version" : "";
        QTest::addRow("the journal alone%s", by) << false << 0 << false << earlier;
        QTest::addRow("the names written%s", by) << true << 0 << false << earlier;
        QTest::addRow("the page set aside%s", by) << true << 1 << false << earlier;
        QTest::addRow("one page moved down%s", by) << true << 2 << false << earlier;
        QTest::addRow("every page moved down%s", by) << true << 3 << false << earlier;
        QTest::addRow("the set-aside page removed%s", by) << true << 3 << true << earlier;
    }
}

void TestPageStore::startUpFinishesAnInterruptedDeletion() {
    QFETCH(bool, namesWritten);
    QFETCH(int, stepsDone);
    QFETCH(bool, setAsideRemoved);
    QFETCH(bool, earlierNames);
    TempWorkDir dir;
    makePages(dir, {"A", "B", "C", "D"});
    const QStringList after{"A", "C", "D"};
    const QString journalName =
        earlierNames ? "pageno.lf.journal" : OwnFiles::journalName("pageno.lf");
    const QString setAsideName =
        earlierNames ? "urls 2.lf.deleted" : OwnFiles::setAsideName("urls 2.lf");
    // A journal is a header padded to 50 bytes, followed by the names as they will be after the
    // change. The header gives the page and the count before the deletion, so it says 4 although
    // three names follow.
    QByteArray journal = QByteArray("Linkfold deletes page 2 of 4").leftJustified(50, ' ');
    dir.write(journalName, journal + nameBytes(after));
    // Without this step the names file still lists all four pages, and the remaining names have to
    // come from the journal.
    if (namesWritten)
        dir.write("pageno.lf", nameBytes(after));
    for (int step = 0; step < stepsDone; ++step) {
        // Step 0 sets "urls 2.lf" aside, step 1 renames 3 to 2 and step 2 renames 4 to 3. Going
        // upwards means that each target number has just been vacated.
        const QString target = step == 0 ? setAsideName : pageFile(1 + step);
        QVERIFY(QDir(dir.path()).rename(pageFile(2 + step), target));
    }
    if (setAsideRemoved)
        QVERIFY(QFile::remove(dir.filePath(setAsideName)));

    checkFinishedPages(dir, after);
}

// Nothing is moved on the word of a file that does not say which deletion to finish.
void TestPageStore::aJournalThatIsNotOneIsLeftAlone() {
    TempWorkDir dir;
    makePages(dir, {"A", "B"});
    // The layout is that of a real journal; what rules it out is the numbers, since there is no
    // page 3 among 2.
    const QByteArray foreign = QByteArray("Linkfold deletes page 3 of 2").leftJustified(50, ' ');
    const QString journal = OwnFiles::journalName("pageno.lf");
    dir.write(journal, foreign + nameBytes({"A"}));
    Store store(dir);

    // Start-up must report failure and name the journal, leaving it in place along with the names
    // and the pages.
    QVERIFY(!store.pages.finishInterruptedDeletion());
    QCOMPARE(store.pages.error().path, dir.filePath(journal));
    QCOMPARE(dir.read("pageno.lf"), nameBytes({"A", "B"}));
    QCOMPARE(dir.read(pageFile(2)), pageBytes("B"));
    QVERIFY(dir.exists(journal));
}

// An unfinished save is recognised by its whole name: the prefix, the file's name, a dash and six
// ASCII letters or digits. The rows to be kept each miss in some way, such as "Ab12C" with five
// characters, "Ab12Cdx" with seven, an "!" or "Ä" among them, or no leading dot.
void TestPageStore::onlyTheNamesOfUnfinishedSavesAreRemoved_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");
    const QString save = OwnFiles::saveNamePrefix("urls 1.lf");
    QTest::newRow("a save of a page") << save + "Ab12Cd"
                                      << "file" << true;
    QTest::newRow("a save of the password book")
        << OwnFiles::saveNamePrefix("passwords.lf") + "x9Y8z7"
        << "file" << true;
    // The journal is saved in the same way as a data file, so the prefix is built around the
    // journal's own name.
    QTest::newRow("a save of the journal")
        << OwnFiles::saveNamePrefix(OwnFiles::journalName("pageno.lf")) + "QWERTY"
        << "file" << true;
    // The user's own files, whatever they look like.
    for (const char *name :
         {"passwords.lf.backup", "urls 2.lf.backup", "email.lf.saved1", "pageno.lf.before",
          "urls 1.lf.ABCDEF", "urls 1.lf.Ab12Cd", "pageno.lf.journal.x9Y8z7", "notes.txt",
          "urls 1.lf.bak", "linkfold-save-urls 1.lf-Ab12Cd", ".linkfold-save-Ab12Cd",
          ".linkfold-save--Ab12Cd", ".linkfold-save-urls 1.lf-Ab12C",
          ".linkfold-save-urls 1.lf-Ab12C!", ".linkfold-save-urls 1.lf-Ab12Cdx",
          ".linkfold-save-urls 1.lfAb12Cd", ".linkfold-save-urls 1.lf-Ab12Cd.txt",
          ".linkfold-save-urls 1.lf-Äb12Cd"})
        QTest::newRow(name) << QString(name) << "file" << false;
    // Linkfold's own files that are no unfinished save.
    for (const QString &name : {OwnFiles::lockName(), OwnFiles::recoveryName("urls 1.lf"),
                                OwnFiles::journalName("pageno.lf")})
        QTest::newRow(qPrintable(name)) << name << "file" << false;
    // The name fits in full; the kind of entry is what keeps it. The same goes for the link below.
    QTest::newRow("a folder of a save's name") << save + "Qw12Er"
                                               << "folder" << false;
    QTest::newRow("a link of a save's name") << save + "Zx34Cv"
                                             << "link" << false;
    QTest::newRow("a save's name in a folder below") << "sub/" + save + "Ab12Cd"
                                                     << "file" << false;
}

// Only what a save stopped half-way left in the data folder goes; nothing of the user's does,
// however like such a name it looks, nor anything a link names.
void TestPageStore::onlyTheNamesOfUnfinishedSavesAreRemoved() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    TempWorkDir dir;
    // Created for all the rows, since one of the names lies in this folder and could not be
    // written otherwise.
    QVERIFY(QDir(dir.path()).mkpath("sub"));
    dir.write("linked", "the user's");
    if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkpath(name + "/inside"));
    else if (kind == "link")
        QVERIFY(QFile::link(dir.filePath("linked"), dir.filePath(name)));
    else
        dir.write(name, "bytes");

    RemoveUnfinishedSaves(dir.path());

    // exists() follows a link to its target, so isSymLink() is asked too: a link whose target had
    // gone would otherwise pass for a removed one.
    QCOMPARE(QFileInfo::exists(dir.filePath(name)) || QFileInfo(dir.filePath(name)).isSymLink(),
             !removed);
    // Matters most in the link row: neither the link nor the file it points to may be touched.
    QCOMPARE(dir.read("linked"), QByteArray("the user's"));
    if (kind == "file" && !removed)
        QCOMPARE(dir.read(name), QByteArray("bytes"));
}

// The imported pages take the numbers 2 to 4, so a blocked pageFile(3) stops the second of them.
// Page A, written before it, still counts. With the names blocked none does, although the files
// were written.
void TestPageStore::importedPagesAreCountedOnceTheirNamesAreWritten_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("done");
    QTest::addColumn<int>("written");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("all written") << "" << true << 3 << QStringList{"First", "A", "B", "C"};
    QTest::newRow("the second file cannot be written")
        << pageFile(3) << false << 1 << QStringList{"First", "A"};
    QTest::newRow("the names cannot be written")
        << "pageno.lf" << false << 0 << QStringList{"First"};
}

// The files come first; the names, written last in one piece, make the pages count.
void TestPageStore::importedPagesAreCountedOnceTheirNamesAreWritten() {
    QFETCH(QString, obstacle);
    QFETCH(bool, done);
    QFETCH(int, written);
    QFETCH(QStringList, names);
    TempWorkDir dir;
    makePages(dir, {"First"});
    Store store(dir);
    QVERIFY(store.pages.loadPageNames());
    if (!obstacle.isEmpty())
        obstruct(dir, obstacle);
    const QList<NewPage> pages{{"A", {UrlRecord::fromBytes(pageBytes("A"))}},
                               {"B", {UrlRecord::fromBytes(pageBytes("B"))}},
                               {"C", {UrlRecord::fromBytes(pageBytes("C"))}}};
    // Starts at a value no row expects, so a call that left it unset would fail even where 0 is
    // right.
    int count = -1;
    QCOMPARE(store.pages.writeImportedPages(2, pages, count), done);
    QCOMPARE(count, written);
    QCOMPARE(store.names(), names);
    if (obstacle != "pageno.lf")
        QCOMPARE(dir.read("pageno.lf"), nameBytes(names));
    if (!done)
        QCOMPARE(store.pages.error().path, dir.filePath(obstacle));
    // Holds in all three rows: A's file is written before either obstacle is met. Where the names
    // fail, it stays as a file beyond the pages counted.
    QCOMPARE(dir.read(pageFile(2)), pageBytes("A"));
}

// A file left beyond the pages counted is emptied before a page added takes its number.
void TestPageStore::addedPageNeverShowsAFileLeftBeyondThePages() {
    TempWorkDir dir;
    makePages(dir, {"First"});
    // The names file lists one page, so this second file belongs to none.
    dir.write(pageFile(2), pageBytes("Left over"));
    Store store(dir);
    QVERIFY(store.pages.loadPageNames());
    QVERIFY(store.pages.addPage("New"));
    // Starts with a record in it, to show that reading an empty page clears the list it is given.
    QList<UrlRecord> rows{UrlRecord{}};
    QVERIFY(store.pages.readPage(2, rows));
    QVERIFY(rows.isEmpty());
    // The file itself must be empty, not just the rows read from it.
    QCOMPARE(dir.read(pageFile(2)), QByteArray());
}

// ---- Putting a deleted page back ----

void TestPageStore::insertionPutsThePageAtItsNumber_data() {
    // The number is the one the new page will have. With three pages, 4 is one past the last and
    // appends.
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("the first") << 1 << QStringList{"New", "A", "B", "C"};
    QTest::newRow("a middle one") << 2 << QStringList{"A", "New", "B", "C"};
    QTest::newRow("after the last") << 4 << QStringList{"A", "B", "C", "New"};
}

void TestPageStore::insertionPutsThePageAtItsNumber() {
    QFETCH(int, page);
    QFETCH(QStringList, after);
    TempWorkDir dir;
    makePages(dir, {"A", "B", "C"});
    // Left by an import cut short: it must not stand for a page.
    dir.write(pageFile(4), pageBytes("Left over"));
    Store store(dir);
    QVERIFY(store.pages.loadPageNames());
    // The row is made from the same bytes that pageBytes gives for "New", so all four files can be
    // checked with one expression.
    const QList<UrlRecord> rows{UrlRecord::fromBytes(pageBytes("New"))};

    QVERIFY(store.pages.insertPage(page, "New", rows));

    QCOMPARE(store.names(), after);
    QCOMPARE(dir.read("pageno.lf"), nameBytes(after));
    // Each file must have moved along with its name, and page 4 must hold the last page's bytes in
    // place of the leftover ones.
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(dir.read(pageFile(k)), pageBytes(after.at(k - 1)));
    // The state has to know a path for the number that was added, not just a name.
    QCOMPARE(store.state.PageFilePaths(4), dir.filePath(pageFile(4)));
    QCOMPARE(filesIn(dir),
             (QStringList{"pageno.lf", "urls 1.lf", "urls 2.lf", "urls 3.lf", "urls 4.lf"}));
}

// Putting page B back at 2 among A, C, D: the states a killed insertion leaves, each finished at
// start-up.
void TestPageStore::startUpFinishesAnInterruptedInsertion_data() {
    // The order is the reverse of a deletion's: the files move first and the names are written
    // last, so the names are in place only in the row with all 3 steps done.
    QTest::addColumn<int>("stepsDone");
    QTest::addColumn<bool>("namesWritten");
    QTest::newRow("the journal alone") << 0 << false;
    QTest::newRow("the last page moved up") << 1 << false;
    QTest::newRow("every later page moved up") << 2 << false;
    QTest::newRow("the page in its place") << 3 << false;
    QTest::newRow("the names written") << 3 << true;
}

void TestPageStore::startUpFinishesAnInterruptedInsertion() {
    QFETCH(int, stepsDone);
    QFETCH(bool, namesWritten);
    TempWorkDir dir;
    makePages(dir, {"A", "C", "D"});
    const QStringList after{"A", "B", "C", "D"};
    // The page to insert waits under the set-aside name until its number is free, so its rows are
    // on disk before any other page is moved.
    const QString setAside = OwnFiles::setAsideName(pageFile(2));
    dir.write(setAside, pageBytes("B"));
    // The count is the one before the insertion: 3 in the header, while four names follow it.
    const QByteArray header = QByteArray("Linkfold inserts page 2 of 3").leftJustified(50, ' ');
    dir.write(OwnFiles::journalName("pageno.lf"), header + nameBytes(after));
    // The last page goes first: D from 3 to 4, then C from 2 to 3, then B into 2. Starting with C
    // would put it on a number D still holds.
    const QStringList moves[] = {
        {pageFile(3), pageFile(4)}, {pageFile(2), pageFile(3)}, {setAside, pageFile(2)}};
    // Two steps, for example, leave no "urls 2.lf" at all: C has moved to 3 and B is still set
    // aside.
    for (int step = 0; step < stepsDone; ++step)
        QVERIFY(QDir(dir.path()).rename(moves[step].at(0), moves[step].at(1)));
    if (namesWritten)
        dir.write("pageno.lf", nameBytes(after));

    checkFinishedPages(dir, after);
}

// The names cannot be written after the pages have moved: the journal stays, and the next
// start finishes what it records.
void TestPageStore::anInsertionWhoseNamesFailIsFinishedAtStartUp() {
    TempWorkDir dir;
    makePages(dir, {"A", "C"});
    Store store(dir);
    QVERIFY(store.pages.loadPageNames());
    // Kept because obstruct deletes the file; the bytes are put back below.
    const QByteArray names = dir.read("pageno.lf");
    obstruct(dir, "pageno.lf");

    QVERIFY(!store.pages.insertPage(2, "B", {UrlRecord::fromBytes(pageBytes("B"))}));
    // After the failure the names in memory and page 2's file must still agree on the pages as
    // they were: A and C.
    QCOMPARE(store.names(), (QStringList{"A", "C"}));
    QCOMPARE(dir.read(pageFile(2)), pageBytes("C"));

    // Clears the obstacle and puts the old names back, as if the file could be written again by
    // the next start. It lists just A and C, so B has to come from what the insertion left behind.
    QVERIFY(QDir(dir.filePath("pageno.lf")).removeRecursively());
    dir.write("pageno.lf", names);
    checkFinishedPages(dir, {"A", "B", "C"});
}

// A current page among those removed becomes the last one left, here 4 to 2; one before them keeps
// its number. Removing from page 1 still leaves one page.
void TestPageStore::removingTheLastPagesLeavesTheOthers_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("currentAfter");
    QTest::newRow("the last two") << 3 << 4 << QStringList{"A", "B"} << 2;
    QTest::newRow("the current page stays") << 3 << 1 << QStringList{"A", "B"} << 1;
    QTest::newRow("all: an empty page is left") << 1 << 2 << QStringList{"Untitled"} << 1;
}

void TestPageStore::removingTheLastPagesLeavesTheOthers() {
    QFETCH(int, first);
    QFETCH(int, current);
    QFETCH(QStringList, after);
    QFETCH(int, currentAfter);
    TempWorkDir dir;
    makePages(dir, {"A", "B", "C", "D"});
    Store store(dir);
    QVERIFY(store.pages.loadPageNames());
    store.state.CurrentPage = current;

    // Removes the given page and all those after it, so from 3 of 4 the pages C and D go.
    QVERIFY(store.pages.removePagesFrom(first));

    QCOMPARE(store.names(), after);
    QCOMPARE(store.state.CurrentPage, currentAfter);
    QCOMPARE(dir.read("pageno.lf"), nameBytes(after));
    QStringList files{"pageno.lf"};
    for (int k = 1; k <= after.size(); ++k) {
        files.append(pageFile(k));
        // When all the pages are removed, the untitled one left is new and its file empty;
        // otherwise the pages kept have their rows unchanged.
        QCOMPARE(dir.read(pageFile(k)), first == 1 ? QByteArray() : pageBytes(after.at(k - 1)));
    }
    // The files of the removed pages must be gone from the folder, not just dropped from the
    // names.
    QCOMPARE(filesIn(dir), files);
}

QTEST_MAIN(TestPageStore)
#include "test_pagestore.moc"
