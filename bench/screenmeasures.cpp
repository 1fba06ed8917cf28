// SPDX-License-Identifier: MIT
#include "screenmeasures.h"

#include "datafolder.h"
#include "probe.h"

#include <X11/keysym.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <algorithm>

namespace {

constexpr int StartUpQuietMs = 200;
const QString ImportTitle = QStringLiteral("Import Bookmarks");

// The file's inode: a page saved is a new file renamed over the old one.
ino_t inodeOf(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        qFatal("cannot stat %s", qPrintable(path));
    return info.st_ino;
}

QString pagePath(const QString &dataDir, int page) {
    return QDir(dataDir).filePath(QStringLiteral("urls %1.lf").arg(page));
}

QByteArray contents(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

} // namespace

double ScreenMeasures::timed(qint64 pressed, const char *what) {
    return timedUntil(pressed, what, [] { return true; });
}

// A window opened or closed by the action may come after a pause longer than the quiet time
// (a file synced, a book read from a cold disk): the screen has settled only once it has.
double ScreenMeasures::timedUntil(qint64 pressed, const char *what,
                                  const std::function<bool()> &done) {
    constexpr qint64 TimeoutNs = 20'000'000'000;
    qint64 settled = m_x.settle(m_quietMs);
    while (!done() && MonotonicNs() - pressed < TimeoutNs)
        settled = std::max(settled, m_x.settle(m_quietMs, m_quietMs));
    if (settled < 0 || !done())
        qFatal("the screen did not show the end of %s", what);
    return double(settled - pressed) / 1e6;
}

bool ScreenMeasures::shows(const QString &name) {
    return m_x.windowName(m_x.newestWindow()) == name;
}

uint32_t ScreenMeasures::focusNewest(const QString &name) {
    const uint32_t window = m_x.newestWindow();
    if (!window || m_x.windowName(window) != name)
        qFatal("the window \"%s\" is not on the screen (\"%s\" is)", qPrintable(name),
               qPrintable(m_x.windowName(window)));
    m_x.focus(window);
    m_x.quieten();
    return window;
}

double ScreenMeasures::startUp(qint64 started) {
    const qint64 settled = m_x.settle(StartUpQuietMs);
    if (settled < 0)
        qFatal("nothing was shown after a start");
    return double(settled - started) / 1e6;
}

// NEXT is clicked once at its place, the right end of the row above the last; from then on it
// has the focus, as in the floor window, and the page files show each press of it.
void ScreenMeasures::focusNext(const QString &dataDir) {
    const uint32_t window = m_x.newestWindow();
    m_x.focus(window);
    m_x.quieten();
    const ino_t before = inodeOf(pagePath(dataDir, 1));
    timedUntil(m_x.click(window, -106, -49), "the click on NEXT",
               [&] { return inodeOf(pagePath(dataDir, 1)) != before; });
    back(dataDir);
}

// A page switch has ended once the page left has been saved and the screen has settled.
double ScreenMeasures::next(const QString &dataDir) {
    const ino_t before = inodeOf(pagePath(dataDir, 1));
    return timedUntil(m_x.key(XK_space), "NEXT",
                      [&] { return inodeOf(pagePath(dataDir, 1)) != before; });
}

void ScreenMeasures::back(const QString &dataDir) {
    for (int k = 0; k < 2; ++k) {
        m_x.key(XK_Tab, {XK_Shift_L});
        m_x.quieten();
    }
    const ino_t before = inodeOf(pagePath(dataDir, 2));
    timedUntil(m_x.key(XK_space), "BACK", [&] { return inodeOf(pagePath(dataDir, 2)) != before; });
    for (int k = 0; k < 2; ++k) {
        m_x.key(XK_Tab);
        m_x.quieten();
    }
}

// Sort URLs is the third item from the end of the URLs menu (before Check Links… and Show
// Passwords): reached from the end, so that the disabled items at its top do not count.
double ScreenMeasures::urlSort(int place, const QString &dataDir) {
    m_x.key(XK_u, {XK_Alt_L});
    m_x.quieten();
    for (uint32_t step : {XK_Up, XK_Up, XK_Up, XK_Right}) {
        m_x.key(step);
        m_x.quieten();
    }
    for (int k = 0; k < place; ++k) {
        m_x.key(XK_Down);
        m_x.quieten();
    }
    const double ms = timed(m_x.key(XK_Return), "a sort");
    if (!shows(QStringLiteral("Linkfold")))
        qFatal("the keys of a sort opened \"%s\"", qPrintable(m_x.windowName(m_x.newestWindow())));
    next(dataDir);
    if (contents(pagePath(dataDir, 1)) == BenchData::pageFile(1))
        qFatal("the sort moved no row");
    BenchData::writeFile(pagePath(dataDir, 1), BenchData::pageFile(1));
    back(dataDir);
    return ms;
}

// Where the buttons of a book window and its Sort dialog are, from the window's edges.
struct BookButtons {
    QString sortTitle;
    int sortX;
    int doneX;
    int rowY;
};

BookButtons buttonsOf(const QString &book) {
    return book == QLatin1String("Passwords")
               ? BookButtons{QStringLiteral("Sort Passwords"), -141, -54, -26}
               : BookButtons{QStringLiteral("Sort Addresses"), -204, -73, -24};
}

constexpr int OptionX = 90;
constexpr int FirstOptionY = 52;
constexpr int OptionStep = 26;

void ScreenMeasures::book(uint32_t mnemonic, const QString &name, int sortPlace, Samples &samples,
                          const QString &suffix) {
    const BookButtons buttons = buttonsOf(name);
    m_x.key(XK_p, {XK_Alt_L});
    m_x.quieten();
    samples[name + QStringLiteral(" open") + suffix].append(
        timedUntil(m_x.key(mnemonic), "opening", [&] { return shows(name); }));
    const uint32_t window = focusNewest(name);
    if (sortPlace >= 0) {
        m_x.click(window, buttons.sortX, buttons.rowY);
        m_x.quieten();
        const uint32_t dialog = focusNewest(buttons.sortTitle);
        m_x.click(dialog, OptionX, FirstOptionY + OptionStep * sortPlace);
        m_x.quieten();
        samples[QStringLiteral("%1 sort %2%3").arg(name).arg(sortPlace).arg(suffix)].append(
            timedUntil(m_x.key(XK_Return), "a book sort", [&] { return shows(name); }));
        m_x.focus(window);
        m_x.quieten();
    }
    samples[name + QStringLiteral(" close") + suffix].append(
        timedUntil(m_x.click(window, buttons.doneX, buttons.rowY), "closing a book",
                   [&] { return m_x.newestWindow() != window; }));
    m_x.focus(m_x.newestWindow());
    m_x.quieten();
}

double ScreenMeasures::find(const QString &text) {
    m_x.key(XK_f, {XK_Control_L});
    m_x.quieten();
    focusNewest(QStringLiteral("Find"));
    m_x.type(text);
    const double ms = timed(m_x.key(XK_Return), "Find");
    m_x.key(XK_Escape);
    m_x.quieten();
    m_x.focus(m_x.newestWindow());
    m_x.quieten();
    return ms;
}

// Find Duplicates is the fourth item from the end of the URLs menu, after Find….
double ScreenMeasures::findDuplicates() {
    const QString title = QStringLiteral("Find Duplicates");
    m_x.key(XK_u, {XK_Alt_L});
    m_x.quieten();
    for (int k = 0; k < 4; ++k) {
        m_x.key(XK_Up);
        m_x.quieten();
    }
    const double ms =
        timedUntil(m_x.key(XK_Return), "Find Duplicates", [&] { return shows(title); });
    focusNewest(title);
    m_x.key(XK_Escape);
    m_x.quieten();
    m_x.focus(m_x.newestWindow());
    m_x.quieten();
    return ms;
}

std::pair<double, double> ScreenMeasures::import(const QString &fileName) {
    m_x.key(XK_f, {XK_Alt_L});
    m_x.quieten();
    m_x.key(XK_i);
    m_x.quieten(200);
    m_x.focus(m_x.newestWindow());
    m_x.quieten();
    m_x.type(fileName);
    // Return takes the completion offered, if any; Tab leaves the name as typed.
    m_x.quieten(200);
    const QString chooser = QStringLiteral("Choose Folders to Import");
    const double chooserMs = timedUntil(m_x.key(XK_Return), "choosing the bookmark file",
                                        [&] { return shows(chooser); });
    focusNewest(chooser);
    const double importMs =
        timedUntil(m_x.key(XK_i, {XK_Alt_L}), "the import", [&] { return shows(ImportTitle); });
    m_x.focus(m_x.newestWindow());
    m_x.quieten();
    m_x.key(XK_Return);
    m_x.quieten();
    return {chooserMs, importMs};
}
