// SPDX-License-Identifier: MIT
#include "data/appstate.h"
#include "data/ownfiles.h"
#include "data/records.h"
#include "folderfiles.h"
#include "listlines.h"
#include "main/form1.h"
#include "modaldriver.h"
#include "tempworkdir.h"
#include "xdisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <unistd.h>

// The real program on a full folder is made to save and killed at a random moment; the folder
// must then hold, after the next start, the files as they were before that save or after it,
// each whole, and nothing else. The program runs on a display of its own and is driven by
// keys and clicks, so it needs no hook for the test.
namespace {

constexpr int Pages = 30;
constexpr int Rows = 100;
constexpr int BookEntries = 100;

QString filled(const QString &seed, int width) {
    QString text;
    while (text.size() < width)
        text += seed + QLatin1Char(' ');
    return text.left(width);
}

QByteArray pageBytes(int page) {
    QByteArray bytes;
    for (int row = 1; row <= Rows; ++row) {
        const QString id = QString("p%1r%2").arg(page).arg(row);
        bytes += UrlRecord{filled("description " + id, UrlRecord::DescriptionWidth),
                           filled("http://" + id + ".example/", UrlRecord::UrlWidth),
                           filled("comment " + id, UrlRecord::CommentWidth),
                           filled("password " + id, UrlRecord::AssociatedPasswordWidth),
                           filled("name " + id, UrlRecord::AssociatedEmailWidth)}
                     .toBytes();
    }
    return bytes;
}

QByteArray nameBytes(int first, int last) {
    QByteArray bytes;
    for (int page = first; page <= last; ++page)
        bytes += PageNameRecord{filled(QString("Page name %1").arg(page), 50)}.toBytes();
    return bytes;
}

QString pageFile(int n) {
    return QString("urls %1.lf").arg(n);
}

Folder fullFolder() {
    Folder folder;
    for (int page = 1; page <= Pages; ++page)
        folder.insert(pageFile(page), pageBytes(page));
    folder.insert("pageno.lf", nameBytes(1, Pages));
    QByteArray passwords;
    QByteArray addresses;
    for (int k = 1; k <= BookEntries; ++k) {
        passwords += PasswordRecord{filled(QString("login %1").arg(k), 50),
                                    filled(QString("secret %1").arg(k), 50),
                                    QString("      12/%1/30").arg(k % 28 + 1)}
                         .toBytes();
        addresses +=
            AddressRecord{filled(QString("person %1").arg(k), 60),
                          filled(QString("person%1@example.org").arg(k), 60), "         NONE"}
                .toBytes();
    }
    folder.insert("passwords.lf", passwords);
    folder.insert("email.lf", addresses);
    return folder;
}

// Deleting page 1 moves every later page down by one.
Folder afterDeletingPageOne(const Folder &before) {
    Folder after = before;
    for (int page = 1; page < Pages; ++page)
        after.insert(pageFile(page), before.value(pageFile(page + 1)));
    after.remove(pageFile(Pages));
    after.insert("pageno.lf", nameBytes(2, Pages));
    return after;
}

Folder afterSavingPageOneEmpty(const Folder &before) {
    Folder after = before;
    after.insert(pageFile(1), QByteArray());
    return after;
}

int recordSize(const QString &name) {
    if (name == "pageno.lf")
        return PageNameRecord::Size;
    if (name == "passwords.lf")
        return PasswordRecord::Size;
    if (name == "email.lf")
        return AddressRecord::Size;
    return UrlRecord::Size;
}

bool isDataFile(const QString &name) {
    return QRegularExpression("^urls [1-9][0-9]*\\.lf$").match(name).hasMatch() ||
           name == "pageno.lf" || name == "passwords.lf" || name == "email.lf";
}

// A book as the kill after an edit finds it.
struct KilledBook {
    QString title;
    QString opener;
    QString deleteTitle;
    QString file;
    int recordSize;
};

const QList<KilledBook> KilledBooks{
    {"Passwords", "Command1", "Delete Password", "passwords.lf", PasswordRecord::Size},
    {"Email Addresses", "Command2", "Delete E-Mail Address", "email.lf", AddressRecord::Size}};

Folder smallFolder() {
    Folder folder;
    folder.insert("pageno.lf", nameBytes(1, 2));
    QByteArray page;
    for (const char *description : {"bravo", "alpha", "charlie"})
        page += UrlRecord{description, QString("http://%1.example/").arg(description),
                          QString("about ") + description, "NONE", "NONE"}
                    .toBytes();
    folder.insert(pageFile(1), page);
    folder.insert(pageFile(2), pageBytes(2).left(UrlRecord::Size));
    folder.insert("passwords.lf", PasswordRecord{"ann", "first", "       NONE"}.toBytes() +
                                      PasswordRecord{"bob", "second", "       NONE"}.toBytes());
    folder.insert("email.lf",
                  AddressRecord{"Ann", "ann@example.org", "         NONE"}.toBytes() +
                      AddressRecord{"Bob", "bob@example.org", "         NONE"}.toBytes());
    return folder;
}

enum class Save { DeletePage, UpdateDatabase, NextPage, SessionEnd };

const char *saveName(Save save) {
    switch (save) {
    case Save::DeletePage:
        return "Delete Page";
    case Save::UpdateDatabase:
        return "Update Database";
    case Save::NextPage:
        return "NEXT";
    case Save::SessionEnd:
        return "SIGTERM with the password book open";
    }
    return "";
}

// An import of 27 folders of 100 bookmarks each into a folder of 3 pages: the pages and names
// as they are before it and after it.
constexpr int PagesBeforeImport = 3;
constexpr int ImportedPages = AppState::MaxPages - PagesBeforeImport;

UrlRecord importedRow(int page, int row) {
    const QString id = QString("f%1b%2").arg(page).arg(row);
    return {"Bookmark " + id, "http://" + id + ".example/", "", "NONE", "NONE"};
}

QByteArray importedFile() {
    QByteArray html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n";
    for (int page = 1; page <= ImportedPages; ++page) {
        html += QString("<DT><H3>Folder %1</H3>\n<DL><p>\n").arg(page).toUtf8();
        for (int row = 1; row <= Rows; ++row) {
            const UrlRecord record = importedRow(page, row);
            html +=
                QString("<DT><A HREF=\"%1\">%2</A>\n").arg(record.Url, record.Description).toUtf8();
        }
        html += "</DL><p>\n";
    }
    return html + "</DL><p>\n";
}

QByteArray importedPageBytes(int page) {
    QByteArray bytes;
    for (int row = 1; row <= Rows; ++row)
        bytes += importedRow(page, row).toBytes();
    return bytes;
}

Folder folderBeforeImport() {
    Folder folder;
    for (int page = 1; page <= PagesBeforeImport; ++page)
        folder.insert(pageFile(page), pageBytes(page));
    folder.insert("pageno.lf", nameBytes(1, PagesBeforeImport));
    folder.insert("passwords.lf", {});
    folder.insert("email.lf", {});
    return folder;
}

Folder folderAfterImport(const Folder &before) {
    Folder after = before;
    QByteArray names = before.value("pageno.lf");
    for (int page = 1; page <= ImportedPages; ++page) {
        after.insert(pageFile(PagesBeforeImport + page), importedPageBytes(page));
        names += PageNameRecord{QString("Folder %1").arg(page)}.toBytes();
    }
    after.insert("pageno.lf", names);
    return after;
}

// The files of pages that the names do not count, each whole as the import wrote it; the rest
// of the folder must then be as before the import.
int pageFilesBeyondTheNames(Folder &data) {
    int beyond = 0;
    for (int page = 1; page <= ImportedPages; ++page) {
        const QString name = pageFile(PagesBeforeImport + page);
        if (data.contains(name) && data.value(name) == importedPageBytes(page)) {
            data.remove(name);
            ++beyond;
        }
    }
    return beyond;
}

// A move of the first row of page 1 to page 2, which has room for one more.
Folder folderBeforeMove() {
    Folder folder;
    folder.insert(pageFile(1), pageBytes(1));
    folder.insert(pageFile(2), pageBytes(2).left((Rows - 1) * UrlRecord::Size));
    folder.insert("pageno.lf", nameBytes(1, 2));
    folder.insert("passwords.lf", {});
    folder.insert("email.lf", {});
    return folder;
}

// Where a killed move left the entry, judged from the page files alone.
enum class MovedEntry { OnTheFirstPage, OnBoth, OnTheSecondPage, Lost, Damaged };

MovedEntry placeOfMovedEntry(const Folder &before, const Folder &found) {
    const QByteArray first = before.value(pageFile(1));
    const QByteArray second = before.value(pageFile(2));
    const QByteArray entry = first.left(UrlRecord::Size);
    const QByteArray foundFirst = found.value(pageFile(1));
    const QByteArray foundSecond = found.value(pageFile(2));
    Folder rest = found;
    rest.remove(pageFile(1));
    rest.remove(pageFile(2));
    Folder restBefore = before;
    restBefore.remove(pageFile(1));
    restBefore.remove(pageFile(2));
    const bool onFirst = foundFirst == first;
    const bool onSecond = foundSecond == second + entry;
    if (rest != restBefore || (!onFirst && foundFirst != first.mid(UrlRecord::Size)) ||
        (!onSecond && foundSecond != second))
        return MovedEntry::Damaged;
    if (onFirst)
        return onSecond ? MovedEntry::OnBoth : MovedEntry::OnTheFirstPage;
    return onSecond ? MovedEntry::OnTheSecondPage : MovedEntry::Lost;
}

} // namespace

