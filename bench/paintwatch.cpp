// SPDX-License-Identifier: MIT
#include "paintwatch.h"

#include "probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Once the window has painted, settle() ends after 40 ms without another paint; 2 s bounds the
// whole wait.
constexpr qint64 QuietNs = 40'000'000;
constexpr qint64 TimeoutNs = 2'000'000'000;

} // namespace

PaintWatch::PaintWatch() {
    QCoreApplication::instance()->installEventFilter(this);
}

qint64 PaintWatch::settle(const QWidget *window) {
    const qint64 started = MonotonicNs();
    // A paint that the action caused before this call is already in the set, so it counts from the
    // start time.
    qint64 lastPaint = m_painted.contains(window) ? started : -1;
    for (qint64 now = started; now - started < TimeoutNs; now = MonotonicNs()) {
        if (lastPaint >= 0 && now - lastPaint > QuietNs)
            break;
        // Emptied before each delivery, so that a hit below means a paint in this delivery and not
        // an earlier one.
        m_painted.clear();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // A window paints its dirty widgets and flushes them in one delivery.
        if (m_painted.contains(window))
            lastPaint = MonotonicNs();
    }
    return lastPaint;
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event) {
    // A child's paint is recorded under its top-level window, the pointer settle() looks up.
    if (event->type() == QEvent::Paint && watched->isWidgetType())
        m_painted.insert(static_cast<QWidget *>(watched)->window());
    return QObject::eventFilter(watched, event);
}
