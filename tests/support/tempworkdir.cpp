#include "tempworkdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

TempWorkDir::TempWorkDir()
    : m_previous(QDir::currentPath()) {
    Q_ASSERT(m_dir.isValid());
    QDir::setCurrent(m_dir.path());
}

TempWorkDir::~TempWorkDir() {
    QDir::setCurrent(m_previous);
}

void TempWorkDir::write(const QString &name, const QByteArray &bytes) const {
    QFile file(filePath(name));
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    Q_ASSERT(opened);
    file.write(bytes);
}

QByteArray TempWorkDir::read(const QString &name) const {
    QFile file(filePath(name));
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
