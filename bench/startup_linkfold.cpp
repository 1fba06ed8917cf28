// Linkfold's start-up as the program's own main() does it, ended by the probe.
#include "probe.h"

#include "app/commandline.h"
#include "app/fontwarmup.h"
#include "main/form1.h"
#include "main/sessionwatcher.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    // The plan is made before QApplication exists, so a refused start returns 1 without connecting
    // to the display.
    const StartPlan plan =
        planStart(commandLineArguments(argc, argv), QProcessEnvironment::systemEnvironment());
    if (!plan.start)
        return 1;
    QApplication app(argc, argv);
    const FontDatabaseWarmUp fonts;
    StartupProbe probe;
    describeApplication();
    // Declared before the window, so it is destroyed after it; the connection below lets a
    // session's end reach the window while the event loop runs.
    SessionWatcher watcher;
    Form1 window(plan.dataFolder);
    QObject::connect(&watcher, &SessionWatcher::sessionEnding, &window, &Form1::endSession);
    probe.windowBuilt();
    window.show();
    return app.exec();
}
