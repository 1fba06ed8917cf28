// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the modal windows that an action opens, in order, as a user would. Each step waits
// for the active modal widget to match, then acts on it from a fresh event (so that an action
// that opens a nested modal does not block the driver). When a step is not met in time, every
// modal still open is closed and the driver reports what it saw instead.
class ModalDriver : public QObject {
    Q_OBJECT

public:
    struct SeenMessage {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;

        // A box with an exclamation icon and an OK button alone.
        static SeenMessage exclamation(const QString &title, const QString &text) {
            return {title, text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok};
        }
        friend bool operator==(const SeenMessage &, const SeenMessage &) = default;
        // How QCOMPARE shows a message that differs.
        friend char *toString(const SeenMessage &message) {
            return qstrdup(
                qPrintable(QStringLiteral("\"%1\" / \"%2\" icon %3 buttons %4 default %5")
                               .arg(message.title, message.text)
                               .arg(int(message.icon))
                               .arg(int(message.buttons))
                               .arg(int(message.defaultButton))));
        }
    };

    explicit ModalDriver(int timeoutMs = 5000);
    ~ModalDriver() override;

    // A message box with this title (and text, when not null) is answered with the button.
    ModalDriver &message(const QString &title, const QString &text,
                         QMessageBox::StandardButton answer = QMessageBox::Ok);
    // A message box with this title and text is answered by a key pressed on it, as a user who
    // takes the button the box offers.
    ModalDriver &message(const QString &title, const QString &text, Qt::Key key);
    // A message box with this title is handed to the action, which reads and answers it.
    ModalDriver &readMessage(const QString &title, std::function<void(QMessageBox *)> action);
    // A message box with any title and text; the test checks what was seen.
    ModalDriver &anyMessage(QMessageBox::StandardButton answer = QMessageBox::Ok);
    // A modal widget with this object name (or window title) is handed to the action.
    ModalDriver &window(const QString &nameOrTitle, std::function<void(QWidget *)> action);
    // The modal widget that is open stays as it is until the condition holds.
    ModalDriver &until(const QString &description, std::function<bool()> condition);

    // Begins watching; call before the action that opens the first modal.
    ModalDriver &start();
    // Waits until every step was met or the time ran out; true when all were met.
    bool finish();

    QString failure() const { return m_failure; }
    const QList<SeenMessage> &messages() const { return m_seen; }

    static SeenMessage describe(const QMessageBox *box);

private:
    struct Step {
        std::function<bool(QWidget *)> matches;
        std::function<void(QWidget *)> action;
        QString description;
    };

    std::function<void(QWidget *)> answerWith(QMessageBox::StandardButton answer);
    static std::function<bool(QWidget *)> isMessage(const QString &title, const QString &text);
    void poll();
    void failOnUnexpected(QWidget *modal);
    void fail(const QString &why);
    static void closeAllModals();
    static QString describeWidget(QWidget *widget);

    QList<Step> m_steps;
    int m_next = 0;
    int m_timeoutMs;
    qint64 m_deadline = 0;
    qint64 m_unexpectedSince = 0;
    QTimer m_timer;
    QString m_failure;
    QList<SeenMessage> m_seen;
};

// Finds a child control by object name. A missing control ends the test run with its name, in
// every build, instead of handing a null pointer to the step that uses it.
template <typename T> T *control(QObject *parent, const QString &name) {
    T *child = parent->findChild<T *>(name);
    if (!child)
        qFatal("no control \"%s\" of type %s in %s", qPrintable(name),
               T::staticMetaObject.className(), qPrintable(parent->objectName()));
    return child;
}
