// SPDX-License-Identifier: MIT
#include "recordload.h"

#include "data/appstate.h"
#include "data/pagestore.h"
#include "data/records.h"
#include "data/textutil.h"

#include <QFile>
#include <QFileInfo>

namespace {

struct PageFile {
    using Record = UrlRecord;
    static QString fileName() { return AppState::pageFileName(1); }
    static QList<int> widths() {
        return {Record::DescriptionWidth, Record::UrlWidth, Record::CommentWidth,
                Record::AssociatedPasswordWidth, Record::AssociatedEmailWidth};
    }
    static QStringList fields(const Record &r) {
        return {r.Description, r.Url, r.Comment, r.AssociatedPassword, r.AssociatedEmail};
    }
    // The main window keeps the four columns as read and the comment without its padding.
    static Record asSaved(const Record &r) {
        return {r.Description, r.Url, TrimTrailingBlanks(r.Comment), r.AssociatedPassword,
                r.AssociatedEmail};
    }
};

} // namespace

// Showing page 1 reads it through the page store and leaving it saves what was shown; a file
// of more rows than a page holds, or cut short, is copied whole to its ".bak" first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    constexpr int Size = UrlRecord::Size;
    const QByteArrayView input = inputBytes(data, size);
    const QString path = scratchFile(AppState::pageFileName(1), input);
    const QString backup = path + QStringLiteral(".bak");
    QFile::remove(backup);
    AppState state;
    state.WorkingDirectory = QFileInfo(path).path();
    state.PageFilePaths(1) = path;
    state.PageCount = 1;
    state.CurrentPage = 1;
    PageStore store(state);

    QList<UrlRecord> records;
    FUZZ_CHECK(store.readPage(1, records));
    const qsizetype loaded = qMin<qsizetype>(input.size() / Size, AppState::MaxRows);
    FUZZ_CHECK(records.size() == loaded);
    for (qsizetype k = 0; k < loaded; ++k) {
        checkFieldWidths(PageFile::fields(records.at(k)), PageFile::widths());
        FUZZ_CHECK(records.at(k).toBytes() == input.sliced(k * Size, Size));
    }
    if (input.size() % Size != 0)
        checkParsedRecord<PageFile>(input.last(input.size() % Size).toByteArray());
    const bool leftOut = input.size() != loaded * Size;
    FUZZ_CHECK(store.takeUnloaded().isEmpty() == !leftOut);

    QList<UrlRecord> shown;
    for (const UrlRecord &record : std::as_const(records))
        shown.append(PageFile::asSaved(record));
    FUZZ_CHECK(store.savePage(1, shown));
    FUZZ_CHECK(readScratchFile(path) == input.first(loaded * Size));
    FUZZ_CHECK(fileMode(path) == 0600);
    FUZZ_CHECK(QFile::exists(backup) == leftOut);
    if (leftOut)
        FUZZ_CHECK(readScratchFile(backup) == input);
    return 0;
}