class TestKillSave : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKillLeavesTheFilesBeforeOrAfterTheSave();
    void editsKilledAreOfferedAtTheNextStart_data();
    void editsKilledAreOfferedAtTheNextStart();
    void everyKillDuringAnImportLeavesNoPageOrAllOfThem();
    void everyKillDuringAMoveLeavesTheEntryOnAPage();

private:
    bool clickButton(const QString &button);
    bool clickAt(const QString &title, QPoint at);
    bool startSave(QProcess &program, Save save);
    [[nodiscard]] bool startProgram(QProcess &program, const QString &folder);
    void notePositions(const QString &title, QWidget *window);
    void findPositions(const QString &folder);
    bool deleteFirstLine(const QString &title, int line, const QString &deleteButton,
                         const QString &question);
    bool startImport(const QString &path);
    bool startMove(QProcess &typing);
    bool startTyping(QProcess &typing, const QString &title, const QString &keys);
    static void startAgain(const QString &folder);

    XDisplay m_display;
    QMap<QString, QPoint> m_buttons;
    // The lines of List1 and the buttons of each window, by its title: "Passwords row 0".
    QMap<QString, QPoint> m_positions;
};

void TestKillSave::initTestCase() {
    if (!XDisplay::missingTools().isEmpty())
        QSKIP(qPrintable(
            QString("%1 not installed (scripts/test installs it)").arg(XDisplay::missingTools())));
    QVERIFY2(m_display.start(), "Xvfb did not say which display it took");

    // Where the buttons are: the window stands at the top left without a window manager, laid
    // out as here.
    TempWorkDir dir;
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const char *name : {"Command10", "Command1"}) {
        auto *button = form.findChild<QPushButton *>(name);
        QVERIFY(button);
        m_buttons.insert(name, button->mapTo(&form, button->rect().center()));
    }
}

