// SPDX-License-Identifier: MIT
#include "fuzzcheck.h"

#include "data/cp1252.h"
#include "data/recordfile.h"
#include "data/records.h"

namespace {

constexpr int Size = BrowserRecord::Size;

// The path the record holds by its rule: a 16-bit count, least significant byte first, and that
// many path bytes; a record too short for its count or with a count of 0 holds none.
QString expectedPath(QByteArrayView record) {
    if (record.size() < 2)
        return {};
    const int count = quint8(record[0]) + 256 * quint8(record[1]);
    if (count == 0 || count > BrowserRecord::MaxPathBytes || record.size() < 2 + count)
        return {};
    return Cp1252::decode(record.sliced(2, count));
}

} // namespace

// Every launch reads record 1; choosing a browser writes record 1 over without shortening.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView input = inputBytes(data, size);
    const QString path = scratchFile(QStringLiteral("browser.lf"), input);
    RecordFile file(path, Size);
    FUZZ_CHECK(file.ensureExists());
    QByteArray record;
    FUZZ_CHECK(file.readRecord(1, record));
    FUZZ_CHECK(record == input.first(qMin<qsizetype>(Size, input.size())));
    const QString browser = BrowserRecord::fromBytes(record).Path;
    FUZZ_CHECK(browser == expectedPath(record));
    if (browser.isEmpty())
        return 0;

    FUZZ_CHECK(BrowserRecord::fits(browser));
    const QByteArray written = BrowserRecord{browser}.toBytes();
    FUZZ_CHECK(written.size() == Size);
    FUZZ_CHECK(written.first(2 + browser.size()) == record.first(2 + browser.size()));
    FUZZ_CHECK(file.writeRecord(1, written));
    FUZZ_CHECK(file.readRecord(1, record));
    FUZZ_CHECK(BrowserRecord::fromBytes(record).Path == browser);
    const QByteArray after = readScratchFile(path);
    FUZZ_CHECK(after.size() == qMax<qsizetype>(Size, input.size()));
    FUZZ_CHECK(after.sliced(Size) == input.sliced(qMin<qsizetype>(Size, input.size())));
    return 0;
}
