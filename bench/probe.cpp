#include "probe.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>

qint64 MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

qint64 PeakMemoryKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

StartupProbe::StartupProbe(QObject *parent)
    : QObject(parent)
    , m_applicationMade(MonotonicNs()) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool StartupProbe::eventFilter(QObject *watched, QEvent *event) {
    if (!m_exposed && event->type() == QEvent::Expose) {
        const auto *window = qobject_cast<QWindow *>(watched);
        if (window && window->isExposed()) {
            m_exposed = true;
            // The expose is painted and flushed while it is delivered: report once it is done.
            QTimer::singleShot(0, this, &StartupProbe::report);
        }
    }
    return QObject::eventFilter(watched, event);
}

void StartupProbe::report() {
    const qint64 now = MonotonicNs();
    std::printf("%lld %lld %lld %lld\n", static_cast<long long>(now),
                static_cast<long long>(PeakMemoryKb()), static_cast<long long>(m_applicationMade),
                static_cast<long long>(m_windowBuilt));
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
