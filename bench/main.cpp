// SPDX-License-Identifier: MIT
// Measures what the user waits for in Linkfold against the floor that Qt and the disk set, and
// fails when a budget is missed. Run by scripts/bench, which gives it its own Xvfb.
#include "datafolder.h"
#include "interactions.h"
#include "linkcheck.h"
#include "probe.h"
#include "program.h"
#include "screenmeasures.h"

#include "main/form1.h"

#include <X11/keysym.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

// Rounds numbered below this are run in full but not recorded. At least one is needed by
// `startUpRows`, whose very first floor window opens before its size is known.
constexpr int WarmUps = 2;
constexpr int BigBook = 10000;
constexpr int SlowQuietMs = 1000;

// An even count averages the two middle values: 1, 2, 3, 4 gives 2.5. An empty list ends the
// program because indexing the samples with an unknown key makes an empty list, so a key spelt
// differently where it is filled and where it is read is caught here.
double median(QList<double> values) {
    if (values.isEmpty())
        qFatal("a measure has no sample");
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// The unit may carry more words after it, as in "12.3 ms plain window".
QString figure(double value, const char *unit, int decimals = 1) {
    return QStringLiteral("%1 %2").arg(value, 0, 'f', decimals).arg(QLatin1String(unit));
}

// Prints each table row as it is handed in and remembers the names of those that missed. Notes
// wait for `finish`, as text between two rows would break the table.
class Report {
public:
    void row(const QString &measure, const QString &linkfold, const QString &floor,
             const QString &ratio, const QString &budget, bool met) {
        std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(measure), qPrintable(linkfold),
                    qPrintable(floor), qPrintable(ratio), qPrintable(budget),
                    met ? "met" : "MISSED");
        if (!met)
            m_missed.append(measure);
    }
    // A measure in ms against a budget of its own, without a floor.
    void limit(const QString &measure, double ms, double budgetMs) {
        // A budget of 0 or less means none: a dash is shown and the row counts as met. The
        // comparison uses the unrounded time, so 20.04 ms against 20 prints as "20.0 ms" and is
        // still missed.
        row(measure, figure(ms, "ms"), QStringLiteral("–"), QStringLiteral("–"),
            budgetMs > 0 ? QStringLiteral("≤ %1 ms").arg(budgetMs) : QStringLiteral("–"),
            budgetMs <= 0 || ms <= budgetMs);
    }
    void note(const QString &text) { m_notes.append(text); }
    void finish() const {
        for (const QString &text : m_notes)
            std::printf("\n%s\n", qPrintable(text));
        if (!m_missed.isEmpty())
            std::printf("\nMissed: %s.\n", qPrintable(m_missed.join(QStringLiteral("; "))));
        // Rows may sit in the stdout buffer until here when the output goes to a file or pipe.
        std::fflush(stdout);
    }
    bool missed() const { return !m_missed.isEmpty(); }

private:
    QStringList m_missed;
    QStringList m_notes;
};

struct Paths {
    QString linkfold;
    QString floor;
    QString root;
    QString dir(const char *name) const { return root + u'/' + QLatin1String(name); }
};

// What NEXT cannot avoid, timed here without a window: the page written, synced and renamed
// into place, the folder synced, the page's name record written and synced, the next read.
double rawIo(const QString &dataDir) {
    // The page is built before the clock starts, so that only disk work is timed.
    const QByteArray page = BenchData::pageFile(1);
    const QByteArray folder = QFile::encodeName(dataDir);
    // A name of its own, so that the page files Linkfold is using in this folder stay untouched.
    const QByteArray target = folder + "/floor.lf";
    const qint64 started = MonotonicNs();
    // The temporary file lies in the target's folder because a rename works only within one file
    // system. `mkostemp` writes the final name into this array, which the rename then uses.
    QByteArray temporary = folder + "/.floor-XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0 || ::write(fd, page.constData(), size_t(page.size())) != page.size() ||
        ::fdatasync(fd) != 0 || ::close(fd) != 0 ||
        ::rename(temporary.constData(), target.constData()) != 0)
        qFatal("cannot write the raw page");
    // Syncing the file does not cover its directory entry; the rename is made lasting by syncing
    // the folder.
    fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0)
        qFatal("cannot sync the folder");
    // Only the size and the place of this write matter: the first 50 bytes of the page go over the
    // name record of page 1.
    fd = ::open((folder + "/pageno.lf").constData(), O_RDWR);
    if (fd < 0 || ::pwrite(fd, page.constData(), 50, 0) != 50 || ::fdatasync(fd) != 0 ||
        ::close(fd) != 0)
        qFatal("cannot write the raw name record");
    QByteArray read(page.size(), '\0');
    fd = ::open(target.constData(), O_RDONLY);
    if (fd < 0 || ::read(fd, read.data(), size_t(read.size())) != read.size() || ::close(fd))
        qFatal("cannot read the raw page");
    const double ms = double(MonotonicNs() - started) / 1e6;
    // Compared after the clock has stopped, so that the check costs nothing in the figure.
    if (read != page)
        qFatal("the raw page read back wrong");
    return ms;
}

