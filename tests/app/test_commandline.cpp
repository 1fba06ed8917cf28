// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include "tempworkdir.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

using Environment = QList<std::pair<QString, QString>>;

// Checks the command line in two ways: by calling planStart with invented arguments and variables
// and inspecting the StartPlan, and by running the built program as a child process. The plan
// tests cover help, refusals and the choice and creation of the data folder. The process tests
// confirm exit codes, output streams and the files left on disk. environmentOf starts from an
// empty environment, so variables of the test run, such as its own display, cannot influence a
// plan.
QProcessEnvironment environmentOf(const Environment &variables) {
    QProcessEnvironment environment;
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    return environment;
}

// Used by rows about something else, so that they are not refused for lack of a display.
const Environment WithDisplay = {{"DISPLAY", ":0"}};

// The real program with no display at all, as a terminal without one or a service starts it.
QProcessEnvironment noDisplayEnvironment() {
    // The rest of the environment is kept so that the program runs as usual. QT_QPA_PLATFORM goes
    // too, because it counts as a way to start without a display variable.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    return environment;
}

// exitCode stays -1 when the program did not start, ran too long or crashed, so it matches none of
// the expected codes 0, 1 and 2.
struct Run {
    int exitCode = -1;
    QString output;
    QString error;
};

Run runProgram(const QStringList &arguments, const QProcessEnvironment &environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LINKFOLD_BINARY), arguments);
    Run run;
    // The wait fails after 10 seconds or when the program could not be started. The second wait
    // collects the killed process before QProcess is destroyed.
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    // QProcess gives a meaningful exit code only after a normal exit.
    if (program.exitStatus() == QProcess::NormalExit)
        run.exitCode = program.exitCode();
    run.output = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.error = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void refusals_data();
    void refusals();
    void dataFolder_data();
    void dataFolder();
    void dataHomeIsCreatedPrivate_data();
    void dataHomeIsCreatedPrivate();
    void anExistingDataHomeIsUsedAsItIs();
    void aDataHomeThatCannotBeMadeIsRefused();
    void noDisplayCreatesNoDataHome();
    void theApplicationNamesItsDesktopEntry();

    void theProgramPrintsHelpAndVersionWithoutDisplay_data();
    void theProgramPrintsHelpAndVersionWithoutDisplay();
    void theProgramRefuses_data();
    void theProgramRefuses();
    void theProgramKeepsItsDataInTheFolderGiven_data();
    void theProgramKeepsItsDataInTheFolderGiven();
};

void TestCommandLine::helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("beginning");
    QTest::newRow("--help") << "--help"
                            << "Usage: linkfold [options] [folder]\n";
    QTest::newRow("-h") << "-h"
                        << "Usage: linkfold [options] [folder]\n";
    // Only the start is compared, so the row holds for any 1.x version.
    QTest::newRow("--version") << "--version"
                               << "Linkfold 1.";
    QTest::newRow("-v") << "-v"
                        << "Linkfold 1.";
}

void TestCommandLine::helpAndVersionNeedNoDisplay() {
    QFETCH(QString, option);
    QFETCH(QString, beginning);
    // The empty environment has no display, so the options must be answered before a display is
    // looked for.
    const StartPlan plan = planStart({"linkfold", option}, {});
    QVERIFY(!plan.start);
    // Not starting is no failure here: start is false, but the code is 0 and the text goes to
    // output instead of error.
    QCOMPARE(plan.exitCode, 0);
    QVERIFY2(plan.output.startsWith(beginning), qPrintable(plan.output));
    QVERIFY(plan.output.endsWith('\n'));
    QCOMPARE(plan.error, QString());
}

void TestCommandLine::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Environment>("environment");
    // 2 stands for arguments that cannot be used, a bad folder included; 1 for surroundings that
    // do not allow a start.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    const QString tryHelp = "Try 'linkfold --help' for more information.\n";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << WithDisplay << 2
                                    << "linkfold: Unknown option 'bogus'.\n" + tryHelp;
    // Options that belong to Qt are checked as well, before Qt itself would see them.
    QTest::newRow("Qt option without its value")
        << QStringList{"-session"} << WithDisplay << 2
        << "linkfold: Missing value after '-session'.\n" + tryHelp;
    QTest::newRow("two folders") << QStringList{"/tmp", "/"} << WithDisplay << 2
                                 << "linkfold: only one data folder can be given.\n" + tryHelp;
    QTest::newRow("folder and data home")
        << QStringList{"/tmp", "--data-home"} << WithDisplay << 2
        << "linkfold: give either a data folder or --data-home, not both.\n" + tryHelp;
    QTest::newRow("missing folder")
        << QStringList{"/no/such/folder"} << WithDisplay << 2
        << "linkfold: the data folder \"/no/such/folder\" does not exist.\n";
    // Both the folder and the display are missing. Code 2 shows that the folder is judged first.
    QTest::newRow("missing folder without display")
        << QStringList{"/no/such/folder"} << Environment{} << 2
        << "linkfold: the data folder \"/no/such/folder\" does not exist.\n";
    QTest::newRow("a file, not a folder") << QStringList{"/dev/null"} << WithDisplay << 2
                                          << "linkfold: \"/dev/null\" is not a folder.\n";
    const QString noDisplay =
        "linkfold: no graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n";
    QTest::newRow("no display") << QStringList{} << Environment{} << 1 << noDisplay;
    // A variable that is set but empty counts as not set.
    QTest::newRow("empty display variables")
        << QStringList{} << Environment{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}} << 1 << noDisplay;
}

