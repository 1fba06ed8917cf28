#include "screenmeasures.h"

#include "datafolder.h"

#include <X11/keysym.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

constexpr int StartUpQuietMs = 200;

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

double ScreenMeasures::timed(qint64 pressed, const char *what, int quietMs) {
    const qint64 settled = m_x.settle(quietMs);
    if (settled < 0)
        qFatal("nothing changed on the screen after %s", what);
    return double(settled - pressed) / 1e6;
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

void ScreenMeasures::focusNext() {
    m_x.focus(m_x.newestWindow());
    m_x.quieten();
    m_x.key(XK_Tab);
    m_x.quieten();
}

double ScreenMeasures::next(const QString &dataDir) {
    const ino_t before = inodeOf(pagePath(dataDir, 1));
    const double ms = timed(m_x.key(XK_space), "NEXT");
    if (inodeOf(pagePath(dataDir, 1)) == before)
        qFatal("NEXT did not save page 1");
    return ms;
}

void ScreenMeasures::back(const QString &dataDir) {
    for (int k = 0; k < 2; ++k) {
        m_x.key(XK_Tab, {XK_Shift_L});
        m_x.quieten();
    }
    const ino_t before = inodeOf(pagePath(dataDir, 2));
    m_x.key(XK_space);
    m_x.quieten();
    if (inodeOf(pagePath(dataDir, 2)) == before)
        qFatal("BACK did not save page 2");
    for (int k = 0; k < 2; ++k) {
        m_x.key(XK_Tab);
        m_x.quieten();
    }
}

// The sorts are the last items but one of the URLs menu: reached from its end, so that the
// disabled items at its top do not count.
double ScreenMeasures::urlSort(int place, const QString &dataDir) {
    m_x.key(XK_u, {XK_Alt_L});
    m_x.quieten();
    for (uint32_t step : {XK_Up, XK_Up, XK_Right}) {
        m_x.key(step);
        m_x.quieten();
    }
    for (int k = 0; k < place; ++k) {
        m_x.key(XK_Down);
        m_x.quieten();
    }
    const double ms = timed(m_x.key(XK_Return), "a sort");
    next(dataDir);
    if (contents(pagePath(dataDir, 1)) == BenchData::pageFile(1))
        qFatal("the sort moved no row");
    BenchData::writeFile(pagePath(dataDir, 1), BenchData::pageFile(1));
    back(dataDir);
    return ms;
}

// The buttons of both books, from the focus they open with: Tab twice to Add, Sort, Done.
void ScreenMeasures::book(uint32_t mnemonic, const QString &name, int sortPlace, Samples &samples,
                          const QString &suffix) {
    m_x.key(XK_p, {XK_Alt_L});
    m_x.quieten();
    samples[name + QStringLiteral(" open") + suffix].append(timed(m_x.key(mnemonic), "opening"));
    const uint32_t window = focusNewest(name);
    const int tabsToDone = sortPlace < 0 ? 4 : 1;
    if (sortPlace >= 0) {
        for (int k = 0; k < 3; ++k) {
            m_x.key(XK_Tab);
            m_x.quieten();
        }
        m_x.key(XK_space);
        m_x.quieten();
        focusNewest(QStringLiteral("Sort ") + name);
        for (int k = 0; k < sortPlace; ++k) {
            m_x.key(XK_Down);
            m_x.quieten();
        }
        samples[QStringLiteral("%1 sort %2%3").arg(name).arg(sortPlace).arg(suffix)].append(
            timed(m_x.key(XK_Return), "a book sort"));
        m_x.focus(window);
        m_x.quieten();
    }
    for (int k = 0; k < tabsToDone; ++k) {
        m_x.key(XK_Tab);
        m_x.quieten();
    }
    samples[name + QStringLiteral(" close") + suffix].append(
        timed(m_x.key(XK_space), "closing a book"));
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
    const double chooserMs = timed(m_x.key(XK_Return), "choosing the bookmark file", 200);
    focusNewest(QStringLiteral("Choose Folders to Import"));
    const double importMs = timed(m_x.key(XK_i, {XK_Alt_L}), "the import", 200);
    m_x.focus(m_x.newestWindow());
    m_x.quieten();
    m_x.key(XK_Return);
    m_x.quieten();
    return {chooserMs, importMs};
}