bool TestKillSave::clickButton(const QString &button) {
    return clickAt("Linkfold", m_buttons.value(button));
}

bool TestKillSave::clickAt(const QString &title, QPoint at) {
    const QString window = m_display.findWindow(title);
    return !window.isEmpty() &&
           m_display.xdotool({"mousemove", "--window", window, QString::number(at.x()),
                              QString::number(at.y()), "click", "1"});
}

// Brings the program to the moment of the save and starts it.
bool TestKillSave::startSave(QProcess &program, Save save) {
    if (save == Save::DeletePage)
        return m_display.focusAndType("Linkfold", "ctrl+d") &&
               m_display.focusAndType("Delete Page", "Tab Return");
    // Both questions have the focus on No; Tab takes it to Yes, which Return presses at once.
    if (!m_display.focusAndType("Linkfold", "ctrl+c") ||
        !m_display.focusAndType("Clear Page", "Tab Return") ||
        !m_display.waitUntilGone("Clear Page"))
        return false;
    switch (save) {
    case Save::UpdateDatabase:
        return m_display.focusAndType("Linkfold", "ctrl+u");
    case Save::NextPage:
        return clickButton("Command10");
    case Save::SessionEnd:
        if (!clickButton("Command1") || m_display.findWindow("Passwords").isEmpty())
            return false;
        return ::kill(pid_t(program.processId()), SIGTERM) == 0;
    case Save::DeletePage:
        break;
    }
    return false;
}

