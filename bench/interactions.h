#pragma once

#include "paintwatch.h"

#include <QList>
#include <QMap>
#include <QString>

class Form1;
class QWidget;

// Milliseconds per measure, one sample per round.
using Samples = QMap<QString, QList<double>>;

// What the user waits for in a running Linkfold, each measured from the user's action to the
// window having painted its result.
class Interactions {
public:
    Interactions(Form1 &form, const QString &dataDir);

    // One sample of every measure, in a fixed order.
    void round(Samples &samples);
    // NEXT from page 1, and BACK again untimed.
    double next();
    // Find over every page: from pressing Find, the words typed, to the results painted.
    double find(const QString &words);

private:
    double ioFloor();
    double urlSort(const QString &action);
    void book(const QString &button, const QString &name, Samples &samples);
    double bookSort(QWidget *book, const QString &option);
    void restoreBooks();
    void start();
    double stop(const QWidget *window, const char *after);
    void untimed(const QWidget *window);
    void click(QWidget *parent, const QString &name);

    Form1 &m_form;
    QString m_dataDir;
    PaintWatch m_watch;
    qint64 m_started = 0;
};
