#pragma once

#include <QObject>

// Clock readings that a parent process can compare with its own.
qint64 MonotonicNs();
// The process's peak resident memory so far (VmHWM), in kilobytes.
qint64 PeakMemoryKb();

// Ends a start-up run at the moment the user first sees the window: after its first expose has
// been painted. Prints "<monotonic ns> <peak kB>" on standard output and quits the event loop.
class StartupProbe : public QObject {
    Q_OBJECT

public:
    explicit StartupProbe(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report();

    bool m_exposed = false;
};
