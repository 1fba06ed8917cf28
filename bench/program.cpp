// SPDX-License-Identifier: MIT
#include "program.h"

#include "probe.h"

#include <QFile>
#include <QProcessEnvironment>

#include <sys/prctl.h>

#include <csignal>

Program::Program(const QString &path, const QStringList &arguments, const QString &home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!home.isEmpty())
        environment.insert(QStringLiteral("HOME"), home);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    // A benchmark stopped by a failure leaves no program of its own behind on the display.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Read before start(), so that creating the process and loading the program count towards its
    // start-up.
    m_started = MonotonicNs();
    m_process.start(path, arguments);
    if (!m_process.waitForStarted(10000))
        qFatal("cannot start %s", qPrintable(path));
}

Program::~Program() {
    stop();
}

double Program::peakMb() const {
    // The process must still be running: once it has ended its id is 0, no such status file opens,
    // and the call is fatal.
    QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
    if (!status.open(QIODevice::ReadOnly))
        qFatal("cannot read the status of %s", qPrintable(m_process.program()));
    // The kernel gives the figure in kB: "VmHWM: 51200 kB" is cut to "51200" and returned as 50.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    qFatal("no VmHWM");
}

// A second call finds the process not running and returns at once, so the destructor may follow an
// explicit stop. A program that ignores SIGTERM for 10 s is killed.
void Program::stop() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}
