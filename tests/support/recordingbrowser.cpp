// SPDX-License-Identifier: MIT
#include "recordingbrowser.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

RecordingBrowser::RecordingBrowser(const QString &path)
    : m_path(path)
    , m_log(path + QStringLiteral(".log")) {
    QFile script(m_path);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("no recording browser at %s: %s", qPrintable(m_path),
               qPrintable(script.errorString()));
    // The log is written aside and renamed, so a reader never sees half of it.
    // It may run with a PATH that holds only a stand-in desktop opener.
    script.write(QStringLiteral("#!/bin/sh\n"
                                "PATH=/usr/bin:/bin\n"
                                "log='%1'\n"
                                "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' "
                                "\"$a\"; done; } > \"$log.part\" && mv \"$log.part\" \"$log\"\n")
                     .arg(m_log)
                     .toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void RecordingBrowser::clearLog() const {
    QFile::remove(m_log);
}

bool RecordingBrowser::ran() const {
    return QFile::exists(m_log);
}

bool RecordingBrowser::waitForArguments(QStringList &arguments) const {
    QDeadlineTimer deadline(5000);
    while (!ran() && !deadline.hasExpired())
        QTest::qWait(10);
    QFile log(m_log);
    if (!log.open(QIODevice::ReadOnly))
        return false;
    QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    lines.removeLast(); // after the final line break
    const int count = lines.takeFirst().toInt();
    arguments = lines;
    return count == lines.size();
}