// The real program on the folder, on the test's display, its output dropped.
bool TestKillSave::startProgram(QProcess &program, const QString &folder) {
    program.setProcessEnvironment(m_display.programEnvironment());
    program.setWorkingDirectory(folder);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(LINKFOLD_BINARY);
    return program.waitForStarted();
}

// The next start, as the program makes it.
void TestKillSave::startAgain(const QString &folder) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    Form1 next;
    QDir::setCurrent(previous);
}

// File > Import Bookmarks…, the path typed into the file dialog and Return.
bool TestKillSave::startImport(const QString &path) {
    return m_display.focusAndType("Linkfold", "alt+f i") &&
           m_display.focusAndType("Import Bookmarks", "ctrl+a") &&
           m_display.xdotool({"type", "--delay", "0", path}) &&
           m_display.xdotool({"key", "Return"});
}

void TestKillSave::everyKillDuringAnImportLeavesNoPageOrAllOfThem() {
    const int trials = qEnvironmentVariableIsSet("LINKFOLD_IMPORT_KILL_TRIALS")
                           ? qEnvironmentVariableIntValue("LINKFOLD_IMPORT_KILL_TRIALS")
                           : 20;
    QTemporaryDir files;
    QVERIFY(files.isValid());
    const QString path = files.filePath("bookmarks.html");
    writeFolder(files.path(), {{"bookmarks.html", importedFile()}});
    const Folder before = folderBeforeImport();
    const Folder after = folderAfterImport(before);
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo("seed %u", seed);

    int inconsistent = 0;
    int stray = 0;
    int whole = 0;
    int none = 0;
    int beyond = 0;
    // The kill falls at random within a window that widens while no import has been seen to end
    // before its kill and narrows while none has been cut short, so that a slow build (the
    // sanitizers') still lands on both sides.
    quint32 window = 150000;
    for (int trial = 0; trial < trials; ++trial) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeFolder(dir.path(), before);
        QProcess program;
        QVERIFY(startProgram(program, dir.path()));
        const bool started = startImport(path);
        if (started)
            ::usleep(random.bounded(window));
        ::kill(pid_t(program.processId()), SIGKILL);
        program.waitForFinished(10000);
        QVERIFY2(started, qPrintable(QString("trial %1: the import did not start").arg(trial)));
        startAgain(dir.path());
        Folder data = readFolder(dir.path());
        if (data.removeIf([](const auto &entry) { return !isDataFile(entry.key()); }) > 0) {
            ++stray;
            qWarning("trial %d: files other than data files are left behind", trial);
        }
        if (data == after) {
            ++whole;
            if (none == 0)
                window = std::max(window / 2, 1000u);
            continue;
        }
        const int left = pageFilesBeyondTheNames(data);
        if (data == before) {
            ++none;
            if (whole == 0)
                window = std::min(window * 2, 8000000u);
            beyond += left > 0 ? 1 : 0;
            continue;
        }
        ++inconsistent;
        qWarning("trial %d: the folder holds neither no new page nor all of them: %s", trial,
                 qPrintable(QStringList(data.keys()).join(", ")));
    }
    qInfo("import kills: %d, inconsistent: %d, stray files: %d, all pages imported: %d, none: %d "
          "(with page files beyond the names: %d)",
          trials, inconsistent, stray, whole, none, beyond);
    QCOMPARE(inconsistent, 0);
    QCOMPARE(stray, 0);
    if (trials >= 10)
        QVERIFY2(whole > 0 && none > 0, "the kills never fell before or never after the import");
}

