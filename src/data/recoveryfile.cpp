// SPDX-License-Identifier: MIT
#include "data/recoveryfile.h"

#include "data/ownfiles.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A copy that an earlier version left under the name without the machine's is this machine's
// until it goes; another machine's copies are never looked at.
QString recoveryPathOf(const QString &dataFilePath) {
    const QFileInfo data(dataFilePath);
    const QString path = data.dir().filePath(OwnFiles::recoveryName(data.fileName()));
    const QString legacy = data.dir().filePath(OwnFiles::legacyRecoveryName(data.fileName()));
    return !QFileInfo::exists(path) && QFileInfo::exists(legacy) ? legacy : path;
}

} // namespace

RecoveryFile::RecoveryFile(const QString &dataFilePath, int recordSize)
    : m_dataFilePath(dataFilePath)
    , m_file(recoveryPathOf(dataFilePath), recordSize) {}

// A copy is written a second after a change at the earliest, and every save stops the copy
// that is due, so a copy no later than its data file was written before the last save.
RecoveryFile::Standing RecoveryFile::standing() const {
    const QFileInfo copy(path());
    if (!copy.isFile())
        return Standing::Missing;
    const QFileInfo data(m_dataFilePath);
    if (!data.exists() || copy.lastModified() > data.lastModified())
        return Standing::Fresh;
    return Standing::Stale;
}

bool RecoveryFile::write(const QList<QByteArray> &records) {
    return m_file.replaceWhole(records);
}

// A missing copy fails to open: it is not created empty.
bool RecoveryFile::read(qint64 limit, QList<QByteArray> &records) {
    return m_file.readRecords(qMin(limit, m_file.count()), records);
}

bool RecoveryFile::remove() {
    return m_file.remove();
}
