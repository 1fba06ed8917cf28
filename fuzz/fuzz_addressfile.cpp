// SPDX-License-Identifier: MIT
#include "recordload.h"

#include "data/records.h"
#include "data/textutil.h"

namespace {

struct AddressFile {
    using Record = AddressRecord;
    static QString fileName() { return QStringLiteral("email.lf"); }
    static QList<int> widths() {
        return {Record::NameWidth, Record::EmailAddressWidth, Record::MailingDateWidth};
    }
    static QStringList fields(const Record &r) { return r.fields(); }
    // The book window's columns hold the fields as read.
    static Record asSaved(const Record &r) { return Record::fromFields(r.fields()); }
};

// Start-up offers the names without their padding for association; a value chosen goes back
// into a field of the same width as it came from.
void checkChoices(QByteArrayView input) {
    for (qsizetype at = 0; at + AddressRecord::Size <= input.size(); at += AddressRecord::Size) {
        const QString field = AddressRecord::fromBytes(input.sliced(at, AddressRecord::Size)).Name;
        const QString choice = TrimTrailingBlanks(field);
        FUZZ_CHECK(!choice.endsWith(QLatin1Char(' ')));
        FUZZ_CHECK(FitToWidth(choice, AddressRecord::NameWidth) == field);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView input = inputBytes(data, size);
    checkRecordLoad<AddressFile>(input, -1);
    checkChoices(input);
    return 0;
}