void TestKillSave::everyKillLeavesTheFilesBeforeOrAfterTheSave() {
    const int trials = qEnvironmentVariableIsSet("LINKFOLD_KILL_TRIALS")
                           ? qEnvironmentVariableIntValue("LINKFOLD_KILL_TRIALS")
                           : 100;
    const Folder before = fullFolder();
    const Folder deleted = afterDeletingPageOne(before);
    const Folder saved = afterSavingPageOneEmpty(before);
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo("seed %u", seed);

    int inconsistent = 0;
    int stray = 0;
    int interrupted = 0;
    // For each kind of save: trials, and those that ended as after it.
    QMap<int, std::pair<int, int>> reached;
    for (int trial = 0; trial < trials; ++trial) {
        const Save save = Save(trial % 4);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeFolder(dir.path(), before);

        QProcess program;
        QVERIFY(startProgram(program, dir.path()));
        const bool started = startSave(program, save);
        if (started)
            ::usleep(random.bounded(12000u));
        ::kill(pid_t(program.processId()), SIGKILL);
        program.waitForFinished(10000);
        QVERIFY2(started, qPrintable(QString("trial %1 (%2): the program did not get to the save")
                                         .arg(trial)
                                         .arg(saveName(save))));

        if (QFileInfo::exists(dir.filePath(OwnFiles::journalName("pageno.lf"))))
            ++interrupted;
        startAgain(dir.path());
        const Folder found = readFolder(dir.path());
        const Folder &after = save == Save::DeletePage ? deleted : saved;
        bool whole = true;
        bool temporary = false;
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            // The cleared page, kept for the next start when the kill came before its save.
            if (it.key() == OwnFiles::recoveryName("urls 1.lf") && it.value().isEmpty())
                continue;
            if (!isDataFile(it.key())) {
                temporary = true;
                qWarning("trial %d (%s): \"%s\" is left behind", trial, saveName(save),
                         qPrintable(it.key()));
            } else if (it.value().size() % recordSize(it.key()) != 0)
                whole = false;
        }
        if (temporary)
            ++stray;
        Folder data = found;
        data.removeIf([](const auto &entry) { return !isDataFile(entry.key()); });
        ++reached[int(save)].first;
        reached[int(save)].second += data == after ? 1 : 0;
        if (!whole || (data != before && data != after)) {
            ++inconsistent;
            qWarning("trial %d (%s): the folder is neither as before nor as after the save", trial,
                     saveName(save));
        }
    }
    qInfo("kills: %d, inconsistent: %d, stray temporary files: %d (deletions cut short: %d)",
          trials, inconsistent, stray, interrupted);
    QCOMPARE(inconsistent, 0);
    QCOMPARE(stray, 0);
    // A save that never once got done before the kill was not reached by the keys and clicks.
    for (auto it = reached.cbegin(); it != reached.cend(); ++it) {
        qInfo("%s: %d kills, %d after the save", saveName(Save(it.key())), it.value().first,
              it.value().second);
        if (it.value().first >= 10)
            QVERIFY2(it.value().second > 0, saveName(Save(it.key())));
    }
}

void TestKillSave::notePositions(const QString &title, QWidget *window) {
    const auto *lines = control<QListView>(window, "List1");
    for (int row = 0; row < lineCount(lines); ++row)
        m_positions.insert(QString("%1 row %2").arg(title).arg(row),
                           lines->viewport()->mapTo(window, lineRect(lines, row).center()));
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        m_positions.insert(title + " " + button->objectName(),
                           button->mapTo(window, button->rect().center()));
}

// Laid out here as the program lays them out on the display.
void TestKillSave::findPositions(const QString &folder) {
    Form1 form(folder);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    notePositions("Linkfold", &form);
    for (const KilledBook &book : KilledBooks) {
        ModalDriver driver;
        driver
            .window(book.title,
                    [&](QWidget *w) {
                        notePositions(book.title, w);
                        w->close();
                    })
            .start();
        control<QPushButton>(&form, book.opener)->click();
        QVERIFY2(driver.finish(), qPrintable(driver.failure()));
    }
}

// Selects a line with the mouse, presses the window's delete button and answers Yes.
bool TestKillSave::deleteFirstLine(const QString &title, int line, const QString &deleteButton,
                                   const QString &question) {
    // The question has the focus on No; Tab takes it to Yes.
    return clickAt(title, m_positions.value(QString("%1 row %2").arg(title).arg(line))) &&
           clickAt(title, m_positions.value(title + " " + deleteButton)) &&
           m_display.focusAndType(question, "Tab Return") && m_display.waitUntilGone(question);
}

