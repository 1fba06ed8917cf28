// SPDX-License-Identifier: MIT
#pragma once

#include "paintwatch.h"

#include <QString>

class Form1;

// NEXT in a main window of this process, from the click to the window having painted: for
// comparing NEXT with and without work running beside it in the same process.
class Interactions {
public:
    explicit Interactions(Form1 &form);

    // NEXT from page 1, and BACK again untimed.
    double next();
    // Find over every page: from pressing Find, the words typed, to the results painted.
    double find(const QString &words);

private:
    void click(const QString &name);

    Form1 &m_form;
    PaintWatch m_watch;
};
