// Linkfold's start-up as the program's own main() does it, ended by the probe.
#include "probe.h"

#include "main/form1.h"
#include "main/sessionwatcher.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    StartupProbe probe;
    QApplication::setApplicationName(QStringLiteral("Linkfold"));
    SessionWatcher watcher;
    Form1 window;
    QObject::connect(&watcher, &SessionWatcher::sessionEnding, &window, &Form1::endSession);
    window.show();
    return app.exec();
}