// Start-up, each run a process of its own, alternating which of the two goes first so that a
// slow moment of the machine favours neither. Gives the main window's size for the floor.
void startUpRows(Report &report, XSession &x, const Paths &paths, int runs, QSize &size) {
    ScreenMeasures screen(x);
    const QString dir = paths.dir("start-up");
    Samples samples;
    for (int run = 0; run < WarmUps + runs; ++run) {
        // Even runs start the floor first, odd runs Linkfold. In run 0 the floor therefore gets
        // the unset size; that run is a warm-up, and from run 1 on the size of a real Linkfold
        // window is known.
        for (const bool floor : {run % 2 == 0, run % 2 != 0}) {
            Program program(floor ? paths.floor : paths.linkfold,
                            floor ? QStringList{dir, QString::number(size.width()),
                                                QString::number(size.height())}
                                  : QStringList{dir});
            const double ms = screen.startUp(program.started());
            // Kept for the caller too: `nextSamples` opens its floor window in this size.
            if (!floor)
                x.windowSize(x.newestWindow(), size.rwidth(), size.rheight());
            // The memory is read here, before `stop` ends the process it belongs to.
            if (run >= WarmUps) {
                samples[floor ? "floor" : "linkfold"].append(ms);
                samples[floor ? "floor memory" : "linkfold memory"].append(program.peakMb());
            }
            program.stop();
            x.quieten(100);
        }
    }
    const double ms = median(samples["linkfold"]), floorMs = median(samples["floor"]);
    // The budget is a ratio: a floor of 100 ms allows 130 ms.
    report.row(QStringLiteral("start-up to the window painted"), figure(ms, "ms"),
               figure(floorMs, "ms plain window"),
               QStringLiteral("%1 ×").arg(ms / floorMs, 0, 'f', 2), QStringLiteral("≤ 1.3 ×"),
               ms <= 1.3 * floorMs);
    // Memory is judged by the difference and not by a ratio: a floor of 60 MB allows 65 MB.
    const double mb = median(samples["linkfold memory"]);
    const double floorMb = median(samples["floor memory"]);
    report.row(QStringLiteral("peak memory (VmHWM) then"), figure(mb, "MB"),
               figure(floorMb, "MB plain window"),
               QStringLiteral("+%1 MB").arg(mb - floorMb, 0, 'f', 1), QStringLiteral("≤ +5 MB"),
               mb - floorMb <= 5);
}

