// SPDX-License-Identifier: MIT
#include "app/commandline.h"

#include "app/version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTranslator>

#include <cstdio>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

// The names stand without dashes, as QCommandLineParser wants them. addOptions() and planStart()
// share them, so that an option is asked for under the name it was added with.
const QString HelpOption = QStringLiteral("help");
const QString VersionOption = QStringLiteral("version");
const QString DataHomeOption = QStringLiteral("data-home");
const QString AllowCoreDumpsOption = QStringLiteral("allow-core-dumps");

// QApplication takes these out of the arguments itself: a session manager restores the program
// with -session, and -platform or -display choose the window system.
const QStringList QtValueOptions = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "geometry", "qwindowicon",        "qwindowtitle",  "session", "display",
    "style",    "stylesheet"};
// These take no value. Listed among QtValueOptions they would swallow the argument after them,
// such as the data folder.
const QStringList QtFlagOptions = {"reverse", "widgetcount"};

// The command line is read before QCoreApplication exists, whose translate() needs one: its
// texts are looked up in the program's translator itself.
class Wording {
public:
    // The translator may be null; otherwise it is only pointed to and has to outlive this object.
    explicit Wording(const QTranslator *translator)
        : m_translator(translator) {}

    QString operator()(const char *source) const {
        // An empty result means that there is no translator or that it does not know the text; the
        // English source is used in both cases.
        const QString text =
            m_translator ? m_translator->translate("CommandLine", source) : QString();
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    }

private:
    const QTranslator *m_translator;
};