void TestCommandLine::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(Environment, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    const StartPlan plan =
        planStart(QStringList{"linkfold"} + arguments, environmentOf(environment));
    QVERIFY(!plan.start);
    QCOMPARE(plan.exitCode, exitCode);
    QCOMPARE(plan.error, error);
    // A refusal writes to the error text alone, which keeps standard output free for requested
    // text.
    QCOMPARE(plan.output, QString());
}

void TestCommandLine::dataFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("folder");
    QTest::newRow("working directory") << QStringList{} << WithDisplay << "";
    QTest::newRow("absolute folder") << QStringList{"/tmp"} << WithDisplay << "/tmp";
    QTest::newRow("relative folder") << QStringList{"sub/../sub"} << WithDisplay << "sub";
    // After "--" the next word is taken as a folder, not as an option.
    QTest::newRow("folder after --") << QStringList{"--", "sub"} << WithDisplay << "sub";
    QTest::newRow("Wayland") << QStringList{} << Environment{{"WAYLAND_DISPLAY", "wayland-0"}}
                             << "";
    QTest::newRow("QT_QPA_PLATFORM")
        << QStringList{} << Environment{{"QT_QPA_PLATFORM", "xcb"}} << "";
    // Naming a platform replaces the display variables, and "offscreen" must not be mistaken for
    // the data folder.
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << Environment{} << "";
    // "10abc_1" is the value of -session. If it were counted as a folder, "sub" would be a second
    // one and the start would be refused.
    QTest::newRow("restored by the session manager")
        << QStringList{"-session", "10abc_1", "sub"} << WithDisplay << "sub";
    // -reverse stands alone while --style consumes "Fusion", so no folder is left and the working
    // directory is used.
    QTest::newRow("Qt flags") << QStringList{"-reverse", "--style", "Fusion"} << WithDisplay << "";
}

void TestCommandLine::dataFolder() {
    QFETCH(QStringList, arguments);
    QFETCH(Environment, environment);
    QFETCH(QString, folder);
    TempWorkDir dir;
    // The folder has to exist, since a missing one is refused.
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    const StartPlan plan =
        planStart(QStringList{"linkfold"} + arguments, environmentOf(environment));
    QVERIFY2(plan.start, qPrintable(plan.error));
    QCOMPARE(plan.exitCode, 0);
    QCOMPARE(plan.error, QString());
    QCOMPARE(plan.output, QString());
    // An empty name gives the working directory itself, "/tmp" stays as it is and "sub" is placed
    // below the directory. cleanPath then makes "sub/../sub" equal to "sub".
    const QString expected = QDir(dir.path()).absoluteFilePath(folder);
    QCOMPARE(QDir::cleanPath(plan.dataFolder), QDir::cleanPath(expected));
    // An absolute path stays valid even if the working directory changes later.
    QVERIFY(QDir::isAbsolutePath(plan.dataFolder));
}

void TestCommandLine::dataHomeIsCreatedPrivate_data() {
    // "$T" stands for the temporary folder, which does not exist until the test itself runs.
    // alsoCreated lists the parent folders that have to be made on the way.
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("alsoCreated");
    QTest::newRow("XDG_DATA_HOME") << "$T/data"
                                   << "$T/data/linkfold" << QStringList{"$T/data"};
    // A null string means that the variable is left out of the environment altogether.
    QTest::newRow("XDG_DATA_HOME unset") << QString() << "$T/home/.local/share/linkfold"
                                         << QStringList{"$T/home/.local", "$T/home/.local/share"};
    // "data" contains no "$T" and so stays relative. The folder below HOME is then expected, just
    // as if the variable were unset.
    QTest::newRow("relative XDG_DATA_HOME is ignored")
        << "data"
        << "$T/home/.local/share/linkfold" << QStringList{"$T/home/.local", "$T/home/.local/share"};
}