// NEXT in Linkfold and in the floor window below it, round by round with the raw disk work,
// so that the disk's moods fall on all three alike.
void nextSamples(XSession &x, const Paths &paths, const QSize &size, int runs, Samples &samples) {
    // Each program gets a folder of its own, since both write page files and name records when
    // they switch pages.
    const QString dir = paths.dir("run");
    const QString floorDir = paths.dir("floor");
    Program linkfold(paths.linkfold, {dir});
    ScreenMeasures screen(x);
    screen.startUp(linkfold.started());
    // Must be read before the floor window opens, which is then the newest.
    const uint32_t linkfoldWindow = x.newestWindow();
    screen.focusNext(dir);
    // Linkfold's height is passed again as TOP: with a height of 600 the floor window is placed at
    // 600 and down.
    Program floor(paths.floor, {floorDir, QString::number(size.width()),
                                QString::number(size.height()), QString::number(size.height())});
    screen.startUp(floor.started());
    const uint32_t floorWindow = x.newestWindow();
    // The first page switch after a window has been given the keyboard is slower, in Linkfold
    // (about 45 against 20 ms here) more than in the floor: each window switches once untimed.
    const auto nextIn = [&](uint32_t window, const QString &pageDir) {
        // Each NEXT is followed by a BACK, so the timed one starts from the same page in each
        // round, and so does the other window's next turn.
        x.focus(window);
        x.quieten();
        screen.next(pageDir);
        screen.back(pageDir);
        const double ms = screen.next(pageDir);
        screen.back(pageDir);
        return ms;
    };
    for (int run = 0; run < WarmUps + runs; ++run) {
        const double ms = nextIn(linkfoldWindow, dir);
        const double floorMs = nextIn(floorWindow, floorDir);
        // Done in Linkfold's folder after both windows had their turn, so that each round yields
        // one value of each of the three.
        const double rawMs = rawIo(dir);
        if (run < WarmUps)
            continue;
        samples["next"].append(ms);
        samples["floor next"].append(floorMs);
        samples["raw io"].append(rawMs);
    }
}

void restoreBooks(const QString &dir, int rows) {
    BenchData::writeFile(QDir(dir).filePath(QStringLiteral("passwords.lf")),
                         BenchData::passwordFile(rows));
    BenchData::writeFile(QDir(dir).filePath(QStringLiteral("email.lf")),
                         BenchData::addressFile(rows));
}

// Every sort of both books, and an opening without a sort; each opening reads the books in
// descending order again.
void books(ScreenMeasures &screen, const QString &dir, int rows, Samples &samples,
           const QString &suffix) {
    // The name is also the start of the sample keys, and the last number is how many sorts the
    // book has. `interactionRows` lists the same sorts in the same order.
    for (const auto &[mnemonic, name, sorts] :
         {std::tuple{uint32_t(XK_p), QStringLiteral("Passwords"), 3},
          std::tuple{uint32_t(XK_m), QStringLiteral("Email Addresses"), 2}}) {
        // Place -1 opens the book without a sort. One call thus makes four openings of Passwords
        // and three of Email Addresses.
        for (int place = -1; place < sorts; ++place) {
            restoreBooks(dir, rows);
            screen.book(mnemonic, name, place, samples, suffix);
        }
    }
    // Leaves the folder in descending order after the last sort as well, for whatever opens the
    // books next, such as the cold openings of the following big-book run.
    restoreBooks(dir, rows);
}

const QString FindWords = QStringLiteral("site 12");
// Each generated comment starts with this word, so all 30 × 100 rows carry it.
const QString FindAll = QStringLiteral("Comment");

void linkfoldSession(XSession &x, const Paths &paths, int runs, Samples &samples) {
    const QString dir = paths.dir("run");
    Program linkfold(paths.linkfold, {dir});
    ScreenMeasures screen(x);
    screen.startUp(linkfold.started());
    screen.focusNext(dir);
    for (int run = 0; run < WarmUps + runs; ++run) {
        // Collects one round apart from the rest, because `books` records straight into the map it
        // is given. A warm-up round is then dropped by not copying it.
        Samples round;
        for (int place = 0; place < 3; ++place)
            round[QStringLiteral("url sort %1").arg(place)].append(screen.urlSort(place, dir));
        books(screen, dir, BenchData::Rows, round, {});
        round["find words"].append(screen.find(FindWords));
        round["find all"].append(screen.find(FindAll));
        round["find duplicates"].append(screen.findDuplicates());
        if (run < WarmUps)
            continue;
        for (auto measure = round.cbegin(); measure != round.cend(); ++measure)
            samples[measure.key()].append(measure.value());
    }
    // A single value after the last round, so its median is the value itself. As a peak it covers
    // the warm-ups too.
    samples["memory find"].append(linkfold.peakMb());
}

// The kernel drops only clean pages, so the sync must come first. Writing to the control file
// needs root's rights; without them the result is false and the run goes on.
bool dropCaches() {
    ::sync();
    QFile control(QStringLiteral("/proc/sys/vm/drop_caches"));
    return control.open(QIODevice::WriteOnly) && control.write("3\n") == 2;
}

