// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The permission bits of a file or folder, e.g. 0600; -1 when it does not exist.
int fileMode(const QString &path);

// A fresh temporary folder made the working directory for the life of the object.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir &) = delete;
    TempWorkDir &operator=(const TempWorkDir &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Fails the running test when the bytes cannot be written whole.
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;
    bool exists(const QString &name) const;
    // The file's permission bits, e.g. 0600.
    int mode(const QString &name) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
