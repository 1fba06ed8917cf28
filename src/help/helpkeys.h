// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// Watches the program for the help key: F1 (or a keyboard's Help key) pressed in the window that
// owns it, or in any window opened over that one, asks for the help topic of the window.
// Installed on the application while it lives; a key pressed in another main window's windows
// is left to that window's own watcher.
class HelpKeys : public QObject {
    Q_OBJECT

public:
    explicit HelpKeys(QObject *parent = nullptr);
    ~HelpKeys() override;

    // The topic of the first object, from this one up through its parents, that is a window of
    // the program; the contents when there is none.
    static int contextFor(const QObject *start);

signals:
    void helpRequested(int context);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool owns(const QWidget *widget) const;
};
