// SPDX-License-Identifier: MIT
#include "help/helpkeys.h"

#include "help/helptopics.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool isHelpKey(const QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_F1 || key->key() == Qt::Key_Help) && modifiers == Qt::NoModifier;
}

} // namespace

HelpKeys::HelpKeys(QObject *parent)
    : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

HelpKeys::~HelpKeys() {
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

int HelpKeys::contextFor(const QObject *start) {
    for (const QObject *object = start; object; object = object->parent()) {
        if (const int context = HelpTopics::contextOfForm(object->objectName()))
            return context;
    }
    return HelpTopics::Contents;
}

// A window opened over another has that one as its parent, up to the main window.
bool HelpKeys::owns(const QWidget *widget) const {
    for (; widget; widget = widget->parentWidget()) {
        if (static_cast<const QObject *>(widget) == parent())
            return true;
    }
    return false;
}

bool HelpKeys::eventFilter(QObject *watched, QEvent *event) {
    // A key reaches the window system's window first and the focused widget after it; answering
    // at the widget sees the key once, where it was typed.
    if (!watched->isWidgetType() || !isHelpKey(event) || !owns(static_cast<QWidget *>(watched)))
        return false;
    emit helpRequested(contextFor(watched));
    return true;
}
