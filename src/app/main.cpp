// SPDX-License-Identifier: MIT
#include "app/commandline.h"
#include "app/fontwarmup.h"
#include "app/translations.h"
#include "main/form1.h"
#include "main/sessionwatcher.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[]) {
    Translations translations;
    // Settled before QApplication, which needs a display.
    const StartPlan plan =
        planStart(commandLineArguments(argc, argv), QProcessEnvironment::systemEnvironment(),
                  &translations.program());
    printMessages(plan);
    if (!plan.start)
        return plan.exitCode;
    if (!plan.allowCoreDumps)
        disableCoreDumps();

    QApplication app(argc, argv);
    translations.install();
    const FontDatabaseWarmUp fonts;
    describeApplication();
    // Watching before start-up, so that a session ending during it is not missed.
    SessionWatcher watcher;
    Form1 window(plan.dataFolder);
    if (window.folderInUse()) {
        // This start holds nothing to save: the session's end only ends it.
        QObject::connect(&watcher, &SessionWatcher::sessionEnding, [] { std::_Exit(0); });
        window.reportFolderInUse();
        return 0;
    }
    QObject::connect(&watcher, &SessionWatcher::sessionEnding, &window, &Form1::endSession);
    // The session's end has saved what it could; whatever window, dialog or message box is open
    // is abandoned with the process, so that none of their actions runs afterwards.
    QObject::connect(&window, &Form1::sessionEnded, [](int exitStatus) { std::_Exit(exitStatus); });
    window.show();
    return app.exec();
}
