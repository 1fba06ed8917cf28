#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What went wrong with a data file, for the message that names it.
struct FileError {
    QString path;
    QString reason;
};

// A file of fixed-size records without a header, records counted from 1. Every operation opens
// the file, does its work and closes it again. Files created here are readable and writable by
// their owner only.
class RecordFile {
public:
    RecordFile(QString path, int recordSize);

    const QString &path() const { return m_path; }
    int recordSize() const { return m_recordSize; }

    // Open for records: creates the file empty when it is missing.
    bool ensureExists();

    // Whole records; a shorter piece at the end does not count.
    qint64 count() const;
    // The length divided by the record size, rounded to the nearest whole number, a half to the
    // even neighbour.
    qint64 countRounded() const;

    // Record k, cut short where the file ends (an empty array when it lies wholly beyond it).
    bool readRecord(qint64 k, QByteArray &record);
    // Records 1 ... n, each cut short where the file ends.
    bool readRecords(qint64 n, QList<QByteArray> &records);
    // Writes record k in place, extending the file when k lies beyond its end.
    bool writeRecord(qint64 k, const QByteArray &record);
    // Afterwards the file holds exactly these records. A new file is written beside the old one
    // and renamed over it, so the old whole file stays until the new whole file replaces it.
    bool replaceWhole(const QList<QByteArray> &records);
    // A missing file is no error.
    bool remove();
    // Replaces the file at target whole with this file's bytes (a missing file copies as empty).
    bool copyOver(const QString &target);
    // Renames the file over target in one step: target is this file afterwards, the name of this
    // file is gone, and nothing in between is ever seen. A failure names the target.
    bool moveOver(const QString &target);

    const FileError &error() const { return m_error; }

private:
    bool fail(const QString &reason);
    bool readAll(QByteArray &bytes);
    static bool replaceWithBytes(const QString &path, const QByteArray &bytes, FileError &error);

    QString m_path;
    int m_recordSize;
    FileError m_error;
};