void TestKillSave::editsKilledAreOfferedAtTheNextStart_data() {
    QTest::addColumn<int>("book"); // -1: the page
    QTest::addColumn<bool>("restore");
    QTest::newRow("the page, Yes") << -1 << true;
    QTest::newRow("the page, No") << -1 << false;
    QTest::newRow("the password book, Yes") << 0 << true;
    QTest::newRow("the password book, No") << 0 << false;
    QTest::newRow("the address book, Yes") << 1 << true;
}

// Edits made with the mouse and killed a while after are in the recovery file alone; the next
// start asks, and Yes brings them back unsaved for the save that follows.
void TestKillSave::editsKilledAreOfferedAtTheNextStart() {
    QFETCH(int, book);
    QFETCH(bool, restore);
    const Folder before = smallFolder();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFolder(dir.path(), before);
    findPositions(dir.path());
    writeFolder(dir.path(), before);

    Folder edited = before;
    QString copyName;
    QProcess program;
    QVERIFY(startProgram(program, dir.path()));
    if (book < 0) {
        QVERIFY(deleteFirstLine("Linkfold", 1, "Command6", "Delete URL"));
        QVERIFY(deleteFirstLine("Linkfold", 0, "Command6", "Delete URL"));
        edited.insert(pageFile(1), before.value(pageFile(1)).mid(2 * UrlRecord::Size));
        copyName = OwnFiles::recoveryName(pageFile(1));
    } else {
        const KilledBook &killed = KilledBooks.at(book);
        QVERIFY(clickAt("Linkfold", m_positions.value("Linkfold " + killed.opener)));
        QVERIFY(deleteFirstLine(killed.title, 0, "Command4", killed.deleteTitle));
        edited.insert(killed.file, before.value(killed.file).mid(killed.recordSize));
        copyName = OwnFiles::recoveryName(killed.file);
    }
    Folder kept = before;
    kept.insert(copyName, edited.value(book < 0 ? pageFile(1) : KilledBooks.at(book).file));
    QElapsedTimer waited;
    waited.start();
    // The lock of the program killed stays until the next start takes it over.
    const auto foundBesideTheLock = [&] {
        Folder found = readFolder(dir.path());
        found.remove(OwnFiles::lockName());
        return found;
    };
    while (foundBesideTheLock() != kept && waited.elapsed() < 10000)
        QTest::qWait(20);
    ::kill(pid_t(program.processId()), SIGKILL);
    program.waitForFinished(10000);
    QCOMPARE(foundBesideTheLock(), kept);

    QProcess next;
    QVERIFY(startProgram(next, dir.path()));
    // The question has the focus on Yes; Tab takes it to No.
    QVERIFY(m_display.focusAndType("Restore Unsaved Changes", restore ? "Return" : "Tab Return"));
    QVERIFY(m_display.waitUntilGone("Restore Unsaved Changes"));
    if (restore && book < 0)
        QVERIFY(m_display.focusAndType("Linkfold", "ctrl+u") &&
                m_display.focusAndType("Update Database", "Return") &&
                m_display.waitUntilGone("Update Database"));
    else if (restore)
        QVERIFY(m_display.focusAndType(KilledBooks.at(book).title, "alt+o") &&
                m_display.waitUntilGone(KilledBooks.at(book).title));
    QVERIFY(m_display.focusAndType("Linkfold", "ctrl+q") &&
            m_display.focusAndType("Exit Linkfold", "Return"));
    QVERIFY(next.waitForFinished(10000));
    QCOMPARE(next.exitStatus(), QProcess::NormalExit);
    QCOMPARE(next.exitCode(), 0);
    QCOMPARE(readFolder(dir.path()), restore ? edited : before);
}

// Gives the window the focus and types the keys without waiting until they are sent, so that a
// kill can come before the program has read them.
bool TestKillSave::startTyping(QProcess &typing, const QString &title, const QString &keys) {
    const QString window = m_display.findWindow(title);
    if (window.isEmpty() || !m_display.xdotool({"windowfocus", "--sync", window}))
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display.name());
    typing.setProcessEnvironment(environment);
    typing.start("xdotool", QStringList{"key"} + keys.split(' '));
    return typing.waitForStarted();
}

