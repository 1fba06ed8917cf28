// SPDX-License-Identifier: MIT
// The floor that Linkfold's main window is measured against: a plain Qt window showing the
// same text (the menu titles, the four columns of a page's 100 rows as the page file holds
// them, passwords hidden, each line cut with an ellipsis, the buttons) that does NEXT and BACK with
// the same disk work as Linkfold and nothing else: the page written to a new file, synced, renamed
// into place and the folder synced, its name record written in place and synced, the next page's
// file read. Usage: bench_floor_window DATA_FOLDER WIDTH HEIGHT [TOP]
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace {

constexpr int RecordSize = 890;
constexpr int NameSize = 50;
constexpr int PasswordColumn = 2;
// Offset and width of the four shown fields: description, URL, password, e-mail.
constexpr std::array<std::pair<int, int>, 4> Columns = {
    {{0, 120}, {120, 260}, {780, 50}, {830, 60}}};

void sync(int fd, const char *what) {
    if (fd < 0 || ::fdatasync(fd) != 0 || ::close(fd) != 0)
        qFatal("cannot sync %s", what);
}

class FloorWindow : public QMainWindow {
public:
    explicit FloorWindow(const QString &folder)
        : m_folder(folder) {
        for (const char *title : {"&File", "&URLs", "&Personal Records", "&Help"})
            menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("E&xit"));
        auto *central = new QWidget;
        auto *grid = new QGridLayout(central);
        grid->addWidget(new QLabel(QStringLiteral("My Favourite Web Sites")), 0, 0, 1, 4);
        const QStringList headings = {QStringLiteral("Description"), QStringLiteral("URL"),
                                      QStringLiteral("Associated Password"),
                                      QStringLiteral("Associated E-Mail")};
        for (int c = 0; c < 4; ++c) {
            grid->addWidget(new QLabel(headings.at(c)), 1, c);
            m_lists[c] = new QListWidget;
            m_lists[c]->setUniformItemSizes(true);
            grid->addWidget(m_lists[c], 2, c);
        }
        auto *back = new QPushButton(QStringLiteral("<< BACK<<"));
        m_page = new QPushButton;
        auto *next = new QPushButton(QStringLiteral(">> NEXT >>"));
        grid->addWidget(back, 3, 0);
        grid->addWidget(m_page, 3, 1, 1, 2);
        grid->addWidget(next, 3, 3);
        auto *commands = new QHBoxLayout;
        for (const char *text :
             {"LAUNCH!", "Add URL", "Edit URL", "Delete URL", "Comment", "Passwords", "E-Mail"})
            commands->addWidget(new QPushButton(QString::fromLatin1(text)));
        grid->addLayout(commands, 4, 0, 1, 4);
        setCentralWidget(central);
        setWindowTitle(QStringLiteral("Linkfold"));
        connect(back, &QPushButton::clicked, this, [this] { go(m_current - 1); });
        connect(next, &QPushButton::clicked, this, [this] { go(m_current + 1); });
        showPage(1, read(1));
        next->setFocus();
    }

private:
    QString pagePath(int page) const {
        return QDir(m_folder).filePath(QStringLiteral("urls %1.lf").arg(page));
    }

    QByteArray read(int page) const {
        QFile file(pagePath(page));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read page %d", page);
        return file.readAll();
    }

    void save() const {
        const QByteArray target = QFile::encodeName(pagePath(m_current));
        QByteArray temporary = QFile::encodeName(m_folder) + "/.floor-XXXXXX";
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0 || ::fchmod(fd, 0600) != 0 ||
            ::write(fd, m_bytes.constData(), size_t(m_bytes.size())) != m_bytes.size())
            qFatal("cannot write the page");
        sync(fd, "the page");
        if (::rename(temporary.constData(), target.constData()) != 0)
            qFatal("cannot rename the page");
        const int folder = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY);
        if (folder < 0 || ::fsync(folder) != 0 || ::close(folder) != 0)
            qFatal("cannot sync the folder");
        const QByteArray name = QByteArray("Page ").leftJustified(NameSize, ' ');
        const int names =
            ::open(QFile::encodeName(QDir(m_folder).filePath(QStringLiteral("pageno.lf"))),
                   O_RDWR | O_CLOEXEC);
        if (names < 0 || ::pwrite(names, name.constData(), NameSize,
                                  off_t(m_current - 1) * NameSize) != NameSize)
            qFatal("cannot write the page name");
        sync(names, "the page name");
    }

    void go(int page) {
        if (page < 1 || !QFile::exists(pagePath(page)))
            return;
        save();
        showPage(page, read(page));
    }

    void showPage(int page, const QByteArray &bytes) {
        m_current = page;
        m_bytes = bytes;
        for (int c = 0; c < 4; ++c) {
            QStringList texts;
            for (qsizetype at = 0; at + RecordSize <= bytes.size(); at += RecordSize) {
                const QString text = QString::fromLatin1(
                    bytes.mid(at + Columns.at(size_t(c)).first, Columns.at(size_t(c)).second));
                // Linkfold hides the associated passwords behind eight bullets.
                texts.append(c == PasswordColumn && !text.trimmed().isEmpty()
                                 ? QString(8, QChar(0x2022))
                                 : text);
            }
            m_lists[c]->clear();
            m_lists[c]->addItems(texts);
        }
        m_page->setText(QStringLiteral("Page %1").arg(page));
    }

    QString m_folder;
    std::array<QListWidget *, 4> m_lists{};
    QPushButton *m_page = nullptr;
    QByteArray m_bytes;
    int m_current = 0;
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5)
        qFatal("usage: bench_floor_window DATA_FOLDER WIDTH HEIGHT [TOP]");
    FloorWindow window(QString::fromLocal8Bit(argv[1]));
    window.resize(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    // Below Linkfold's window when both are shown, so that neither hides the other.
    if (argc == 5)
        window.move(0, QByteArray(argv[4]).toInt());
    window.show();
    return app.exec();
}
