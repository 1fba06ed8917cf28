#include "fuzzcheck.h"

#include "data/appstate.h"
#include "data/recordfile.h"
#include "data/records.h"

#include <QList>

namespace {

constexpr int Size = PageNameRecord::Size;

// The length divided by the record size, rounded to the nearest whole number, a half to even.
qint64 roundedCount(qsizetype length) {
    const qint64 whole = length / Size;
    const qint64 rest = length % Size;
    const bool up = 2 * rest > Size || (2 * rest == Size && whole % 2 == 1);
    return whole + (up ? 1 : 0);
}

QByteArray padded(QByteArray record) {
    record.append(QByteArray(Size - record.size(), ' '));
    return record;
}

} // namespace

// Start-up reads up to 30 names, the last possibly cut short by the rounding, and the window
// writes each of them back as it closes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView input = inputBytes(data, size);
    const QString path = scratchFile(QStringLiteral("pageno.lf"), input);
    RecordFile file(path, Size);
    FUZZ_CHECK(file.ensureExists());
    const qint64 total = file.countRounded();
    FUZZ_CHECK(total == roundedCount(input.size()));
    const qint64 loaded = qMin<qint64>(total, AppState::MaxPages);
    QList<QByteArray> records;
    FUZZ_CHECK(file.readRecords(loaded, records));
    FUZZ_CHECK(records.size() == loaded);

    QByteArray expected;
    for (qint64 k = 1; k <= loaded; ++k) {
        const QByteArray &record = records.at(k - 1);
        FUZZ_CHECK(record == input.sliced((k - 1) * Size)
                                 .first(qMin<qsizetype>(Size, input.size() - (k - 1) * Size)));
        const PageNameRecord name = PageNameRecord::fromBytes(record);
        FUZZ_CHECK(name.PageName.size() == Size);
        FUZZ_CHECK(name.toBytes() == padded(record));
        FUZZ_CHECK(file.writeRecord(k, name.toBytes()));
        expected.append(padded(record));
    }
    if (input.size() > expected.size())
        expected.append(input.sliced(expected.size()));
    FUZZ_CHECK(readScratchFile(path) == expected);
    return 0;
}
