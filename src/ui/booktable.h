#pragma once

#include "data/recordfile.h"
#include "ui/listtable.h"

#include <QStringList>

// A book window's table is its file: row r is record r + 1, its columns the record's fields in
// order. Record is PasswordRecord or AddressRecord.

// Fills the table with every whole record of the file, creating the file empty when missing.
template <typename Record> bool ReadBook(const QString &path, ListTable &table, FileError &error) {
    RecordFile file(path, Record::Size);
    QList<QByteArray> records;
    if (!file.ensureExists() || !file.readRecords(file.count(), records)) {
        error = file.error();
        return false;
    }
    table.clear();
    for (const QByteArray &bytes : std::as_const(records))
        table.appendRow(Record::fromBytes(bytes).fields());
    return true;
}

// Replaces the file whole with one record per row of the table.
template <typename Record>
bool WriteBook(const QString &path, const ListTable &table, FileError &error) {
    QList<QByteArray> records;
    records.reserve(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList texts;
        for (int c = 0; c < table.columnCount(); ++c)
            texts.append(table.text(row, c));
        records.append(Record::fromFields(texts).toBytes());
    }
    RecordFile file(path, Record::Size);
    if (file.replaceWhole(records))
        return true;
    error = file.error();
    return false;
}
