// SPDX-License-Identifier: MIT
#include "fuzzcheck.h"

#include "data/cp1252.h"

#include <QList>

#include <cstring>

namespace {

// Bytes as read from a data file: one character each, and written back unchanged.
void checkBytes(QByteArrayView bytes) {
    const QString text = Cp1252::decode(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(Cp1252::canEncode(text));
    FUZZ_CHECK(Cp1252::encode(text) == bytes);
}

// Text as typed: one byte per character (a pair of surrogates is one character), the characters
// the code page holds kept, every other one written as '?'.
void checkText(const QString &text) {
    const QByteArray bytes = Cp1252::encode(text);
    const QList<uint> characters = text.toUcs4();
    FUZZ_CHECK(bytes.size() <= text.size());
    FUZZ_CHECK(bytes.size() == characters.size());
    const QString back = Cp1252::decode(bytes);
    bool all = true;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const bool kept = back.at(i).unicode() == characters.at(i);
        FUZZ_CHECK(kept || bytes.at(i) == '?');
        FUZZ_CHECK(Cp1252::canEncode(QChar::fromUcs4(characters.at(i))) == kept);
        all = all && kept;
    }
    FUZZ_CHECK(Cp1252::canEncode(text) == all);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView input = inputBytes(data, size);
    checkBytes(input);
    QString text(input.size() / 2, Qt::Uninitialized);
    std::memcpy(text.data(), input.data(), size_t(text.size()) * sizeof(QChar));
    checkText(text);
    return 0;
}
