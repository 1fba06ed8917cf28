#pragma once

#include <QObject>

// Watches the whole program for the help key: F1 (or a keyboard's Help key) pressed in any
// window asks for the help topic of that window. Installed on the application while it lives.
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
};