void TestCommandLine::dataHomeIsCreatedPrivate() {
    QFETCH(QString, dataHome);
    QFETCH(QString, folder);
    QFETCH(QStringList, alsoCreated);
    QTemporaryDir temp;
    // The home folder exists beforehand, as a user's would; only what lies below it is to be
    // created.
    QVERIFY(QDir(temp.path()).mkdir("home"));
    // The path is taken by value because replace() changes the string in place.
    const auto expand = [&](QString path) {
        return path.replace("$T", temp.path());
    };
    Environment environment = WithDisplay + Environment{{"HOME", temp.filePath("home")}};
    if (!dataHome.isNull())
        environment.append({"XDG_DATA_HOME", expand(dataHome)});
    // Recorded first, so the last check can show that creating folders below home left its own
    // permissions alone.
    const int homeMode = fileMode(temp.filePath("home"));
    const StartPlan plan = planStart({"linkfold", "--data-home"}, environmentOf(environment));
    QVERIFY2(plan.start, qPrintable(plan.error));
    QCOMPARE(plan.dataFolder, expand(folder));
    QVERIFY(QFileInfo(plan.dataFolder).isDir());
    QCOMPARE(fileMode(plan.dataFolder), 0700);
    // The parents must be as private as the data folder, not just the last folder in the path.
    for (const QString &path : alsoCreated)
        QCOMPARE(fileMode(expand(path)), 0700);
    QCOMPARE(fileMode(temp.filePath("home")), homeMode);
}

void TestCommandLine::anExistingDataHomeIsUsedAsItIs() {
    QTemporaryDir temp;
    const QString folder = temp.filePath("linkfold");
    // Mode 0750 differs from the 0700 given to new folders, so any tightening of an existing
    // folder would show.
    QVERIFY(QDir(temp.path())
                .mkdir("linkfold", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadGroup | QFile::ExeGroup));
    QFile page(folder + "/pageno.lf");
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(QByteArray("Mine").leftJustified(50, ' '));
    page.close();
    const StartPlan plan =
        planStart({"linkfold", "--data-home"},
                  environmentOf(WithDisplay + Environment{{"XDG_DATA_HOME", temp.path()}}));
    QVERIFY2(plan.start, qPrintable(plan.error));
    QCOMPARE(plan.dataFolder, folder);
    QCOMPARE(fileMode(folder), 0750);
    // The 50 bytes written above must still be there; a start that recreated the file would change
    // its size.
    QCOMPARE(QFileInfo(folder + "/pageno.lf").size(), 50);
}

void TestCommandLine::aDataHomeThatCannotBeMadeIsRefused() {
    QTemporaryDir temp;
    QFile blocker(temp.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The first path is itself a plain file, the second lies below one. Neither can hold a folder,
    // whatever rights the test runs with, which would not be true of a folder that is merely
    // write-protected.
    for (const QString &dataHome : {temp.filePath("file"), temp.filePath("file/below")}) {
        const StartPlan plan =
            planStart({"linkfold", "--data-home"},
                      environmentOf(WithDisplay + Environment{{"XDG_DATA_HOME", dataHome}}));
        QVERIFY(!plan.start);
        QCOMPARE(plan.exitCode, 1);
        // The message names the folder that was to be created, with "linkfold" added to the data
        // home.
        QCOMPARE(
            plan.error,
            QString("linkfold: cannot create the data folder \"%1/linkfold\".\n").arg(dataHome));
    }
}

void TestCommandLine::noDisplayCreatesNoDataHome() {
    QTemporaryDir temp;
    // The data home could be created here, so the refusal comes from the missing display alone.
    // That check has to run before any folder is made.
    const StartPlan plan =
        planStart({"linkfold", "--data-home"},
                  environmentOf(Environment{{"XDG_DATA_HOME", temp.filePath("data")}}));
    QVERIFY(!plan.start);
    QCOMPARE(plan.exitCode, 1);
    QVERIFY(!QFileInfo::exists(temp.filePath("data")));
}

// Wayland finds the window's icon through the desktop entry of this name.
void TestCommandLine::theApplicationNamesItsDesktopEntry() {
    describeApplication();
    const QString entry = QGuiApplication::desktopFileName() + ".desktop";
    // The macro is a string literal and joins with "/" at compile time.
    QVERIFY2(QFileInfo::exists(LINKFOLD_DESKTOP_ENTRY_DIR "/" + entry), qPrintable(entry));
    QCOMPARE(QCoreApplication::applicationName(), QString("Linkfold"));
    QVERIFY(!QCoreApplication::organizationName().isEmpty());
    // The version is compared with the one set in this process, so the program and
    // describeApplication() must agree.
    const Run run = runProgram({"--version"}, noDisplayEnvironment());
    QCOMPARE(run.output, "Linkfold " + QCoreApplication::applicationVersion() + "\n");
}

void TestCommandLine::theProgramPrintsHelpAndVersionWithoutDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--help") << "--help"
                            << "--data-home";
    QTest::newRow("--help tells of core dumps") << "--help"
                                                << "--allow-core-dumps";
    // The usage line repeats the name the program was started by: the full path here, plain
    // "linkfold" where the tests pass that name to planStart.
    QTest::newRow("--help names the program as started")
        << "--help"
        << "Usage: " LINKFOLD_BINARY " [options] [folder]\n";
    QTest::newRow("--version") << "--version"
                               << "Linkfold 1.";
}