// Selects the first row with the mouse, chooses Move URL to Page and page 2 in the picker: the
// second Down selects it, the first being the page on screen. The Return that moves the entry
// is being typed when this returns.
bool TestKillSave::startMove(QProcess &typing) {
    return clickAt("Linkfold", m_positions.value("Linkfold row 0")) &&
           m_display.focusAndType("Linkfold", "ctrl+m") &&
           m_display.focusAndType("Move URL to Page", "Down Down") &&
           startTyping(typing, "Move URL to Page", "Return");
}

// The entry moved is killed on its way: around the write of the page it goes to, or around the
// save of the page it leaves that Update Database makes after it. It must be on one page or on
// both, and every other row and file as it was.
void TestKillSave::everyKillDuringAMoveLeavesTheEntryOnAPage() {
    const int trials = qEnvironmentVariableIsSet("LINKFOLD_MOVE_KILL_TRIALS")
                           ? qEnvironmentVariableIntValue("LINKFOLD_MOVE_KILL_TRIALS")
                           : 30;
    const Folder before = folderBeforeMove();
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeFolder(dir.path(), before);
        Form1 form(dir.path());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        notePositions("Linkfold", &form);
    }
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo("seed %u", seed);

    QMap<MovedEntry, int> found;
    // Each kind of trial has its own window for the kill, which narrows while no kill has come
    // before the write it aims at and widens while none has come after it, as for the import.
    struct Aim {
        MovedEntry before;
        MovedEntry after;
        quint32 window;
        bool cameBefore = false;
        bool cameAfter = false;
    };
    Aim aims[] = {{MovedEntry::OnTheFirstPage, MovedEntry::OnBoth, 4000},
                  {MovedEntry::OnBoth, MovedEntry::OnTheSecondPage, 4000}};
    for (int trial = 0; trial < trials; ++trial) {
        const bool withSave = trial % 2 == 1;
        Aim &aim = aims[withSave ? 1 : 0];
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeFolder(dir.path(), before);
        QProcess program;
        QVERIFY(startProgram(program, dir.path()));
        QProcess typing;
        QProcess saving;
        bool started = startMove(typing);
        if (started && withSave)
            started = typing.waitForFinished(10000) &&
                      m_display.waitUntilGone("Move URL to Page") &&
                      startTyping(saving, "Linkfold", "ctrl+u");
        if (started)
            ::usleep(random.bounded(aim.window));
        ::kill(pid_t(program.processId()), SIGKILL);
        program.waitForFinished(10000);
        typing.waitForFinished(10000);
        saving.waitForFinished(10000);
        QVERIFY2(started, qPrintable(QString("trial %1: the move did not start").arg(trial)));
        startAgain(dir.path());
        Folder data = readFolder(dir.path());
        data.removeIf([](const auto &entry) { return !isDataFile(entry.key()); });
        const MovedEntry place = placeOfMovedEntry(before, data);
        aim.cameBefore |= place == aim.before;
        aim.cameAfter |= place == aim.after;
        if (place == aim.after && !aim.cameBefore)
            aim.window = std::max(aim.window / 2, 100u);
        if (place == aim.before && !aim.cameAfter)
            aim.window = std::min(aim.window * 2, 4000000u);
        ++found[place];
        if (place == MovedEntry::Lost || place == MovedEntry::Damaged)
            qWarning("trial %d: the entry is %s", trial,
                     place == MovedEntry::Lost ? "on neither page" : "not all that changed");
    }
    qInfo("move kills: %d, entry on page 1 only: %d, on both: %d, on page 2 only: %d, lost: %d, "
          "other rows or files changed: %d",
          trials, found.value(MovedEntry::OnTheFirstPage), found.value(MovedEntry::OnBoth),
          found.value(MovedEntry::OnTheSecondPage), found.value(MovedEntry::Lost),
          found.value(MovedEntry::Damaged));
    QCOMPARE(found.value(MovedEntry::Lost), 0);
    QCOMPARE(found.value(MovedEntry::Damaged), 0);
    // The kills fell on both sides of the write of the other page.
    if (trials >= 10)
        QVERIFY2(found.value(MovedEntry::OnBoth) + found.value(MovedEntry::OnTheSecondPage) > 0 &&
                     found.value(MovedEntry::OnTheFirstPage) + found.value(MovedEntry::OnBoth) > 0,
                 "the kills never fell before or never after the move");
}

QTEST_MAIN(TestKillSave)
#include "test_killsave.moc"
