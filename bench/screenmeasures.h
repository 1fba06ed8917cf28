// SPDX-License-Identifier: MIT
#pragma once

#include "xsession.h"

#include <QMap>

#include <QString>
#include <functional>

// Milliseconds (or MB for the names starting with "memory") per measure, one sample per run.
using Samples = QMap<QString, QList<double>>;

// What a person waits for in a running program on the display, each measured from the key
// that triggers it to the last change on the screen it causes: the screen has settled once
// nothing has changed on it for a quiet time, which is not counted.
class ScreenMeasures {
public:
    // The quiet time must be longer than any pause in what a measure shows: a book of 10 000
    // rows is read or written for a while with nothing new on the screen.
    explicit ScreenMeasures(XSession &x, int quietMs = 80)
        : m_x(x)
        , m_quietMs(quietMs) {}

    // Start-up of a program that shows one window: from the process start to its last paint.
    double startUp(qint64 started);
    // NEXT and BACK on a main window whose NEXT button has the focus; the page files of
    // dataDir are checked to have been written.
    double next(const QString &dataDir);
    void back(const QString &dataDir);
    // Gives the focus to NEXT in Linkfold's main window, just shown on page 1.
    void focusNext(const QString &dataDir);
    // Linkfold's URLs ▸ Sort URLs ▸ the sort at that place, page 1 shown; page 1 is shown
    // again in its stored order afterwards.
    double urlSort(int place, const QString &dataDir);
    // Opens a book with Personal Records ▸ its mnemonic, sorts it or not, and closes it with
    // Done; samples under "<name> open", "<name> sort <place>" and "<name> close".
    void book(uint32_t mnemonic, const QString &name, int sortPlace, Samples &samples,
              const QString &suffix);
    // Find ▸ the text, from the Return that starts it to the results shown.
    double find(const QString &text);
    // URLs ▸ Find Duplicates…, from the Return that opens it to its list shown.
    double findDuplicates();
    // File ▸ Import Bookmarks…, the file named in the dialog, every folder that fits chosen:
    // milliseconds to the chooser and from its Import to the summary.
    std::pair<double, double> import(const QString &fileName);

private:
    double timed(qint64 pressed, const char *what);
    double timedUntil(qint64 pressed, const char *what, const std::function<bool()> &done);
    bool shows(const QString &name);
    uint32_t focusNewest(const QString &name);

    XSession &m_x;
    int m_quietMs;
};
