// SPDX-License-Identifier: MIT
#include "data/ownfiles.h"
#include "data/records.h"
#include "folderfiles.h"
#include "xdisplay.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The real program, started as from a terminal or the menu, on a display of its own and driven
// by keys: what it does on a second start, on signals, and with core dumps.
namespace {

const QByteArray Page =
    UrlRecord{"site", "http://site.example/", "", "NONE", "NONE"}.toBytes() +
    UrlRecord{"other", "http://other.example/", "a comment", "NONE", "NONE"}.toBytes();

const Folder Full = {
    {"urls 1.lf", Page},
    {"pageno.lf", PageNameRecord{"Home"}.toBytes()},
    {"passwords.lf", PasswordRecord{"ann", "secret", "       NONE"}.toBytes()},
    {"email.lf", AddressRecord{"Ann", "ann@example.org", "         NONE"}.toBytes()}};

bool waitForLock(const QString &folder) {
    for (int waited = 0; waited < 10000; waited += 10) {
        if (QFileInfo(QDir(folder).filePath(OwnFiles::lockName())).size() > 0)
            return true;
        QTest::qSleep(10);
    }
    return false;
}

// The owner of the process's files in /proc: root's, whoever runs it, once it is not dumpable.
uid_t procOwner(qint64 pid) {
    struct stat info {};
    const QByteArray path = QByteArray("/proc/") + QByteArray::number(pid) + "/status";
    return ::stat(path.constData(), &info) == 0 ? info.st_uid : uid_t(-1);
}

QString coreLimit(qint64 pid) {
    QFile limits(QString("/proc/%1/limits").arg(pid));
    if (!limits.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : limits.readAll().split('\n')) {
        if (line.startsWith("Max core file size"))
            return QString::fromLatin1(line.mid(26).simplified());
    }
    return {};
}

} // namespace

class TestRealProgram : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void aSecondStartEndsAndShowsTheFirst_data();
    void aSecondStartEndsAndShowsTheFirst();
    void aSecondStartEndsWithTheSession_data();
    void aSecondStartEndsWithTheSession();
    void everyEndingSignalSavesTheEdits_data();
    void everyEndingSignalSavesTheEdits();
    void twoStartsAtOnceLeaveOneRunning();
    void coreDumpsAreOffUnlessAskedFor_data();
    void coreDumpsAreOffUnlessAskedFor();

private:
    // A display of its own for each case: an X server without a window manager keeps who had
    // the focus last, which a case may not inherit.
    std::unique_ptr<XDisplay> m_display;
};

void TestRealProgram::initTestCase() {
    if (!XDisplay::missingTools().isEmpty())
        QSKIP(qPrintable(
            QString("%1 not installed (scripts/test installs it)").arg(XDisplay::missingTools())));
}

void TestRealProgram::init() {
    m_display = std::make_unique<XDisplay>();
    QVERIFY2(m_display->start(), "Xvfb did not say which display it took");
}

void TestRealProgram::aSecondStartEndsAndShowsTheFirst_data() {
    QTest::addColumn<bool>("dataHome");
    QTest::newRow("linkfold FOLDER") << false;
    QTest::newRow("linkfold --data-home, as the menu starts it") << true;
}

// The second start says who holds the folder, on its error stream too, ends with status 0 once
// the message is answered, changes no file, and the first one's window gets the focus.
void TestRealProgram::aSecondStartEndsAndShowsTheFirst() {
    QFETCH(bool, dataHome);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString folder = dataHome ? base.filePath("linkfold") : base.path();
    QVERIFY(QDir().mkpath(folder));
    writeFolder(folder, Full);
    QProcessEnvironment environment = m_display->programEnvironment();
    environment.insert("XDG_DATA_HOME", base.path());
    const QStringList arguments = dataHome ? QStringList{"--data-home"} : QStringList{folder};

    QProcess first;
    first.setProcessEnvironment(environment);
    first.setStandardOutputFile(QProcess::nullDevice());
    first.setStandardErrorFile(QProcess::nullDevice());
    first.start(LINKFOLD_BINARY, arguments);
    QVERIFY(first.waitForStarted());
    const QString firstWindow = m_display->findWindow("Linkfold");
    QVERIFY(!firstWindow.isEmpty());
    const Folder before = readFolder(folder);
    QVERIFY(before.contains(OwnFiles::lockName()));

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(LINKFOLD_BINARY, arguments);
    QVERIFY(second.waitForStarted());
    QVERIFY(m_display->focusAndType("Linkfold Is Already Running", "Return"));
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(second.readAllStandardError());
    const QString expected = QString("linkfold: Linkfold is already running on the data folder "
                                     "\"%1\" (process %2 on ")
                                 .arg(folder)
                                 .arg(first.processId());
    QVERIFY2(errors.contains(expected), qPrintable(errors));

    bool focused = false;
    for (int tries = 0; tries < 200 && !focused; ++tries) {
        QByteArray focus;
        focused = m_display->xdotool({"getwindowfocus"}, &focus) && focus.trimmed() == firstWindow;
        if (!focused)
            QTest::qSleep(10);
    }
    QVERIFY2(focused, "the first Linkfold's window did not get the focus");
    QCOMPARE(readFolder(folder), before);
    first.terminate();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(OwnFiles::lockName())));
}

