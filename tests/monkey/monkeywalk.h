// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class Form1;
class QMenu;
class QMenuBar;
class QAction;
class QWidget;

// A seeded random walk over the program as a person would use it: each step picks one enabled
// control or menu item of the window in front (a modal window or message box when one is open)
// and works it with mouse, keys or typed text, then checks that the data folder and the tables
// on screen are whole. A closed main window is started again on the same folder. The same seed
// gives the same walk.
class MonkeyWalk : public QObject {
    Q_OBJECT

public:
    MonkeyWalk(quint32 seed, int actions, QString folder, QString browserPath,
               QStringList testFiles);
    ~MonkeyWalk() override;

signals:
    void closed();

public:
    // Walks every action, then closes what is left open. False when a check failed.
    bool run();
    const QString &failure() const { return m_failure; }
    // One line per action, for a replay to be compared with.
    const QStringList &log() const { return m_log; }

private:
    struct Action {
        QString description;
        std::function<void()> perform;
    };

    void step();
    void finish();
    void closeWhatIsLeft();
    void fail(const QString &why);
    QString check() const;
    QString checkWindows() const;

    QWidget *windowInFront();
    void startMainWindow();
    QList<Action> actionsOf(QWidget *window);
    void addButtonActions(QList<Action> &actions, QWidget *widget);
    void addTextActions(QList<Action> &actions, QWidget *widget);
    void addListActions(QList<Action> &actions, QWidget *widget);
    void addMenuActions(QList<Action> &actions, QMenuBar *bar);
    void addWindowActions(QList<Action> &actions, QWidget *window);
    void chooseThroughMenus(QMenuBar *bar, const QList<QMenu *> &menus, QAction *action);

    QString randomText(const QWidget *window);
    void type(QWidget *widget, const QString &text);
    int bounded(int n) { return int(m_random.bounded(quint32(n))); }

    QRandomGenerator m_random;
    int m_remaining;
    QString m_folder;
    QString m_browserPath;
    QStringList m_testFiles;
    Form1 *m_form1 = nullptr;
    bool m_finished = false;
    bool m_closed = false;
    QTimer m_closer;
    int m_closerTicks = 0;
    QString m_failure;
    QStringList m_log;
};
