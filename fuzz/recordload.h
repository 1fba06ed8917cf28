// SPDX-License-Identifier: MIT
#pragma once

#include "fuzzcheck.h"

#include "data/recordfile.h"

#include <QList>
#include <QStringList>

// Checks a file of fixed-size records loaded from arbitrary bytes the way the program loads it:
// the whole records up to a limit, each parsed into its fields, and saved again as the window
// that shows them saves them. Traits names the record type, its field widths, its fields and
// the record the window writes back for it.

inline void checkFieldWidths(const QStringList &fields, const QList<int> &widths) {
    FUZZ_CHECK(fields.size() == widths.size());
    qsizetype i = 0;
    for (int width : widths)
        FUZZ_CHECK(fields.at(i++).size() == width);
}

template <typename Traits> void checkParsedRecord(const QByteArray &bytes) {
    using Record = typename Traits::Record;
    const Record record = Record::fromBytes(bytes);
    checkFieldWidths(Traits::fields(record), Traits::widths());
    // Every byte value reads as one character and writes back as the same byte; a record cut
    // short reads as blanks where the file ended.
    QByteArray padded = bytes;
    padded.append(QByteArray(Record::Size - bytes.size(), ' '));
    FUZZ_CHECK(record.toBytes() == padded);
    FUZZ_CHECK(Traits::asSaved(record).toBytes() == padded);
}

// The limit is the number of records the program shows, or -1 for all.
template <typename Traits> void checkRecordLoad(QByteArrayView input, qint64 limit) {
    constexpr int Size = Traits::Record::Size;
    const QString path = scratchFile(Traits::fileName(), input);
    RecordFile file(path, Size);
    FUZZ_CHECK(file.ensureExists());
    const qint64 total = file.count();
    FUZZ_CHECK(total == input.size() / Size);
    const qint64 loaded = limit < 0 ? total : qMin(total, limit);
    QList<QByteArray> records;
    FUZZ_CHECK(file.readRecords(loaded, records));
    FUZZ_CHECK(records.size() == loaded);
    for (qint64 k = 0; k < loaded; ++k) {
        FUZZ_CHECK(records.at(k) == input.sliced(k * Size, Size));
        checkParsedRecord<Traits>(records.at(k));
    }

    const qint64 fragmentSize = input.size() % Size;
    if (fragmentSize > 0) {
        QByteArray fragment;
        FUZZ_CHECK(file.readRecord(total + 1, fragment));
        FUZZ_CHECK(fragment == input.last(fragmentSize));
        checkParsedRecord<Traits>(fragment);
    }

    QList<QByteArray> saved;
    for (const QByteArray &bytes : std::as_const(records))
        saved.append(Traits::asSaved(Traits::Record::fromBytes(bytes)).toBytes());
    FUZZ_CHECK(file.replaceWhole(saved));
    FUZZ_CHECK(readScratchFile(path) == input.first(loaded * Size));
    FUZZ_CHECK(fileMode(path) == 0600);
}
