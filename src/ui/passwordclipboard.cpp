// SPDX-License-Identifier: MIT
#include "ui/passwordclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// Puts login names and passwords on the clipboard through put and takes passwords off again.
// copyPassword restarts the timer, so a second password gets its full lifetime. Timer and
// destructor both end in clearPassword, so the object must go before the QGuiApplication.
PasswordClipboard::PasswordClipboard(std::chrono::milliseconds passwordLifetime, QObject *parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(passwordLifetime);
    connect(&m_timer, &QTimer::timeout, this, &PasswordClipboard::clearPassword);
}

PasswordClipboard::~PasswordClipboard() {
    clearPassword();
}

void PasswordClipboard::put(const QString &text) {
    auto *data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(HintFormat), SecretHint);
    QGuiApplication::clipboard()->setMimeData(data);
}

void PasswordClipboard::copyLoginName(const QString &text) {
    put(text);
}

void PasswordClipboard::copyPassword(const QString &text) {
    put(text);
    m_password = text;
    m_passwordPending = true;
    m_timer.start();
}

void PasswordClipboard::clearPassword() {
    m_timer.stop();
    // The flag falls first, so a second call leaves the clipboard alone.
    if (!std::exchange(m_passwordPending, false))
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->text() == m_password)
        clipboard->clear();
    m_password.clear();
}
