// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// An X display of its own (Xvfb) for starting the real program and driving it with xdotool as a
// person would, by keys and clicks on its windows.
class XDisplay {
public:
    XDisplay() = default;
    ~XDisplay();
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    // The tools missing from this machine, empty when there are none.
    static QString missingTools();
    // Starts Xvfb on a display it picks itself; false when it did not say which.
    [[nodiscard]] bool start();
    QString name() const { return m_name; }
    // The environment in which the program opens this display.
    QProcessEnvironment programEnvironment() const;

    bool xdotool(const QStringList &arguments, QByteArray *output = nullptr) const;
    // The id of the last visible window of exactly this title, empty when none shows in time.
    QString findWindow(const QString &title, int timeoutMs = 10000) const;
    bool waitUntilGone(const QString &title) const;
    // Gives the window the input focus, as a window manager would, and types the keys into it.
    bool focusAndType(const QString &title, const QString &keys) const;

private:
    QProcess m_server;
    QString m_name;
};
