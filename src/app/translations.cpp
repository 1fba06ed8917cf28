// SPDX-License-Identifier: MIT
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Translations::Translations() {
    if (!m_program.load(QLocale::system(), QStringLiteral("linkfold"), QStringLiteral("_"),
                        QStringLiteral(":/i18n")))
        return;
    // Qt's buttons follow the program's language, not a locale the program does not speak.
    (void)m_qt.load(QStringLiteral("qtbase_") + m_program.language(),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Translations::install() {
    if (m_program.isEmpty())
        return;
    QCoreApplication::installTranslator(&m_program);
    if (!m_qt.isEmpty())
        QCoreApplication::installTranslator(&m_qt);
}
