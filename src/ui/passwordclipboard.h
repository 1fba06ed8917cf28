// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

// Copies of the password book's values. Every copy is marked as secret, so that clipboard
// managers keep it out of their history. A copied password is taken off the clipboard again
// when its lifetime is over and when the copier goes, unless something else was copied over it.
class PasswordClipboard : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultPasswordLifetime{30000};
    // The format that tells clipboard managers what a copy holds, and its value for a secret.
    static constexpr const char *HintFormat = "x-kde-passwordManagerHint";
    static constexpr const char *SecretHint = "secret";

    explicit PasswordClipboard(std::chrono::milliseconds passwordLifetime = DefaultPasswordLifetime,
                               QObject *parent = nullptr);
    ~PasswordClipboard() override;

    std::chrono::milliseconds passwordLifetime() const { return m_timer.intervalAsDuration(); }

    void copyLoginName(const QString &text);
    void copyPassword(const QString &text);

    // Whether a copied password waits to be taken off the clipboard.
    bool passwordPending() const { return m_passwordPending; }
    // Takes the copied password off the clipboard if the clipboard still holds exactly it.
    void clearPassword();

private:
    static void put(const QString &text);

    QTimer m_timer;
    QString m_password;
    bool m_passwordPending = false;
};
