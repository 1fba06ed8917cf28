// SPDX-License-Identifier: MIT
#include "ui/sessionend.h"

#include "data/recordfile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

// A failure once recorded stays, so later saves that succeed leave the exit status at 1; the line
// is flushed at once.
void SessionEnd::fileError(const FileError &error) {
    m_failed = true;
    const QString line =
        QCoreApplication::translate("SessionEnd", "linkfold: \"%1\" could not be saved: %2\n")
            .arg(QDir::toNativeSeparators(error.path), error.reason);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}
