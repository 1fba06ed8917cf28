#include "main/form1.h"
#include "main/sessionwatcher.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Linkfold"));
    // Watching before start-up, so that a session ending during it is not missed.
    SessionWatcher watcher;
    Form1 window;
    QObject::connect(&watcher, &SessionWatcher::sessionEnding, &window, &Form1::endSession);
    window.show();
    return app.exec();
}
