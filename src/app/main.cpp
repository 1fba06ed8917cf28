#include "main/form1.h"
#include "main/sessionwatcher.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Linkfold"));
    Form1 window;
    SessionWatcher watcher;
    QObject::connect(&watcher, &SessionWatcher::sessionEnding, &window, &Form1::endSession);
    window.show();
    return app.exec();
}
