// SPDX-License-Identifier: MIT
#include "programwindows.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a screen of 1600 by 1000 pixels offers at a scale factor of 2.
const QSize SmallScreen(800, 500);

// Controls of the window itself, not the inner parts of a compound one.
bool isControl(const QWidget *widget) {
    const QWidget *parent = widget->parentWidget();
    // Qt gives names with "qt_" to inner widgets such as a scroll area's viewport. Widgets
    // directly inside a scroll area, combo box or line edit count as parts of it, for instance the
    // edit field of a combo box.
    return widget->isVisible() && !widget->isWindow() && !widget->objectName().startsWith("qt_") &&
           !qobject_cast<const QAbstractScrollArea *>(parent) &&
           !qobject_cast<const QComboBox *>(parent) && !qobject_cast<const QLineEdit *>(parent);
}

QRect onScreen(const QWidget *widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

// Opens each window on the simulated 800 by 500 screen that main() sets up and measures the
// visible controls in it.
class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsOnTheScreen_data();
    void everyControlIsOnTheScreen();
};

void TestScreenFit::everyControlIsOnTheScreen_data() {
    QTest::addColumn<QString>("window");
    for (const QString &window : AllWindows + QStringList{"Form22", "Form23"})
        QTest::newRow(qPrintable(window)) << window;
}

// The window within the screen's area, every control within it, no two side by side controls
// over each other.
void TestScreenFit::everyControlIsOnTheScreen() {
    QFETCH(QString, window);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Guards the test itself: on a larger screen, as when the configuration was not taken up, the
    // checks below would prove nothing.
    QCOMPARE(area.size(), SmallScreen);
    Windows windows;
    QWidget *shown = windows.show(window);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QVERIFY2(
        area.contains(shown->frameGeometry()),
        qPrintable(
            QStringLiteral("%1 of %2 by %3").arg(window).arg(shown->width()).arg(shown->height())));
    // Problems are collected, so that one run names all misplaced controls of the window.
    QStringList problems;
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        // findChildren() goes down into dialogs owned by this window too; their controls belong to
        // another window and are skipped.
        if (widget->window() != shown || !isControl(widget))
            continue;
        // A control can be on the screen and still be cut off by its own window, so both areas are
        // checked.
        if (!area.contains(onScreen(widget)) || !onScreen(shown).contains(onScreen(widget)))
            problems.append(widget->objectName() + " lies off the screen");
        // Siblings share a parent, so their geometries are in the same coordinates. A control
        // inside a group box is not compared with the box.
        for (QObject *child : widget->parentWidget()->children()) {
            auto *sibling = qobject_cast<QWidget *>(child);
            // Comparing addresses leaves out the widget itself and reports a pair once. Controls
            // that merely touch do not intersect: one covering x 0 to 9 and one starting at 10
            // pass.
            if (sibling && sibling < widget && isControl(sibling) &&
                sibling->geometry().intersects(widget->geometry()))
                problems.append(widget->objectName() + " lies over " + sibling->objectName());
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

// A small screen for the offscreen platform, given before the application starts.
int main(int argc, char *argv[]) {
    // Lives until main() returns, so the file is there as long as the application runs.
    QTemporaryDir configDir;
    const QString config = configDir.filePath("screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QStringLiteral("{\"screens\": [{\"name\": \"small\", \"x\": 0, \"y\": 0, "
                                  "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                  "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                       .arg(SmallScreen.width())
                       .arg(SmallScreen.height())
                       .toUtf8()) < 0)
        qFatal("no screen configuration at %s", qPrintable(config));
    // Closing writes out what is buffered; the application reads the file while it is being
    // constructed.
    file.close();
    // The platform is chosen in the QApplication constructor, so this must come first. That is why
    // QTEST_MAIN is not used here.
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(config).toUtf8());
    QApplication app(argc, argv);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screenfit.moc"
