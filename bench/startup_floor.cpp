// The floor for start-up: the least a Qt Widgets program shows, a main window with a menu bar
// and a line of text.
#include "probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    StartupProbe probe;
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.setCentralWidget(new QLabel(QStringLiteral("A line of text")));
    window.resize(900, 540);
    probe.windowBuilt();
    window.show();
    return app.exec();
}
