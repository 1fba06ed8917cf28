// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A program of the benchmark's own running on the display, started as a person's launcher
// starts it.
class Program {
public:
    Program(const QString &path, const QStringList &arguments, const QString &home = {});
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // The moment just before the process was started.
    qint64 started() const { return m_started; }
    // Its peak resident memory so far (VmHWM), in MB.
    double peakMb() const;
    // Ends it with SIGTERM, as a session's end does, and waits for it.
    void stop();

private:
    QProcess m_process;
    qint64 m_started = 0;
};
