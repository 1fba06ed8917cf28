// SPDX-License-Identifier: MIT
#pragma once

#include "data/records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Page files and the page-name file as a test writes or expects them, byte for byte.

inline QString pageFile(int n) {
    return QString("urls %1.lf").arg(n);
}

inline QByteArray nameBytes(const QStringList &names) {
    QByteArray bytes;
    for (const QString &name : names)
        bytes += PageNameRecord{name}.toBytes();
    return bytes;
}

inline QByteArray pageFileBytes(const QList<UrlRecord> &rows) {
    QByteArray bytes;
    for (const UrlRecord &row : rows)
        bytes += row.toBytes();
    return bytes;
}