void TestCommandLine::theProgramPrintsHelpAndVersionWithoutDisplay() {
    QFETCH(QString, option);
    QFETCH(QString, expected);
    const Run run = runProgram({option}, noDisplayEnvironment());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.output.contains(expected), qPrintable(run.output));
    QCOMPARE(run.error, QString());
}

void TestCommandLine::theProgramRefuses_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // An unknown option gives its message and the hint to try --help, two lines; the other
    // refusals give one.
    QTest::addColumn<int>("errorLines");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << 2;
    QTest::newRow("missing folder") << QStringList{"/no/such/folder"} << 2 << 1;
    QTest::newRow("no display") << QStringList{} << 1 << 1;
}

void TestCommandLine::theProgramRefuses() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(int, errorLines);
    // The child inherits this empty folder as its working directory, where data would go when no
    // folder is named.
    TempWorkDir dir;
    const Run run = runProgram(arguments, noDisplayEnvironment());
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.output, QString());
    QVERIFY2(run.error.startsWith("linkfold: "), qPrintable(run.error));
    QCOMPARE(run.error.count('\n'), errorLines);
    QVERIFY(run.error.endsWith('\n'));
    // A refused start must not leave a single file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestCommandLine::theProgramKeepsItsDataInTheFolderGiven_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("dataFolder");
    // True where the program creates the folder itself and must set 0700; false where the folder
    // exists and keeps its mode.
    QTest::addColumn<bool>("madePrivate");
    QTest::newRow("folder") << QStringList{"$T/mine"} << "$T/mine" << false;
    QTest::newRow("data home") << QStringList{"--data-home"} << "$T/xdg/linkfold" << true;
}

// Started elsewhere, as from a desktop menu in the home folder: nothing lands in the working
// directory.
void TestCommandLine::theProgramKeepsItsDataInTheFolderGiven() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, dataFolder);
    QFETCH(bool, madePrivate);
    TempWorkDir dir;
    // "mine" is made in advance because a named folder must exist. The "xdg" folder is left for
    // the program to create.
    QVERIFY(QDir(dir.path()).mkdir("mine"));
    QVERIFY(QDir(dir.path()).mkdir("start"));
    const auto expand = [&](QString path) {
        return path.replace("$T", dir.path());
    };
    // The fetched list is the test's own copy, so expanding it in place leaves the data row as it
    // was.
    for (QString &argument : arguments)
        argument = expand(argument);
    dataFolder = expand(dataFolder);
    // For the data home the folder does not exist yet, and this value is not used in that row.
    const int modeBefore = fileMode(dataFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Set for both rows, so the program cannot reach the data home of whoever runs the test.
    environment.insert("XDG_DATA_HOME", dir.filePath("xdg"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.filePath("start"));
    // Error messages of the program appear directly in the test's own output, which helps when the
    // start fails.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(LINKFOLD_BINARY), arguments);
    QVERIFY(program.waitForStarted());
    // The file's appearance shows that the start has reached the data folder. Signalling earlier
    // could stop the program before it had written there.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dataFolder + "/email.lf"), 10000);
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    // Code 0 after SIGTERM means that the program handles the signal and ends in its normal way.
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(fileMode(dataFolder), madePrivate ? 0700 : modeBefore);
    for (const char *name : {"pageno.lf", "urls 1.lf", "passwords.lf", "email.lf"})
        QVERIFY2(QFileInfo::exists(dataFolder + "/" + name), name);
    // The working directory differs from the data folder, so a file written by relative path
    // without changing folder first would turn up here.
    QCOMPARE(QDir(dir.filePath("start")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

QTEST_MAIN(TestCommandLine)
#include "test_commandline.moc"
