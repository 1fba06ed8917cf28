// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// A stand-in browser: a small executable script that writes the number of arguments it
// received and then each argument on its own line to a log file beside it.
class RecordingBrowser {
public:
    // Creates the script at the given path; its log is the path with ".log" appended.
    explicit RecordingBrowser(const QString &path);

    const QString &path() const { return m_path; }
    // Forgets the last run, so that the next one can be told from it.
    void clearLog() const;
    bool ran() const;
    // Waits for a run and gives its arguments; fails the test when none came.
    bool waitForArguments(QStringList &arguments) const;

private:
    QString m_path;
    QString m_log;
};
