

#include "ui/dialogwindow.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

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