// Books of 10 000 rows, each run in a process of its own: the first opening of each book
// after the page cache was dropped, then the warm openings and the sorts.
bool bigBookSessions(XSession &x, const Paths &paths, int runs, Samples &samples) {
    const QString dir = paths.dir("big");
    bool dropped = true;
    // There are no warm-ups here: each run is recorded, because the first opening in a fresh
    // process is itself one of the measures.
    for (int run = 0; run < runs; ++run) {
        Program linkfold(paths.linkfold, {dir});
        ScreenMeasures screen(x, SlowQuietMs);
        screen.startUp(linkfold.started());
        x.focus(x.newestWindow());
        x.quieten();
        // The call stands on the left so that a failure in one run does not keep the next from
        // trying; with the operands swapped, `&&` would skip it.
        dropped = dropCaches() && dropped;
        // Both cold openings must come before `books`, which rewrites the files and so brings them
        // back into the page cache.
        screen.book(XK_p, QStringLiteral("Passwords"), -1, samples, QStringLiteral(" cold"));
        screen.book(XK_m, QStringLiteral("Email Addresses"), -1, samples, QStringLiteral(" cold"));
        books(screen, dir, BigBook, samples, QStringLiteral(" big"));
        samples["memory big"].append(linkfold.peakMb());
        linkfold.stop();
        x.quieten(100);
    }
    return dropped;
}

// Every page a copy of page 1: 100 URLs held 30 times each, 3 000 entries listed.
void duplicatesSession(XSession &x, const Paths &paths, int runs, Samples &samples) {
    const QString dir = paths.dir("duplicates");
    BenchData::writeFolder(dir);
    // The folder was written whole just before; pages 2 to 30 are now replaced, while the page
    // names and the books stay.
    for (int page = 2; page <= BenchData::Pages; ++page)
        BenchData::writeFile(QDir(dir).filePath(QStringLiteral("urls %1.lf").arg(page)),
                             BenchData::pageFile(1));
    Program linkfold(paths.linkfold, {dir});
    ScreenMeasures screen(x);
    screen.startUp(linkfold.started());
    x.focus(x.newestWindow());
    x.quieten();
    for (int run = 0; run < WarmUps + runs; ++run) {
        const double ms = screen.findDuplicates();
        if (run >= WarmUps)
            samples["find duplicates all"].append(ms);
    }
    samples["memory duplicates"].append(linkfold.peakMb());
}

// 200 × 100 makes the 20 000 that the row labels in `interactionRows` state as fixed text; change
// them together.
constexpr int ImportFolders = 200;
constexpr int ImportLinks = 100;

// An import of 20 000 bookmarks into a folder of one empty page, each run a fresh folder.
void importSessions(XSession &x, const Paths &paths, int runs, Samples &samples) {
    // The bookmark file lies outside the data folder that each run deletes, so writing it once is
    // enough.
    const QString home = paths.dir("import-home");
    QDir().mkpath(home);
    BenchData::writeFile(QDir(home).filePath(QStringLiteral("bookmarks.html")),
                         BenchData::bookmarkFile(ImportFolders, ImportLinks));
    for (int run = 0; run < runs; ++run) {
        const QString dir = paths.dir("import");
        // Without this a later run would import into the pages that the run before it left behind.
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        Program linkfold(paths.linkfold, {dir}, home);
        ScreenMeasures screen(x, SlowQuietMs);
        screen.startUp(linkfold.started());
        x.focus(x.newestWindow());
        x.quieten();
        // One import gives two times, kept under separate keys: up to the folder chooser, and from
        // there to the summary.
        const auto [chooserMs, importMs] = screen.import(QStringLiteral("bookmarks.html"));
        samples["import chooser"].append(chooserMs);
        samples["import write"].append(importMs);
        samples["memory import"].append(linkfold.peakMb());
        linkfold.stop();
        x.quieten(100);
    }
}

