// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What went wrong with a data file, for the message that names it.
struct FileError {
    QString path;
    QString reason;
};

// A file of fixed-size records without a header, records counted from 1. Every operation opens
// the file, does its work and closes it again. Files created here are readable and writable by
// their owner only. A symbolic link is followed to the file it names; anything that is not a
// regular file (a folder, a FIFO, a device, a socket) is refused before it is opened, so that
// it can neither block nor be replaced.
class RecordFile {
public:
    RecordFile(QString path, int recordSize);

    const QString &path() const { return m_path; }
    int recordSize() const { return m_recordSize; }

    // Open for records: creates the file empty when it is missing.
    [[nodiscard]] bool ensureExists();
    // As ensureExists when `create` is true; otherwise a missing file is no error and reads as
    // empty, for a folder that cannot be written.
    [[nodiscard]] bool openForReading(bool create);

    // The file's length in bytes; 0 for a missing file or one that is not a regular file.
    qint64 size() const;
    // Whole records; a shorter piece at the end does not count.
    qint64 count() const;
    // The length divided by the record size, rounded to the nearest whole number, a half to the
    // even neighbour.
    qint64 countRounded() const;
    // The bytes behind the first n records: a piece of a record cut short, or more.
    qint64 bytesBeyond(qint64 n) const;

    // Record k, cut short where the file ends (an empty array when it lies wholly beyond it).
    [[nodiscard]] bool readRecord(qint64 k, QByteArray &record);
    // Records 1 ... n, each cut short where the file ends; nothing after record n is read. A file
    // that openForReading found missing holds no records.
    [[nodiscard]] bool readRecords(qint64 n, QList<QByteArray> &records);
    // Writes record k in place, extending the file when k lies beyond its end; synced, and
    // leaving the file as it was when it fails (DurableFile::writeAt).
    [[nodiscard]] bool writeRecord(qint64 k, const QByteArray &record);
    // Afterwards the file holds exactly these records. A new file is written beside the old one
    // and renamed over it, so the old whole file stays until the new whole file replaces it
    // (DurableFile::replace).
    [[nodiscard]] bool replaceWhole(const QList<QByteArray> &records);
    // A missing file is no error.
    [[nodiscard]] bool remove();
    // Replaces the file at target whole with this file's bytes (a missing file copies as empty).
    [[nodiscard]] bool copyOver(const QString &target);
    // As copyOver, but a symbolic link at target is replaced itself instead of being followed:
    // the copy is the program's own file, whatever a link of that name pointed to.
    [[nodiscard]] bool copyToOwnFile(const QString &target);
    // Renames the file over target in one step: target is this file afterwards, the name of this
    // file is gone, and nothing in between is ever seen. A failure names the target.
    [[nodiscard]] bool moveOver(const QString &target);
    // Replaces any file whole with these bytes as replaceWhole does, owner-only when new.
    [[nodiscard]] static bool replaceFile(const QString &path, const QByteArray &bytes,
                                          FileError &error);

    const FileError &error() const { return m_error; }

    static const char *const NotARegularFile;

private:
    bool fail(const QString &reason);
    bool refuseIrregular();
    // The first `length` bytes, or all of them for a negative length.
    [[nodiscard]] bool readBytes(qint64 length, QByteArray &bytes);
    [[nodiscard]] static bool replaceWithBytes(const QString &path, const QByteArray &bytes,
                                               FileError &error);

    QString m_path;
    int m_recordSize;
    FileError m_error;
    bool m_absent = false;
};

// A save stopped between writing its new file (a file of Linkfold's own beside the data file,
// OwnFiles::saveNamePrefix and six letters or digits) and renaming it over the data file leaves
// that file behind, and the data file whole. Removes such files, and nothing else, from the
// folder: regular files only, never a link of such a name nor anything in a folder below.
void RemoveUnfinishedSaves(const QString &folder);
