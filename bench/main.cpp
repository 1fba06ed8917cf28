// Measures what the user waits for in Linkfold against the floor that Qt and the disk set, and
// fails when a budget is missed. Run by scripts/bench.
#include "bookmarkimport.h"
#include "datafolder.h"
#include "interactions.h"
#include "linkcheck.h"
#include "probe.h"

#include "main/form1.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int WarmUps = 3;

struct StartupSample {
    double ms = 0;
    double peakMb = 0;
    double applicationMs = 0;
    double windowMs = 0;
};

StartupSample startUp(const QString &program, const QString &dir) {
    QProcess process;
    process.setWorkingDirectory(dir);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = MonotonicNs();
    process.start(program, {dir});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 4)
        qFatal("%s reported nothing", qPrintable(program));
    const auto since = [&](int field) {
        return double(fields.at(field).toLongLong() - started) / 1e6;
    };
    return {since(0), fields.at(1).toDouble() / 1024, since(2), since(3)};
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

class Report {
public:
    void row(const QString &measure, double linkfold, const QString &floor, const QString &ratio,
             const QString &budget, bool met) {
        std::printf("| %s | %.1f %s | %s | %s | %s | %s |\n", qPrintable(measure), linkfold,
                    measure.startsWith(QLatin1String("peak")) ? "MB" : "ms", qPrintable(floor),
                    qPrintable(ratio), qPrintable(budget), met ? "met" : "MISSED");
        m_missed = m_missed || !met;
    }
    bool missed() const { return m_missed; }
    void note(const QString &text) { m_notes.append(text); }
    void printNotes() const {
        for (const QString &text : m_notes)
            std::printf("\n%s\n", qPrintable(text));
    }

private:
    bool m_missed = false;
    QStringList m_notes;
};

void startUpRows(Report &report, const QString &dir, int runs) {
    const QString bin = QCoreApplication::applicationDirPath();
    const QString floorProgram = bin + QStringLiteral("/bench_startup_floor");
    const QString linkfoldProgram = bin + QStringLiteral("/bench_startup_linkfold");
    QList<double> floorMs, linkfoldMs, floorMb, linkfoldMb;
    QList<double> floorApplication, linkfoldApplication, floorWindow, linkfoldWindow;
    for (int run = 0; run < WarmUps + runs; ++run) {
        // Alternating which goes first keeps a slow moment of the machine from favouring one.
        const bool floorFirst = run % 2 == 0;
        const StartupSample a = startUp(floorFirst ? floorProgram : linkfoldProgram, dir);
        const StartupSample b = startUp(floorFirst ? linkfoldProgram : floorProgram, dir);
        if (run < WarmUps)
            continue;
        const StartupSample &floor = floorFirst ? a : b;
        const StartupSample &linkfold = floorFirst ? b : a;
        floorMs.append(floor.ms);
        linkfoldMs.append(linkfold.ms);
        floorMb.append(floor.peakMb);
        linkfoldMb.append(linkfold.peakMb);
        floorApplication.append(floor.applicationMs);
        linkfoldApplication.append(linkfold.applicationMs);
        floorWindow.append(floor.windowMs);
        linkfoldWindow.append(linkfold.windowMs);
    }
    const double ms = median(linkfoldMs), bareMs = median(floorMs);
    report.row(QStringLiteral("start-up to the first Activate, window painted"), ms,
               QStringLiteral("%1 ms bare window").arg(bareMs, 0, 'f', 1),
               QStringLiteral("%1 ×").arg(ms / bareMs, 0, 'f', 2), QStringLiteral("≤ 1.3 ×"),
               ms <= 1.3 * bareMs);
    const double mb = median(linkfoldMb), bareMb = median(floorMb);
    report.row(QStringLiteral("peak memory (VmHWM) at that moment"), mb,
               QStringLiteral("%1 MB bare window").arg(bareMb, 0, 'f', 1),
               QStringLiteral("+%1 MB").arg(mb - bareMb, 0, 'f', 1), QStringLiteral("≤ +5 MB"),
               mb - bareMb <= 5);
    // Where start-up's time goes, printed after the table.
    report.note(QStringLiteral("Start-up, medians in ms from the process start: QApplication made "
                               "%1 (bare window %2), main window built %3 (%4), window painted "
                               "%5 (%6).")
                    .arg(median(linkfoldApplication), 0, 'f', 1)
                    .arg(median(floorApplication), 0, 'f', 1)
                    .arg(median(linkfoldWindow), 0, 'f', 1)
                    .arg(median(floorWindow), 0, 'f', 1)
                    .arg(ms, 0, 'f', 1)
                    .arg(bareMs, 0, 'f', 1));
}

