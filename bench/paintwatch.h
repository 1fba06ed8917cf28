// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QSet>

class QWidget;

// Tells when a window's screen has settled after an action: the end of the last delivery of
// events in which it painted, once no paint has followed for a while. Later paints that the
// action causes (a delayed relayout, a scroll bar catching up) count; the quiet time does not.
class PaintWatch : public QObject {
    Q_OBJECT

public:
    PaintWatch();

    // Forgets the paints seen so far; call just before the action.
    void arm() { m_painted.clear(); }
    // Delivers events until the window has painted and stayed quiet; returns the monotonic
    // time of the end of its last paint, or -1 when it did not paint in time.
    qint64 settle(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSet<const QWidget *> m_painted;
};
