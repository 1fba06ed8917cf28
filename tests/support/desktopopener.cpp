// SPDX-License-Identifier: MIT
#include "desktopopener.h"

#include <QDir>
#include <QFile>

// Replaces PATH with one folder while the object lives and puts the old value back on destruction,
// so a lookup of xdg-open through PATH meets what the chosen kind left there.
DesktopOpener::DesktopOpener(const QString &directory, Kind kind)
    : m_oldPath(qgetenv("PATH")) {
    if (!QDir().mkpath(directory))
        qFatal("no directory %s for the desktop opener", qPrintable(directory));
    const QString opener = QDir(directory).filePath(QStringLiteral("xdg-open"));
    if (kind == Recording) {
        m_recording.emplace(opener);
    } else if (kind == Unstartable) {
        // Executable, so it is found, but neither a program nor a script.
        QFile file(opener);
        if (!file.open(QIODevice::WriteOnly) || file.write("not a program\n") < 0)
            qFatal("no stand-in opener at %s", qPrintable(opener));
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner);
    }
    // Replaces PATH instead of prepending to it, so an opener elsewhere on the system cannot be
    // found.
    qputenv("PATH", QFile::encodeName(directory));
}

DesktopOpener::~DesktopOpener() {
    qputenv("PATH", m_oldPath);
}
