// SPDX-License-Identifier: MIT
#include "xdisplay.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

XDisplay::~XDisplay() {
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
}

QString XDisplay::missingTools() {
    QStringList missing;
    for (const char *tool : {"Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing.append(tool);
    }
    return missing.join(", ");
}

bool XDisplay::start() {
    // A test that aborts (a sanitizer's report, a crash) takes its server with it.
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Xvfb picks a free display itself and writes its number when it is ready.
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                            "-noreset"});
    if (!m_server.waitForStarted())
        return false;
    QElapsedTimer waited;
    waited.start();
    while (!m_server.canReadLine() && waited.elapsed() < 10000)
        m_server.waitForReadyRead(100);
    const QByteArray number = m_server.readLine().trimmed();
    if (number.isEmpty())
        return false;
    m_name = ":" + QString::fromLatin1(number);
    return true;
}

QProcessEnvironment XDisplay::programEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_name);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // libxkbcommon-x11 hands strndup a field that has no terminator within the bytes it reads;
    // strndup stops at its bound, but strict checking reports it.
    if (environment.contains("ASAN_OPTIONS"))
        environment.insert("ASAN_OPTIONS",
                           environment.value("ASAN_OPTIONS") + ":strict_string_checks=0");
    return environment;
}

bool XDisplay::xdotool(const QStringList &arguments, QByteArray *output) const {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_name);
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(10000))
        return false;
    if (output)
        *output = tool.readAllStandardOutput();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QString XDisplay::findWindow(const QString &title, int timeoutMs) const {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        QByteArray found;
        if (xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}, &found) &&
            !found.trimmed().isEmpty())
            return QString::fromLatin1(found.trimmed().split('\n').last());
        QTest::qSleep(5);
    }
    return {};
}

bool XDisplay::waitUntilGone(const QString &title) const {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        QByteArray found;
        xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}, &found);
        if (found.trimmed().isEmpty())
            return true;
        QTest::qSleep(5);
    }
    return false;
}

// Keys go to the window that has the input focus, and without a window manager nobody gives it.
bool XDisplay::focusAndType(const QString &title, const QString &keys) const {
    const QString window = findWindow(title);
    return !window.isEmpty() && xdotool({"windowfocus", "--sync", window}) &&
           xdotool(QStringList{"key"} + keys.split(' '));
}