void interactionRows(Report &report, const Samples &samples) {
    const double next = median(samples[QStringLiteral("next")]);
    const double io = median(samples[QStringLiteral("io floor")]);
    report.row(QStringLiteral("NEXT: save, load and show 100 full rows"), next,
               QStringLiteral("%1 ms raw I/O").arg(io, 0, 'f', 2),
               QStringLiteral("%1 ×").arg(next / io, 0, 'f', 2), QStringLiteral("≤ 3 ×"),
               next <= 3 * io);
    const QList<std::pair<QString, QString>> budgeted = {
        {QStringLiteral("sortbydescription"), QStringLiteral("sort URLs by description")},
        {QStringLiteral("sortbypasswords"), QStringLiteral("sort URLs by passwords")},
        {QStringLiteral("sortbyemail"), QStringLiteral("sort URLs by e-mail addresses")},
        {QStringLiteral("passwords sort Option1"), QStringLiteral("sort passwords by login name")},
        {QStringLiteral("passwords sort Option2"), QStringLiteral("sort passwords by password")},
        {QStringLiteral("passwords sort Option3"), QStringLiteral("sort passwords by expiry date")},
        {QStringLiteral("addresses sort Option1"), QStringLiteral("sort addresses by name")},
        {QStringLiteral("addresses sort Option2"),
         QStringLiteral("sort addresses by mailing date")},
        {QStringLiteral("passwords open"), QStringLiteral("open the Passwords window")},
        {QStringLiteral("addresses open"), QStringLiteral("open the Email Addresses window")},
    };
    for (const auto &[key, measure] : budgeted) {
        const double ms = median(samples[key]);
        report.row(measure + QStringLiteral(", 100 rows"), ms, QStringLiteral("–"),
                   QStringLiteral("–"), QStringLiteral("≤ 20 ms"), ms <= 20);
    }
    const double find = median(samples[QStringLiteral("find")]);
    report.row(QStringLiteral("Find two words over 30 pages of 100 full rows"), find,
               QStringLiteral("–"), QStringLiteral("–"), QStringLiteral("≤ 50 ms"), find <= 50);
    for (const auto &[key, measure] :
         {std::pair{QStringLiteral("passwords close"),
                    QStringLiteral("close the Passwords window")},
          std::pair{QStringLiteral("addresses close"),
                    QStringLiteral("close the Email Addresses window")}}) {
        report.row(measure + QStringLiteral(" (Done), 100 rows"), median(samples[key]),
                   QStringLiteral("–"), QStringLiteral("–"), QStringLiteral("–"), true);
    }
}

void linkCheckRows(Report &report, const LinkCheckFigures &check) {
    report.row(QStringLiteral("check 2 000 links on 50 hosts, 100 ms each"), check.seconds * 1000,
               QStringLiteral("%1 ms by the limits").arg(check.floorSeconds * 1000, 0, 'f', 0),
               QStringLiteral("%1 ×").arg(check.seconds / check.floorSeconds, 0, 'f', 2),
               QStringLiteral("≤ 1.3 ×"), check.seconds <= 1.3 * check.floorSeconds);
    report.row(QStringLiteral("peak memory added by that check"), check.addedMb,
               QStringLiteral("–"), QStringLiteral("+%1 MB").arg(check.addedMb, 0, 'f', 1),
               QStringLiteral("≤ +30 MB"), check.addedMb <= 30);
    report.row(QStringLiteral("NEXT while a check runs"), check.busyNextMs,
               QStringLiteral("%1 ms idle").arg(check.idleNextMs, 0, 'f', 2),
               QStringLiteral("%1 ×").arg(check.busyNextMs / check.idleNextMs, 0, 'f', 2),
               QStringLiteral("≤ 2 ×"), check.busyNextMs <= 2 * check.idleNextMs);
}

void runInteractions(Report &report, const QString &dir, int rounds) {
    Form1 form(dir);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the main window was not exposed");
    Interactions interactions(form, dir);
    Samples warmUp;
    for (int round = 0; round < WarmUps; ++round)
        interactions.round(warmUp);
    Samples samples;
    for (int round = 0; round < rounds; ++round)
        interactions.round(samples);
    interactionRows(report, samples);
    linkCheckRows(report, MeasureLinkCheck(interactions, rounds));
}

void importRows(Report &report, const QString &root, int runs) {
    QList<double> ms;
    for (int run = 0; run < WarmUps + runs; ++run) {
        const double sample = MeasureBookmarkImport(root);
        if (run >= WarmUps)
            ms.append(sample);
    }
    report.row(QStringLiteral("import a bookmark file of %1 bookmarks").arg(ImportedBookmarks),
               median(ms), QStringLiteral("–"), QStringLiteral("–"), QStringLiteral("–"), true);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Linkfold"));
    const QStringList args = QCoreApplication::arguments();
    const int runs = args.size() > 1 ? args.at(1).toInt() : 21;
    // On the disk the build lies on, so that syncing costs what it costs the user.
    const QString root = QCoreApplication::applicationDirPath() + QStringLiteral("/bench-data");
    const QString startUpDir = root + QStringLiteral("/start-up");
    const QString runDir = root + QStringLiteral("/run");
    QDir(root).removeRecursively();
    BenchData::writeFolder(startUpDir);
    BenchData::writeFolder(runDir);

    std::printf("Medians of %d runs after %d warm-ups, platform %s.\n\n", runs, WarmUps,
                qPrintable(QGuiApplication::platformName()));
    std::printf("| measure | Linkfold | floor | ratio | budget | |\n|---|---|---|---|---|---|\n");
    Report report;
    startUpRows(report, startUpDir, runs);
    runInteractions(report, runDir, runs);
    importRows(report, root + QStringLiteral("/import"), runs);
    report.printNotes();
    QDir(root).removeRecursively();
    return report.missed() ? 1 : 0;
}