// Runs only after all the sessions have filled the samples: a key still empty ends the program in
// `median`.
void interactionRows(Report &report, Samples &samples) {
    const double next = median(samples["next"]);
    const double floorNextMs = median(samples["floor next"]);
    report.row(QStringLiteral("NEXT: save, load and show 100 full rows"), figure(next, "ms"),
               QStringLiteral("%1 plain window (raw I/O %2)")
                   .arg(figure(floorNextMs, "ms"), figure(median(samples["raw io"]), "ms", 2)),
               QStringLiteral("%1 ×").arg(next / floorNextMs, 0, 'f', 2), QStringLiteral("≤ 1.5 ×"),
               next <= 1.5 * floorNextMs);
    const QStringList urlSorts = {QStringLiteral("description"), QStringLiteral("passwords"),
                                  QStringLiteral("e-mail addresses")};
    // The position in the list is the `place` that `linkfoldSession` put into the key, so the
    // order of these names must follow the order of the sorts there.
    for (int place = 0; place < urlSorts.size(); ++place)
        report.limit(QStringLiteral("sort URLs by %1, 100 rows").arg(urlSorts.at(place)),
                     median(samples[QStringLiteral("url sort %1").arg(place)]), 20);
    const QList<std::pair<QString, QStringList>> bookSorts = {
        {QStringLiteral("Passwords"),
         {QStringLiteral("login name"), QStringLiteral("password"), QStringLiteral("expiry date")}},
        {QStringLiteral("Email Addresses"),
         {QStringLiteral("name"), QStringLiteral("mailing date")}}};
    // The suffix picks the samples and the last two numbers are the budgets in ms for a sort and
    // an opening. The big books have 50 for a sort and 0, so none, for an opening. "Passwords",
    // place 2 and " big" read the key "Passwords sort 2 big".
    for (const auto &[suffix, rows, sortBudget, openBudget] :
         {std::tuple{QString(), QStringLiteral("100 rows"), 20, 20},
          std::tuple{QStringLiteral(" big"), QStringLiteral("10 000 rows"), 50, 0}}) {
        for (const auto &[book, sorts] : bookSorts) {
            for (int place = 0; place < sorts.size(); ++place)
                report.limit(
                    QStringLiteral("sort %1 by %2, %3").arg(book.toLower(), sorts.at(place), rows),
                    median(
                        samples[QStringLiteral("%1 sort %2%3").arg(book).arg(place).arg(suffix)]),
                    sortBudget);
            report.limit(
                QStringLiteral("open %1%2, %3")
                    .arg(book, suffix.isEmpty() ? QString() : QStringLiteral(" warm"), rows),
                median(samples[book + QStringLiteral(" open") + suffix]), openBudget);
            report.limit(QStringLiteral("close %1 (Done), %2").arg(book, rows),
                         median(samples[book + QStringLiteral(" close") + suffix]), 0);
        }
    }
    for (const QString &book : {QStringLiteral("Passwords"), QStringLiteral("Email Addresses")})
        report.limit(QStringLiteral("open %1 cold, 10 000 rows").arg(book),
                     median(samples[book + QStringLiteral(" open cold")]), 0);
    report.limit(QStringLiteral("Find two words, \"%1\", over 30 full pages").arg(FindWords),
                 median(samples["find words"]), 50);
    report.limit(QStringLiteral("Find \"%1\" over 30 full pages: 3 000 found").arg(FindAll),
                 median(samples["find all"]), 50);
    report.limit(QStringLiteral("Find Duplicates over 30 full pages: page 1 saved, 3 000 URLs "
                                "compared, none found"),
                 median(samples["find duplicates"]), 250);
    report.limit(QStringLiteral("Find Duplicates over 30 copies of a full page: 3 000 entries "
                                "listed"),
                 median(samples["find duplicates all"]), 500);
    report.limit(QStringLiteral("import 20 000 bookmarks: the file chosen to the folder chooser"),
                 median(samples["import chooser"]), 0);
    report.limit(QStringLiteral("import: Import in the chooser to the summary, 30 pages written"),
                 median(samples["import write"]), 0);
    // These rows only inform: they have no budget and are passed as met, so they cannot fail the
    // run.
    for (const auto &[key, after] :
         {std::pair{"memory find", "the measures above and two Finds"},
          std::pair{"memory duplicates", "listing 3 000 entries of 100 duplicate URLs"},
          std::pair{"memory big", "opening and sorting both books of 10 000 rows"},
          std::pair{"memory import", "importing 20 000 bookmarks"}})
        report.row(QStringLiteral("peak memory after %1").arg(QLatin1String(after)),
                   figure(median(samples[key]), "MB"), QStringLiteral("–"), QStringLiteral("–"),
                   QStringLiteral("–"), true);
}

