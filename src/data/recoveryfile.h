// SPDX-License-Identifier: MIT
#pragma once

#include "data/recordfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The unsaved state of a data file, kept beside it under Linkfold's own hidden name so that a
// crash does not take it along. It holds the records the data file would hold once saved, in
// the data file's own format.
class RecoveryFile {
public:
    RecoveryFile(const QString &dataFilePath, int recordSize);

    const QString &dataFilePath() const { return m_dataFilePath; }
    const QString &path() const { return m_file.path(); }

    // Fresh: written after the data file was last written (or the data file is gone), so it
    // holds changes the data file lacks. Stale: the data file was saved after it.
    enum class Standing { Missing, Fresh, Stale };
    Standing standing() const;

    // Replaces the copy whole with these records.
    [[nodiscard]] bool write(const QList<QByteArray> &records);
    // The first records, at most `limit` of them; a missing copy is an error.
    [[nodiscard]] bool read(qint64 limit, QList<QByteArray> &records);
    [[nodiscard]] bool remove();

    const FileError &error() const { return m_file.error(); }

private:
    QString m_dataFilePath;
    RecordFile m_file;
};
