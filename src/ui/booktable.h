// SPDX-License-Identifier: MIT
#pragma once

#include "data/appstate.h"
#include "data/recordfile.h"
#include "data/rowmodel.h"
#include "ui/messages.h"

#include <QStringList>
#include <QTimer>

// A book window's table is its file: row r is record r + 1, its columns the record's fields in
// order. Record is PasswordRecord or AddressRecord.

// The table holds these records, with no line current: the first Down selects the first row.
template <typename Record>
void ShowBookRecords(RecordModel<Record> &book, const QList<QByteArray> &records) {
    QList<Record> rows;
    rows.reserve(records.size());
    for (const QByteArray &bytes : records)
        rows.append(Record::fromBytes(bytes));
    book.setRecords(rows);
}

// The records of the table's rows, each field fitted to its width.
template <typename Record> QList<QByteArray> BookRecords(const RecordModel<Record> &book) {
    QList<QByteArray> records;
    records.reserve(book.rows());
    for (const Record &record : book.records())
        records.append(record.toBytes());
    return records;
}

// Fills the table with the file's whole records, at most AppState::MaxBookRows of them, creating
// the file empty when missing unless the folder is read-only; `unloaded` tells what was left out.
template <typename Record>
[[nodiscard]] bool ReadBook(const AppState &state, const QString &path, RecordModel<Record> &book,
                            UnloadedRecords &unloaded, FileError &error) {
    RecordFile file(path, Record::Size);
    QList<QByteArray> records;
    const bool opened = file.openForReading(!state.FolderReadOnly);
    const qint64 total = opened ? file.count() : 0;
    if (!opened || !file.readRecords(qMin<qint64>(total, AppState::MaxBookRows), records)) {
        error = file.error();
        return false;
    }
    unloaded = UnloadedRecords::of(file, total, records.size());
    ShowBookRecords<Record>(book, records);
    return true;
}

// Once the window shows, tells what its opening left in the file, the first time it is left out.
inline void NoteUnloadedBookRecords(AppState &state, QWidget *window,
                                    const UnloadedRecords &unloaded, const QString &what) {
    if (!NoteUnloadedRecords(state, unloaded))
        return;
    QTimer::singleShot(0, window, [window, unloaded, what] {
        Messages::exclamation(window, Messages::unloadedRecordsTitle(unloaded),
                              Messages::unloadedRecordsText(unloaded, what));
    });
}

// Replaces the file whole with one record per row of the table, after keeping a copy of a file
// of which the opening left something out.
template <typename Record>
[[nodiscard]] bool WriteBook(AppState &state, const QString &path, const RecordModel<Record> &book,
                             FileError &error) {
    if (!BackUpUnloadedRecords(state, path, error))
        return false;
    RecordFile file(path, Record::Size);
    if (file.replaceWhole(BookRecords<Record>(book)))
        return true;
    error = file.error();
    return false;
}
