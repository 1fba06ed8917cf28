// SPDX-License-Identifier: MIT
#pragma once

#include <QTranslator>

// The program's texts, and Qt's own for the standard buttons, in the language of the system's
// locale when the program has a translation for it; English otherwise.
class Translations {
public:
    // Loaded before QApplication exists, so that the command line's texts can use them.
    Translations();

    const QTranslator &program() const { return m_program; }

    // Makes tr() use them; needs the application object.
    void install();

private:
    QTranslator m_program;
    QTranslator m_qt;
};
