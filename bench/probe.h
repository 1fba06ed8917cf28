#pragma once

#include <QObject>

// Clock readings that a parent process can compare with its own.
qint64 MonotonicNs();
// The process's peak resident memory so far (VmHWM), in kilobytes.
qint64 PeakMemoryKb();

// Ends a start-up run at the moment the user first sees the window: after its first expose has
// been painted. Prints "<painted ns> <peak kB> <application made ns> <window built ns>" on
// standard output and quits the event loop. Made right after the QApplication.
class StartupProbe : public QObject {
    Q_OBJECT

public:
    explicit StartupProbe(QObject *parent = nullptr);

    // Call once the main window is built, before it is shown.
    void windowBuilt() { m_windowBuilt = MonotonicNs(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report();

    bool m_exposed = false;
    qint64 m_applicationMade = 0;
    qint64 m_windowBuilt = 0;
};
