// SPDX-License-Identifier: MIT
#pragma once

#include <QTest>
#include <QWidget>

// A double-click as the window system delivers it: a click, then the second press arriving as
// a double-click. QTest::mouseDClick alone sends no first press, which item views need.
inline void doubleClick(QWidget *viewport, QPoint point) {
    QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
}
