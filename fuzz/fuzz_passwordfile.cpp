// SPDX-License-Identifier: MIT
#include "recordload.h"

#include "data/records.h"
#include "data/textutil.h"

namespace {

struct PasswordFile {
    using Record = PasswordRecord;
    static QString fileName() { return QStringLiteral("passwords.lf"); }
    static QList<int> widths() {
        return {Record::LoginNameWidth, Record::PasswordWidth, Record::ExpiryDateWidth};
    }
    static QStringList fields(const Record &r) { return r.fields(); }
    // The book window's columns hold the fields as read.
    static Record asSaved(const Record &r) { return Record::fromFields(r.fields()); }
};

// Start-up offers the passwords without their padding for association; a value chosen goes back
// into a field of the same width as it came from.
void checkChoices(QByteArrayView input) {
    for (qsizetype at = 0; at + PasswordRecord::Size <= input.size(); at += PasswordRecord::Size) {
        const QString field =
            PasswordRecord::fromBytes(input.sliced(at, PasswordRecord::Size)).Password;
        const QString choice = TrimTrailingBlanks(field);
        FUZZ_CHECK(!choice.endsWith(QLatin1Char(' ')));
        FUZZ_CHECK(FitToWidth(choice, PasswordRecord::PasswordWidth) == field);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView input = inputBytes(data, size);
    checkRecordLoad<PasswordFile>(input, -1);
    checkChoices(input);
    return 0;
}
