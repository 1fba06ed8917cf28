// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Presses a key combination as a person does: the window is active and the widget with its
// focus takes the keys, so that the window's shortcuts answer them.
inline void pressKeys(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    window->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, 2000);
    QWidget *focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
}

inline void pressUndo(QWidget *window) {
    pressKeys(window, Qt::Key_Z, Qt::ControlModifier);
}

inline void pressRedo(QWidget *window) {
    pressKeys(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}