void TestRealProgram::aSecondStartEndsWithTheSession_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// A second start still showing its message when the session ends has nothing to save: it ends
// with status 0, and the first one keeps the folder.
void TestRealProgram::aSecondStartEndsWithTheSession() {
    QFETCH(int, signalNumber);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeFolder(folder.path(), Full);
    QProcess first;
    first.setProcessEnvironment(m_display->programEnvironment());
    first.setStandardOutputFile(QProcess::nullDevice());
    first.setStandardErrorFile(QProcess::nullDevice());
    first.start(LINKFOLD_BINARY, {folder.path()});
    QVERIFY(first.waitForStarted());
    QVERIFY(!m_display->findWindow("Linkfold").isEmpty());
    const Folder before = readFolder(folder.path());

    QProcess second;
    second.setProcessEnvironment(m_display->programEnvironment());
    second.setStandardErrorFile(QProcess::nullDevice());
    second.start(LINKFOLD_BINARY, {folder.path()});
    QVERIFY(second.waitForStarted());
    QVERIFY(!m_display->findWindow("Linkfold Is Already Running").isEmpty());
    QCOMPARE(::kill(pid_t(second.processId()), signalNumber), 0);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    QCOMPARE(readFolder(folder.path()), before);
    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
}

void TestRealProgram::everyEndingSignalSavesTheEdits_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGINT, Ctrl+C in the terminal") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// The page cleared on screen and not yet saved is saved by the signal, without a message.
void TestRealProgram::everyEndingSignalSavesTheEdits() {
    QFETCH(int, signalNumber);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeFolder(folder.path(), Full);
    QProcess program;
    program.setProcessEnvironment(m_display->programEnvironment());
    program.setStandardOutputFile(QProcess::nullDevice());
    program.start(LINKFOLD_BINARY, {folder.path()});
    QVERIFY(program.waitForStarted());
    // Both questions have the focus on No; Tab takes it to Yes, which Return presses.
    QVERIFY(m_display->focusAndType("Linkfold", "ctrl+c"));
    QVERIFY(m_display->focusAndType("Clear Page", "Tab Return"));
    QVERIFY(m_display->waitUntilGone("Clear Page"));
    QCOMPARE(readFolder(folder.path()).value("urls 1.lf"), Page);

    QCOMPARE(::kill(pid_t(program.processId()), signalNumber), 0);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(readFolder(folder.path()).value("urls 1.lf"), QByteArray());
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(!errors.contains("linkfold:"), qPrintable(errors));
}