// The texts are marked with the context "CommandLine", the one Wording looks them up in; a text
// marked with another context would stay English.
void addOptions(QCommandLineParser &parser, const Wording &say) {
    // Qt's own options come with a single dash. In the parser's default mode -session would be
    // read as the separate letters s, e, s and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(say(QT_TRANSLATE_NOOP(
        "CommandLine", "Linkfold keeps pages of favourite web sites, a password book and an\n"
                       "e-mail address book in the files of one data folder.")));
    parser.addOption(
        {{"h", HelpOption}, say(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit."))});
    parser.addOption({{"v", VersionOption},
                      say(QT_TRANSLATE_NOOP("CommandLine", "Show the version and exit."))});
    parser.addOption(
        {DataHomeOption,
         say(QT_TRANSLATE_NOOP(
             "CommandLine", "Keep the data in $XDG_DATA_HOME/linkfold (by default "
                            "~/.local/share/linkfold), created readable by you alone when missing. "
                            "The menu entry starts Linkfold this way."))});
    parser.addOption(
        {AllowCoreDumpsOption,
         say(QT_TRANSLATE_NOOP(
             "CommandLine", "Let a crash write a core dump, for debugging. Without it Linkfold "
                            "turns core dumps off, since they would hold the passwords."))});
    parser.addPositionalArgument(
        say(QT_TRANSLATE_NOOP("CommandLine", "folder")),
        say(QT_TRANSLATE_NOOP(
            "CommandLine", "The existing folder that holds the data files. Without it and without "
                           "--data-home, the data lives in the current directory.")),
        say(QT_TRANSLATE_NOOP("CommandLine", "[folder]")));
    // Qt's options are added so that parse() does not reject them as unknown; QApplication acts on
    // them later from the original argv. Declaring the value matters too: in "-platform xcb
    // folder" only the last word counts as the data folder.
    for (const QString &name : QtValueOptions) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString &name : QtFlagOptions) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Leaves start false, so main() prints the output and returns the exit code without creating a
// QApplication.
StartPlan finish(int exitCode, const QString &output) {
    StartPlan plan;
    plan.exitCode = exitCode;
    plan.output = output;
    return plan;
}

// The counterpart of finish() for failures, whose text goes to stderr. planStart() uses exit code
// 2 for arguments that cannot be used and 1 when the display or the data folder is the obstacle.
StartPlan refuse(int exitCode, const QString &reason) {
    StartPlan plan;
    plan.exitCode = exitCode;
    plan.error = QStringLiteral("linkfold: %1\n").arg(reason);
    return plan;
}

// QCommandLineParser takes the program's name from QCoreApplication, which does not exist yet.
QString helpText(const QCommandLineParser &parser, const QString &program, const Wording &say) {
    QString text = parser.helpText();
    // The first line of the parser's text is its usage line. Only that line is replaced; its line
    // break and the option list after it stay.
    const qsizetype usageEnd = text.indexOf(QLatin1Char('\n'));
    return text.replace(
        0, usageEnd,
        say(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options] [folder]")).arg(program));
}

StartPlan usageError(const QString &reason, const Wording &say) {
    StartPlan plan = refuse(2, reason);
    // refuse() has already ended the reason with a line break, so the hint becomes a second line.
    plan.error +=
        say(QT_TRANSLATE_NOOP("CommandLine", "Try 'linkfold --help' for more information.\n"));
    return plan;
}

// A platform or display named in the arguments counts without a look at its value, so "-platform
// offscreen" starts with no display variable set.
bool hasDisplay(const QCommandLineParser &parser, const QProcessEnvironment &environment) {
    if (parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display")))
        return true;
    // A variable that is set but empty counts as missing.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!environment.value(QLatin1String(name)).isEmpty())
            return true;
    return false;
}

QString userDataFolder(const QProcessEnvironment &environment) {
    // When unset this is empty, which is not an absolute path, so HOME is used instead.
    // cleanPath() removes doubled slashes: "/data/" gives "/data/linkfold".
    const QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    if (QDir::isAbsolutePath(dataHome))
        return QDir::cleanPath(dataHome + QStringLiteral("/linkfold"));
    const QString home = environment.value(QStringLiteral("HOME"), QDir::homePath());
    return QDir::cleanPath(home + QStringLiteral("/.local/share/linkfold"));
}

// Every missing folder on the way is made private as well, as the XDG base directories ask.
bool makePrivateFolder(const QString &path) {
    // Climbs from the path to the nearest folder that exists, putting each missing one in front so
    // that parents are created before their children. If only /home/u exists, the list for
    // /home/u/.local/share/linkfold is .local, .local/share and .local/share/linkfold, each with
    // its full path.
    QStringList missing;
    for (QString folder = path; !QFileInfo::exists(folder); folder = QFileInfo(folder).path())
        missing.prepend(folder);
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // One level is made at a time, with the permissions given to mkdir() itself, so no new folder
    // is open to others even for a moment. Folders that already exist keep their permissions.
    for (const QString &folder : missing)
        if (!QDir().mkdir(folder, ownerOnly))
            return false;
    // If something other than a folder already stands at the path, the loops above create nothing
    // and this returns false.
    return QFileInfo(path).isDir();
}

} // namespace

// The first entry is the program's name: parse() skips it, and planStart() puts it in the usage
// line.
QStringList commandLineArguments(int argc, char *argv[]) {
    QStringList arguments;
    arguments.reserve(argc);
    // As QCoreApplication reads them.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The order of the checks matters. Help and version come before the folder and display checks, so
// they work whatever those would find; mistakes in the arguments are reported next; and the data
// folder is created last, so that a refused start leaves no new folder behind.
StartPlan planStart(const QStringList &arguments, const QProcessEnvironment &environment,
                    const QTranslator *translator) {
    const Wording say(translator);
    QCommandLineParser parser;
    addOptions(parser, say);
    // parse() only reports failure, whereas process() would print the message and end the program
    // itself. An unknown option wins over --help, because the error is handled first.
    if (!parser.parse(arguments))
        return usageError(parser.errorText(), say);
    if (parser.isSet(HelpOption))
        return finish(0, helpText(parser, arguments.value(0, QStringLiteral("linkfold")), say));
    if (parser.isSet(VersionOption))
        return finish(0, QStringLiteral("Linkfold " LINKFOLD_VERSION "\n"));

    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return usageError(
            say(QT_TRANSLATE_NOOP("CommandLine", "only one data folder can be given.")), say);
    if (!folders.isEmpty() && parser.isSet(DataHomeOption))
        return usageError(
            say(QT_TRANSLATE_NOOP("CommandLine",
                                  "give either a data folder or --data-home, not both.")),
            say);
    QString dataFolder = QDir::currentPath();
    if (!folders.isEmpty()) {
        const QFileInfo folder(folders.first());
        // Asked before isDir(), which is also false for a missing path and would lead to the wrong
        // message.
        if (!folder.exists())
            return refuse(
                2, say(QT_TRANSLATE_NOOP("CommandLine", "the data folder \"%1\" does not exist."))
                       .arg(folders.first()));
        if (!folder.isDir())
            return refuse(2, say(QT_TRANSLATE_NOOP("CommandLine", "\"%1\" is not a folder."))
                                 .arg(folders.first()));
        // Made absolute, so that it keeps naming the same folder if the current directory changes
        // later.
        dataFolder = folder.absoluteFilePath();
    }

    if (!hasDisplay(parser, environment))
        return refuse(
            1, say(QT_TRANSLATE_NOOP("CommandLine", "no graphical display: neither DISPLAY nor "
                                                    "WAYLAND_DISPLAY is set.")));
    if (parser.isSet(DataHomeOption)) {
        dataFolder = userDataFolder(environment);
        if (!makePrivateFolder(dataFolder))
            return refuse(
                1, say(QT_TRANSLATE_NOOP("CommandLine", "cannot create the data folder \"%1\"."))
                       .arg(QDir::toNativeSeparators(dataFolder)));
    }

    // The one plan with start set. Its output and error stay empty, so printMessages() writes
    // nothing on a normal start.
    StartPlan plan;
    plan.start = true;
    plan.dataFolder = dataFolder;
    plan.allowCoreDumps = parser.isSet(AllowCoreDumpsOption);
    return plan;
}

// The two calls complement each other. A core size limit of zero, soft and hard, stops dump files
// but is not applied to dumps that the kernel pipes to a handler program; clearing the dumpable
// flag covers those and also bars other processes of the same user from attaching with ptrace.
// Child processes inherit the limit.
void disableCoreDumps() {
    const rlimit none = {0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

void printMessages(const StartPlan &plan) {
    // The temporary byte array lives until the end of the statement, so the pointer from
    // constData() stays valid during the call.
    std::fputs(plan.output.toLocal8Bit().constData(), stdout);
    std::fputs(plan.error.toLocal8Bit().constData(), stderr);
}

// main() calls this before it makes the first window, so that the window already appears under the
// program's name and desktop entry.
void describeApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Linkfold"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LINKFOLD_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Linkfold"));
    QGuiApplication::setDesktopFileName(QStringLiteral(LINKFOLD_APP_ID));
}
