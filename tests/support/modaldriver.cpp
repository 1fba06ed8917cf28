// SPDX-License-Identifier: MIT
#include "modaldriver.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

// Works through a list of steps against the active modal widget, polled every 5 ms. The builder
// methods append steps, start() sets one deadline for the whole list, and finish() runs the event
// loop until the steps are used up or one fails. poll() tests only the current step; on a match it
// marks the widget as handled, moves on and queues the action. After the last step it watches for
// modals that nobody expected. The first failure stops the timer and closes the open modals, so
// that code blocked in their event loops can return.
ModalDriver::ModalDriver(int timeoutMs)
    : m_timeoutMs(timeoutMs) {
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
}

ModalDriver::~ModalDriver() {
    m_timer.stop();
}

std::function<void(QWidget *)> ModalDriver::answerWith(QMessageBox::StandardButton answer) {
    return [this, answer](QWidget *w) {
        // The cast relies on the step's matcher having let only message boxes through.
        auto *box = static_cast<QMessageBox *>(w);
        // Recorded before the click, while the box is still open.
        m_seen.append(describe(box));
        if (QAbstractButton *button = box->button(answer))
            button->click();
        else
            fail(QStringLiteral("message box has no such button"));
    };
}

std::function<bool(QWidget *)> ModalDriver::isMessage(const QString &title, const QString &text) {
    return [title, text](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        // A null text matches any text, whereas an empty but non-null one matches only a box
        // without text.
        return box && box->windowTitle() == title && (text.isNull() || box->text() == text);
    };
}

ModalDriver &ModalDriver::message(const QString &title, const QString &text,
                                  QMessageBox::StandardButton answer) {
    m_steps.append({isMessage(title, text), answerWith(answer),
                    QStringLiteral("message \"%1\" / \"%2\"").arg(title, text)});
    return *this;
}

ModalDriver &ModalDriver::message(const QString &title, const QString &text, Qt::Key key) {
    m_steps.append({isMessage(title, text),
                    [this, key](QWidget *w) {
                        m_seen.append(describe(static_cast<QMessageBox *>(w)));
                        // The key goes to the widget with the focus, as a real key press would, or
                        // to the box itself when none has it.
                        QWidget *target = w->focusWidget() ? w->focusWidget() : w;
                        QTest::keyClick(target, key);
                    },
                    QStringLiteral("message \"%1\" / \"%2\", key %3").arg(title, text).arg(key)});
    return *this;
}

ModalDriver &ModalDriver::readMessage(const QString &title,
                                      std::function<void(QMessageBox *)> action) {
    m_steps.append({isMessage(title, {}),
                    [this, action](QWidget *w) {
                        auto *box = static_cast<QMessageBox *>(w);
                        m_seen.append(describe(box));
                        action(box);
                    },
                    QStringLiteral("message \"%1\"").arg(title)});
    return *this;
}

ModalDriver &ModalDriver::anyMessage(QMessageBox::StandardButton answer) {
    m_steps.append({[](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; },
                    answerWith(answer), QStringLiteral("any message")});
    return *this;
}

ModalDriver &ModalDriver::window(const QString &nameOrTitle,
                                 std::function<void(QWidget *)> action) {
    // Message boxes are refused even when the title fits, so they have to be met by a message
    // step.
    m_steps.append({[nameOrTitle](QWidget *w) {
                        return !qobject_cast<QMessageBox *>(w) &&
                               (w->objectName() == nameOrTitle || w->windowTitle() == nameOrTitle);
                    },
                    std::move(action), QStringLiteral("window \"%1\"").arg(nameOrTitle)});
    return *this;
}

ModalDriver &ModalDriver::until(const QString &description, std::function<bool()> condition) {
    // Evaluated only while a visible modal is open; without one the step waits until the deadline,
    // even if the condition already holds.
    m_steps.append({[condition = std::move(condition)](QWidget *) { return condition(); },
                    [](QWidget *) {}, description});
    return *this;
}

ModalDriver &ModalDriver::start() {
    // Without this the deadline is 0, and the first poll that finds its step unmet would fail.
    m_deadline = QDateTime::currentMSecsSinceEpoch() + m_timeoutMs;
    m_timer.start();
    return *this;
}

bool ModalDriver::finish() {
    while (m_failure.isEmpty() && m_next < m_steps.size()) {
        QTest::qWait(5);
        poll();
    }
    // Let the last action's effects settle before the test looks.
    QCoreApplication::processEvents();
    m_timer.stop();
    return m_failure.isEmpty();
}

void ModalDriver::poll() {
    if (!m_failure.isEmpty())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (m_next >= m_steps.size()) {
        failOnUnexpected(modal);
        return;
    }
    const Step &step = m_steps.at(m_next);
    // The mark keeps the next step from taking the same widget before the queued action has run.
    if (modal && modal->isVisible() && step.matches(modal) &&
        !modal->property("modalDriverHandled").toBool()) {
        modal->setProperty("modalDriverHandled", true);
        // Advanced before the action runs, so a modal opened by that action is met by the
        // following step.
        ++m_next;
        // The widget may be deleted before the queued event arrives; the pointer is then null and
        // the action is skipped.
        QPointer<QWidget> target(modal);
        auto action = step.action;
        QTimer::singleShot(0, this, [target, action] {
            if (target) {
                // Cleared before the action, so a window that stays open can serve the next step
                // too, such as an until() followed by a window().
                target->setProperty("modalDriverHandled", false);
                action(target);
            }
        });
        return;
    }
    // Looked at only when the step did not match, so a step met late still counts.
    if (QDateTime::currentMSecsSinceEpoch() > m_deadline) {
        fail(QStringLiteral("waiting for %1, found %2")
                 .arg(step.description, modal ? describeWidget(modal) : QStringLiteral("none")));
    }
}

void ModalDriver::failOnUnexpected(QWidget *modal) {
    if (!modal || !modal->isVisible() || modal->property("modalDriverHandled").toBool()) {
        m_unexpectedSince = 0;
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A modal may linger briefly while it closes, so it has to persist: first seen at 1000 ms, it
    // fails from 1501 on.
    if (m_unexpectedSince == 0)
        m_unexpectedSince = now;
    else if (now - m_unexpectedSince > 500)
        fail(QStringLiteral("unexpected %1").arg(describeWidget(modal)));
}

void ModalDriver::fail(const QString &why) {
    // Later failures do not overwrite the first.
    if (m_failure.isEmpty())
        m_failure = why;
    m_timer.stop();
    closeAllModals();
}

void ModalDriver::closeAllModals() {
    // Bounded, so a window that refuses to close cannot keep the test here for good.
    for (int guard = 0; guard < 20; ++guard) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        // Handles the events that closing set off before the next active modal is looked up.
        QCoreApplication::processEvents();
    }
}

QString ModalDriver::describeWidget(QWidget *widget) {
    if (auto *box = qobject_cast<QMessageBox *>(widget))
        return QStringLiteral("message \"%1\" / \"%2\"").arg(box->windowTitle(), box->text());
    return QStringLiteral("window %1 \"%2\"").arg(widget->objectName(), widget->windowTitle());
}

ModalDriver::SeenMessage ModalDriver::describe(const QMessageBox *box) {
    SeenMessage seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    // The box has a null default button when none is set, which is recorded as NoButton.
    seen.defaultButton =
        box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
    return seen;
}
