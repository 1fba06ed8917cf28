#include "recordload.h"

#include "data/appstate.h"
#include "data/records.h"
#include "data/textutil.h"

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    checkRecordLoad<PageFile>(inputBytes(data, size), AppState::MaxRows);
    return 0;
}