// Two starts on one folder at the same moment, as a double click on the menu entry makes them:
// exactly one works on the folder and saves its change, the other ends with status 0 after its
// message, and every file is as the one that ran left it.
void TestRealProgram::twoStartsAtOnceLeaveOneRunning() {
    const int trials = qEnvironmentVariableIsSet("LINKFOLD_RACE_TRIALS")
                           ? qEnvironmentVariableIntValue("LINKFOLD_RACE_TRIALS")
                           : 3;
    Folder after = Full;
    after.insert("urls 1.lf", QByteArray());
    int bothRan = 0;
    int noneRan = 0;
    int wrong = 0;
    for (int trial = 0; trial < trials; ++trial) {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        writeFolder(folder.path(), Full);
        QProcess programs[2];
        for (QProcess &program : programs) {
            program.setProcessEnvironment(m_display->programEnvironment());
            program.setStandardOutputFile(QProcess::nullDevice());
            program.start(LINKFOLD_BINARY, {folder.path()});
        }
        for (QProcess &program : programs)
            QVERIFY(program.waitForStarted());
        // The one that did not get the folder ends once its message is answered.
        const bool refused = m_display->focusAndType("Linkfold Is Already Running", "Return");
        int ended = -1;
        for (int waited = 0; refused && ended < 0 && waited < 10000; waited += 10) {
            for (int k = 0; k < 2; ++k) {
                if (programs[k].waitForFinished(5) || programs[k].state() == QProcess::NotRunning)
                    ended = k;
            }
        }
        const bool changed = m_display->focusAndType("Linkfold", "ctrl+c") &&
                             m_display->focusAndType("Clear Page", "Tab Return") &&
                             m_display->waitUntilGone("Clear Page") &&
                             m_display->focusAndType("Linkfold", "ctrl+u") &&
                             m_display->focusAndType("Update Database", "Return") &&
                             m_display->waitUntilGone("Update Database");
        for (QProcess &program : programs) {
            if (program.state() == QProcess::NotRunning)
                continue;
            program.terminate();
            QVERIFY(program.waitForFinished(10000));
        }
        if (!refused || ended < 0) {
            ++bothRan;
            qWarning("trial %d: no start was refused", trial);
            continue;
        }
        const QProcess &loser = programs[ended];
        if (!changed) {
            ++noneRan;
            qWarning("trial %d: no Linkfold worked on the folder", trial);
        }
        const bool loserClean = loser.exitStatus() == QProcess::NormalExit &&
                                loser.exitCode() == 0 &&
                                QString::fromLocal8Bit(programs[ended].readAllStandardError())
                                    .contains("linkfold: Linkfold is already running");
        if (!loserClean || readFolder(folder.path()) != after) {
            ++wrong;
            qWarning("trial %d: the folder or the refused start is not as it should be", trial);
        }
    }
    qInfo("two-instance races: %d, both ran: %d, none ran: %d, lost or torn: %d", trials, bothRan,
          noneRan, wrong);
    QCOMPARE(bothRan, 0);
    QCOMPARE(noneRan, 0);
    QCOMPARE(wrong, 0);
}

void TestRealProgram::coreDumpsAreOffUnlessAskedFor_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("dumpable");
    QTest::newRow("as started normally") << QStringList() << false;
    QTest::newRow("--allow-core-dumps") << QStringList{"--allow-core-dumps"} << true;
}

// What the system lets a crash write: the core size limit, and whether the process is dumpable,
// which shows in the owner of its files in /proc. Root's processes are root's whatever they
// are, so as root the program runs as "nobody".
void TestRealProgram::coreDumpsAreOffUnlessAskedFor() {
    QFETCH(QStringList, options);
    QFETCH(bool, dumpable);
    rlimit core{};
    QVERIFY(::getrlimit(RLIMIT_CORE, &core) == 0);
    if (core.rlim_max == 0)
        QSKIP("core dumps are forbidden to this test already (hard limit 0)");
    core.rlim_cur = core.rlim_max;
    QVERIFY(::setrlimit(RLIMIT_CORE, &core) == 0);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeFolder(folder.path(), Full);
    QString program = LINKFOLD_BINARY;
    QStringList arguments = options + QStringList{folder.path()};
    uid_t user = ::geteuid();
    if (user == 0) {
        const passwd *nobody = ::getpwnam("nobody");
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (!nobody || setpriv.isEmpty())
            QSKIP("running as root, and there is no user \"nobody\" or no setpriv to drop to");
        user = nobody->pw_uid;
        const QByteArray path = QFile::encodeName(folder.path());
        QVERIFY(::chown(path.constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        for (const QString &name : Full.keys()) {
            const QByteArray file = QFile::encodeName(QDir(folder.path()).filePath(name));
            QVERIFY(::chown(file.constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        }
        arguments =
            QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", program} + arguments;
        program = setpriv;
    }
    QProcess linkfold;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", QDir::tempPath());
    environment.remove("XDG_RUNTIME_DIR");
    linkfold.setProcessEnvironment(environment);
    linkfold.setWorkingDirectory(QDir::tempPath());
    linkfold.start(program, arguments);
    QVERIFY(linkfold.waitForStarted());
    // The lock is taken once start-up works on the folder, after the limits were set.
    QVERIFY2(waitForLock(folder.path()), linkfold.readAllStandardError().constData());
    const QString limit = coreLimit(linkfold.processId());
    const uid_t owner = procOwner(linkfold.processId());
    linkfold.terminate();
    QVERIFY(linkfold.waitForFinished(10000));
    QCOMPARE(linkfold.exitCode(), 0);

    const QString noCore = "0 0 bytes";
    if (dumpable) {
        QVERIFY2(limit != noCore, qPrintable(limit));
        QCOMPARE(owner, user);
    } else {
        QCOMPARE(limit, noCore);
        QCOMPARE(owner, uid_t(0));
    }
}

QTEST_MAIN(TestRealProgram)
#include "test_realprogram.moc"
