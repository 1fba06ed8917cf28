#include "data/records.h"
#include "folderfiles.h"
#include "main/form1.h"
#include "tempworkdir.h"
#include "xdisplay.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

class TestKillSave : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKillLeavesTheFilesBeforeOrAfterTheSave();

private:
    bool clickButton(const QString &button);
    bool startSave(QProcess &program, Save save);

    XDisplay m_display;
    QMap<QString, QPoint> m_buttons;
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
    const QString window = m_display.findWindow("Linkfold");
    const QPoint at = m_buttons.value(button);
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

void TestKillSave::everyKillLeavesTheFilesBeforeOrAfterTheSave() {
    const int trials = qEnvironmentVariableIsSet("LINKFOLD_KILL_TRIALS")
                           ? qEnvironmentVariableIntValue("LINKFOLD_KILL_TRIALS")
                           : 100;
    const Folder before = fullFolder();
    const Folder deleted = afterDeletingPageOne(before);
    const Folder saved = afterSavingPageOneEmpty(before);
    const QProcessEnvironment environment = m_display.programEnvironment();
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
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir.path());
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(LINKFOLD_BINARY);
        QVERIFY(program.waitForStarted());
        const bool started = startSave(program, save);
        if (started)
            ::usleep(random.bounded(12000u));
        ::kill(pid_t(program.processId()), SIGKILL);
        program.waitForFinished(10000);
        QVERIFY2(started, qPrintable(QString("trial %1 (%2): the program did not get to the save")
                                         .arg(trial)
                                         .arg(saveName(save))));

        if (QFileInfo::exists(dir.filePath("pageno.lf.journal")))
            ++interrupted;
        {
            // The next start, as the program makes it.
            const QString previous = QDir::currentPath();
            QDir::setCurrent(dir.path());
            Form1 next;
            QDir::setCurrent(previous);
        }
        const Folder found = readFolder(dir.path());
        const Folder &after = save == Save::DeletePage ? deleted : saved;
        bool whole = true;
        bool temporary = false;
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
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

QTEST_MAIN(TestKillSave)
#include "test_killsave.moc"
