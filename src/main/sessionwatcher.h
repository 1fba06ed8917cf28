// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT (Ctrl+C in the terminal it was started from), the session
// ending under the program, into a signal delivered on the user-interface thread.
class SessionWatcher : public QObject {
    Q_OBJECT

public:
    explicit SessionWatcher(QObject *parent = nullptr);
    ~SessionWatcher() override;

signals:
    void sessionEnding();

private:
    QSocketNotifier *m_notifier = nullptr;
};