// Unlike the sessions, this opens the main window inside the bench's own process, because the link
// check runs here too and its effect on NEXT can only be seen in the same process.
void linkCheckRows(Report &report, const QString &dir, int runs) {
    Form1 form(dir);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the main window was not exposed");
    Interactions interactions(form);
    const LinkCheckFigures check = MeasureLinkCheck(interactions, runs);
    // With a floor of 6.25 s, up to 8.125 s is met.
    report.row(QStringLiteral("check 2 000 links on 50 hosts, 100 ms each"),
               figure(check.seconds * 1000, "ms"),
               figure(check.floorSeconds * 1000, "ms by the limits", 0),
               QStringLiteral("%1 ×").arg(check.seconds / check.floorSeconds, 0, 'f', 2),
               QStringLiteral("≤ 1.3 ×"), check.seconds <= 1.3 * check.floorSeconds);
    report.row(QStringLiteral("peak memory added by that check"), figure(check.addedMb, "MB"),
               QStringLiteral("–"), QStringLiteral("+%1 MB").arg(check.addedMb, 0, 'f', 1),
               QStringLiteral("≤ +30 MB"), check.addedMb <= 30);
    // The budget compares NEXT with itself, idle against busy, in the same window and with the
    // same kind of click; the times from the X session do not enter.
    report.row(QStringLiteral("NEXT while a check runs (in this process, QTest click)"),
               figure(check.busyNextMs, "ms"), figure(check.idleNextMs, "ms idle", 2),
               QStringLiteral("%1 ×").arg(check.busyNextMs / check.idleNextMs, 0, 'f', 2),
               QStringLiteral("≤ 2 ×"), check.busyNextMs <= 2 * check.idleNextMs);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Linkfold Bench"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 && args.size() != 4)
        qFatal("usage: linkfold_bench LINKFOLD FLOOR_WINDOW [RUNS]");
    // A RUNS that is not a number reads as 0. Only the warm-ups are then run, and the first median
    // ends the program for want of a sample.
    const int runs = args.size() > 3 ? args.at(3).toInt() : 11;
    // On the disk the build lies on, so that syncing costs what it costs the user.
    const Paths paths{args.at(1), args.at(2),
                      QCoreApplication::applicationDirPath() + QStringLiteral("/bench-data")};
    // Clears what a run that ended early left behind, since `qFatal` does not reach the removal at
    // the end.
    QDir(paths.root).removeRecursively();
    for (const char *name : {"start-up", "run", "floor"})
        BenchData::writeFolder(paths.dir(name));
    BenchData::writeFolder(paths.dir("big"), BigBook);

    std::printf("Medians of %d runs after %d warm-ups; every measure from the key that "
                "triggers it to the last change on the screen.\n\n",
                runs, WarmUps);
    // Six columns, as `Report::row` prints them; the last, without a heading, holds "met" or
    // "MISSED".
    std::printf("| measure | Linkfold | floor | ratio | budget | |\n|---|---|---|---|---|---|\n");
    Report report;
    XSession x;
    QSize size;
    // Has to come first: it fills in the window size that `nextSamples` needs.
    startUpRows(report, x, paths, runs, size);
    Samples samples;
    nextSamples(x, paths, size, runs, samples);
    linkfoldSession(x, paths, runs, samples);
    if (!bigBookSessions(x, paths, runs, samples))
        report.note(QStringLiteral("The page cache could not be dropped: a cold opening is the "
                                   "first in a fresh process."));
    importSessions(x, paths, runs, samples);
    duplicatesSession(x, paths, runs, samples);
    interactionRows(report, samples);
    linkCheckRows(report, paths.dir("run"), runs);
    // Printed after the last row, as the notes and the list of misses follow the table.
    report.finish();
    QDir(paths.root).removeRecursively();
    // The exit status is 1 as soon as one budget was missed, so that a calling script can fail on
    // it.
    return report.missed() ? 1 : 0;
}
