/*
 * Times one bookmark import inside this process. A generated file of links goes under `root`, the
 * main window opens on an empty data folder beside it, and a zero-interval timer answers each
 * modal window while the import action runs. The clock starts just before Return goes to the file
 * dialog and stops when the summary box is first seen. Both times are shared with the timer's
 * lambda, so they must outlive the trigger call.
 */
#include "bookmarkimport.h"

#include "probe.h"

#include "main/form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

constexpr int Folders = 200;

QByteArray bookmarkFile() {
    QByteArray html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META HTTP-EQUIV=\"Content-Type\" "
                      "CONTENT=\"text/html; charset=UTF-8\">\n<TITLE>Bookmarks</TITLE>\n"
                      "<H1>Bookmarks</H1>\n<DL><p>\n";
    for (int f = 1; f <= Folders; ++f) {
        html += "    <DT><H3 ADD_DATE=\"1700000000\">Folder " + QByteArray::number(f) +
                "</H3>\n    <DL><p>\n";
        // Whole division: 20000 / 200 gives 100 links in each folder. A total that 200 does not
        // divide would lose its remainder.
        for (int b = 1; b <= ImportedBookmarks / Folders; ++b) {
            const QByteArray n = QByteArray::number(b);
            html += "        <DT><A HREF=\"https://site" + QByteArray::number(f) +
                    ".example/page/" + n +
                    "?q=caf%C3%A9&amp;lang=fr\" ADD_DATE=\"1700000000\">"
                    "Caf&eacute; page " +
                    n + " &#8211; news</A>\n        <DD>Notes on page " + n + "\n";
        }
        html += "    </DL><p>\n";
    }
    return html + "</DL><p>\n";
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // QFile buffers its writes, so the flush makes a full disk show here and not later as a short
    // file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

double MeasureBookmarkImport(const QString &root) {
    QDir(root).removeRecursively();
    const QString dataDir = root + QStringLiteral("/data");
    if (!QDir().mkpath(dataDir))
        qFatal("cannot make %s", qPrintable(dataDir));
    const QString path = root + QStringLiteral("/bookmarks.html");
    writeFile(path, bookmarkFile());
    Form1 form(dataDir);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the main window was not exposed");

    qint64 started = 0;
    qint64 summaryShown = 0;
    QTimer answer;
    // Each modal window as it comes: the file chosen by its name, any chooser taken as it is
    // offered, the summary closed.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            summaryShown = MonotonicNs();
            box->button(QMessageBox::Ok)->click();
        } else if (modal->objectName() == QLatin1String("importfile")) {
            // The timer can fire again while the file dialog is still active; a second Return
            // would restart the clock.
            if (started)
                return;
            auto *name = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(path);
            // Taken before the key, since handling Return may already run part of the import.
            started = MonotonicNs();
            QTest::keyClick(name, Qt::Key_Return);
        } else {
            QTest::keyClick(modal, Qt::Key_Return);
        }
    });
    // Must run before the trigger, whose modal windows are answered only from this timer.
    answer.start(0);
    form.findChild<QAction *>(QStringLiteral("importbookmarks"))->trigger();
    answer.stop();
    if (!started || !summaryShown)
        qFatal("the bookmark import did not finish");
    if (form.state().PageCount != 30)
        qFatal("the bookmark import made %d pages", form.state().PageCount);
    QDir(root).removeRecursively();
    return double(summaryShown - started) / 1e6;
}
