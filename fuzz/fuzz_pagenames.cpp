// SPDX-License-Identifier: MIT
#include "fuzzcheck.h"

#include "data/appstate.h"
#include "data/pagestore.h"
#include "data/records.h"
#include "data/textutil.h"

#include <QFileInfo>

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

// Start-up loads up to 30 names through the page store, the last possibly cut short by the
// rounding, or writes the "Untitled" record when the file holds none; the window writes each
// name back as it closes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView input = inputBytes(data, size);
    const QString path = scratchFile(QStringLiteral("pageno.lf"), input);
    AppState state;
    state.WorkingDirectory = QFileInfo(path).path();
    state.PageNameFilePath = path;
    PageStore store(state);
    FUZZ_CHECK(store.loadPageNames());

    const qint64 loaded = qMin<qint64>(roundedCount(input.size()), AppState::MaxPages);
    if (loaded == 0) {
        const QByteArray untitled = FitToWidth(QStringLiteral("Untitled"), Size).toLatin1();
        FUZZ_CHECK(state.PageCount == 1);
        FUZZ_CHECK(state.PageNames(1).toLatin1() == untitled);
        FUZZ_CHECK(readScratchFile(path) == untitled);
        return 0;
    }
    FUZZ_CHECK(state.PageCount == loaded);
    QByteArray expected;
    for (int k = 1; k <= state.PageCount; ++k) {
        const QByteArray record =
            padded(input.sliced((k - 1) * Size)
                       .first(qMin<qsizetype>(Size, input.size() - (k - 1) * Size))
                       .toByteArray());
        FUZZ_CHECK(state.PageNames(k).size() == Size);
        FUZZ_CHECK(PageNameRecord{state.PageNames(k)}.toBytes() == record);
        FUZZ_CHECK(state.PageFilePaths(k) == state.dataFilePath(AppState::pageFileName(k)));
        FUZZ_CHECK(store.writePageName(k));
        expected.append(record);
    }
    if (input.size() > expected.size())
        expected.append(input.sliced(expected.size()));
    FUZZ_CHECK(readScratchFile(path) == expected);
    return 0;
}
