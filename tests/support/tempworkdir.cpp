// SPDX-License-Identifier: MIT
#include "tempworkdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

// Moves the process into a fresh temporary folder and back again in the destructor, and writes,
// reads and inspects files there by name. The working directory belongs to the whole process, so
// objects that overlap must end in the reverse order of their making.
TempWorkDir::TempWorkDir()
    : m_previous(QDir::currentPath()) {
    // A test that went on in the folder it was started from would write over whatever is there.
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        qFatal("no temporary working directory: %s", qPrintable(m_dir.errorString()));
}

TempWorkDir::~TempWorkDir() {
    // Runs before m_dir is destroyed and removes the folder, so the process has left it by then.
    QDir::setCurrent(m_previous);
}

void TempWorkDir::write(const QString &name, const QByteArray &bytes) const {
    QFile file(filePath(name));
    // QFile buffers what it is given, so a full disk may show only at flush().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        QTest::qFail(qPrintable(QStringLiteral("writing %1: %2").arg(name, file.errorString())),
                     __FILE__, __LINE__);
    }
}

QByteArray TempWorkDir::read(const QString &name) const {
    QFile file(filePath(name));
    // A missing file reads like an empty one; exists() tells them apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TempWorkDir::exists(const QString &name) const {
    return QFileInfo::exists(filePath(name));
}

int TempWorkDir::mode(const QString &name) const {
    return fileMode(filePath(name));
}

int fileMode(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}
