#include "interactions.h"

#include "datafolder.h"
#include "probe.h"

#include "main/form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The sorts each book's Sort dialog offers, by the object name of its option.
const QStringList PasswordSorts = {QStringLiteral("Option1"), QStringLiteral("Option2"),
                                   QStringLiteral("Option3")};
const QStringList AddressSorts = {QStringLiteral("Option1"), QStringLiteral("Option2")};

void writeSynced(const QString &path, const QByteArray &bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() ||
        ::fdatasync(fd) != 0 || ::close(fd) != 0)
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readAll(const QString &path) {
    QByteArray bytes(BenchData::Rows * 890, '\0');
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0 || ::read(fd, bytes.data(), size_t(bytes.size())) != bytes.size() || ::close(fd))
        qFatal("cannot read %s", qPrintable(path));
    return bytes;
}

} // namespace

Interactions::Interactions(Form1 &form, const QString &dataDir)
    : m_form(form)
    , m_dataDir(dataDir) {}

void Interactions::round(Samples &samples) {
    samples[QStringLiteral("next")].append(next());
    samples[QStringLiteral("io floor")].append(ioFloor());
    for (const QString &action : {QStringLiteral("sortbydescription"),
                                  QStringLiteral("sortbypasswords"), QStringLiteral("sortbyemail")})
        samples[action].append(urlSort(action));
    samples[QStringLiteral("find")].append(find(QStringLiteral("site 12")));
    restoreBooks();
    book(QStringLiteral("Command1"), QStringLiteral("passwords"), samples);
    book(QStringLiteral("Command2"), QStringLiteral("addresses"), samples);
}

void Interactions::click(QWidget *parent, const QString &name) {
    auto *button = parent->findChild<QAbstractButton *>(name);
    if (!button)
        qFatal("no button %s", qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

void Interactions::start() {
    m_watch.arm();
    m_started = MonotonicNs();
}

double Interactions::stop(const QWidget *window, const char *after) {
    const qint64 settled = m_watch.settle(window);
    if (settled < 0)
        qFatal("%s did not paint after %s", qPrintable(window->objectName()), after);
    return double(settled - m_started) / 1e6;
}

void Interactions::untimed(const QWidget *window) {
    m_watch.arm();
    m_watch.settle(window);
}

// Page 1 to page 2; BACK afterwards, untimed, so that every round starts on page 1.
double Interactions::next() {
    start();
    click(&m_form, QStringLiteral("Command10"));
    const double ms = stop(&m_form, "NEXT");
    click(&m_form, QStringLiteral("Command8"));
    untimed(&m_form);
    return ms;
}

double Interactions::find(const QString &words) {
    double ms = 0;
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("Text1"));
        box->clear();
        QTest::keyClicks(box, words);
        untimed(dialog);
        start();
        click(dialog, QStringLiteral("Command1"));
        ms = stop(dialog, "Find");
        click(dialog, QStringLiteral("Command3"));
    });
    m_form.findChild<QAction *>(QStringLiteral("find"))->trigger();
    return ms;
}

// What NEXT cannot avoid: the page written, synced and renamed into place, the next one read.
double Interactions::ioFloor() {
    const QDir dir(m_dataDir);
    const QByteArray page = BenchData::pageFile(1);
    const qint64 started = MonotonicNs();
    writeSynced(dir.filePath(QStringLiteral("floor.new")), page);
    if (::rename(QFile::encodeName(dir.filePath(QStringLiteral("floor.new"))).constData(),
                 QFile::encodeName(dir.filePath(QStringLiteral("floor.lf"))).constData()) != 0)
        qFatal("cannot rename");
    const QByteArray read = readAll(dir.filePath(QStringLiteral("floor.lf")));
    const double ms = double(MonotonicNs() - started) / 1e6;
    if (read != page)
        qFatal("floor file read back wrong");
    return ms;
}

// Page 1 is stored in descending order; showing it again from its file undoes the sort.
double Interactions::urlSort(const QString &action) {
    auto *menuItem = m_form.findChild<QAction *>(action);
    start();
    menuItem->trigger();
    const double ms = stop(&m_form, "a sort");
    if (!m_form.ShowPage(1))
        qFatal("page 1 could not be shown again after a sort");
    untimed(&m_form);
    return ms;
}

void Interactions::restoreBooks() {
    const QDir dir(m_dataDir);
    BenchData::writeFile(dir.filePath(QStringLiteral("passwords.lf")), BenchData::passwordFile());
    BenchData::writeFile(dir.filePath(QStringLiteral("email.lf")), BenchData::addressFile());
}

// Opens and closes the book with Done; each opening of the sorts reads the book in descending
// order again.
void Interactions::book(const QString &button, const QString &name, Samples &samples) {
    const QStringList sorts = name == QLatin1String("passwords") ? PasswordSorts : AddressSorts;
    for (int opening = 0; opening <= sorts.size(); ++opening) {
        double openMs = 0;
        double sortMs = 0;
        QTimer::singleShot(0, [&] {
            QWidget *window = QApplication::activeModalWidget();
            openMs = stop(window, "opening");
            if (opening < sorts.size())
                sortMs = bookSort(window, sorts.at(opening));
            m_started = MonotonicNs();
            click(window, window->objectName() == QLatin1String("Form6")
                              ? QStringLiteral("Command7")
                              : QStringLiteral("Command5"));
        });
        start();
        click(&m_form, button);
        // Nothing changes in the main window: the server shows it again from its backing store.
        QCoreApplication::processEvents();
        const double closeMs = double(MonotonicNs() - m_started) / 1e6;
        if (opening < sorts.size()) {
            samples[QStringLiteral("%1 sort %2").arg(name, sorts.at(opening))].append(sortMs);
            restoreBooks();
        } else {
            samples[QStringLiteral("%1 open").arg(name)].append(openMs);
            samples[QStringLiteral("%1 close").arg(name)].append(closeMs);
        }
    }
}

double Interactions::bookSort(QWidget *book, const QString &option) {
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        click(dialog, option);
        start();
        click(dialog, QStringLiteral("Command1"));
    });
    click(book, QStringLiteral("Command6"));
    return stop(book, "a book sort");
}
