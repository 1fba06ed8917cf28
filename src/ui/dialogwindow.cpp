// SPDX-License-Identifier: MIT


#include "ui/dialogwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

namespace {

// What a window manager's frame and title bar may take around a window.
const QSize FrameAllowance(16, 48);

void giveUpDesignedMinimums(QWidget *window) {
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (qobject_cast<QAbstractItemView *>(widget) || qobject_cast<QAbstractButton *>(widget) ||
            qobject_cast<QGroupBox *>(widget))
            widget->setMinimumSize(0, 0);
    }
}

// The designed size where it fits the room of the screen; otherwise the room, down to what the
// controls need once they give up their designed minimums.
QSize sizeOnScreen(QWidget *window, const QSize &designed) {
    const QSize room = ScreenRoom(window);
    if (designed.width() <= room.width() && designed.height() <= room.height())
        return designed;
    giveUpDesignedMinimums(window);
    if (QLayout *layout = window->layout())
        layout->activate();
    return designed.boundedTo(room).expandedTo(window->minimumSizeHint());
}

} // namespace

QSize ScreenRoom(const QWidget *window) {
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() - FrameAllowance
                  : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void FixSizeToScreen(QWidget *window, const QSize &designed) {
    window->setFixedSize(sizeOnScreen(window, designed));
}

void FitToScreen(QWidget *window) {
    window->resize(sizeOnScreen(window, window->sizeHint()));
}

void CentreOnScreen(QWidget *window) {
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : window;
    QScreen *screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize frame = window->frameGeometry().size();
    window->move(area.x() + (area.width() - frame.width()) / 2,
                 area.y() + (area.height() - frame.height()) / 2);
}

// The shortcut belongs to the button, so it does nothing while the button is disabled.
void SetButtonShortcut(QAbstractButton *button, const QKeySequence &key) {
    auto *shortcut = new QShortcut(key, button);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::animateClick);
    button->setToolTip(key.toString(QKeySequence::NativeText));
}
