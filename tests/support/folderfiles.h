// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTest>

// A data folder's files by name, as a test writes them and finds them again.
using Folder = QMap<QString, QByteArray>;

// Every file, hidden ones included; "?" stands for one that cannot be read.
inline Folder readFolder(const QString &path) {
    Folder folder;
    for (const QFileInfo &info : QDir(path).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath());
        folder.insert(info.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return folder;
}

// Fails the running test when a file cannot be written whole.
inline void writeFolder(const QString &path, const Folder &folder) {
    for (auto it = folder.cbegin(); it != folder.cend(); ++it) {
        QFile file(QDir(path).filePath(it.key()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(it.value()), it.value().size());
    }
}
