#include "data/cp1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace Cp1252 {
namespace {

constexpr char Unrepresentable = '?';

using UpperRange = std::array<char32_t, 32>;

// Characters of the bytes 0x80 to 0x9F, the only part of the code page that differs from
// Latin-1. Taken from the system codec rather than from a table of our own.
UpperRange decodeUpperRange() {
    QByteArray bytes(32, '\0');
    for (int i = 0; i < 32; ++i)
        bytes[i] = char(0x80 + i);
    const QString text = decode(bytes);
    UpperRange chars{};
    for (int i = 0; i < 32; ++i)
        chars[i] = text.at(i).unicode();
    return chars;
}

// Built once: a converter costs more than a whole field's conversion. The table never changes.
const UpperRange &upperRange() {
    static const UpperRange chars = decodeUpperRange();
    return chars;
}

} // namespace

QString decode(QByteArrayView bytes) {
    QStringDecoder decoder("windows-1252");
    QString text = decoder.decode(bytes);
    Q_ASSERT(text.size() == bytes.size());
    return text;
}

int byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    const UpperRange &range = upperRange();
    const auto found = std::find(range.cbegin(), range.cend(), c);
    return found == range.cend() ? -1 : 0x80 + int(found - range.cbegin());
}

QByteArray encode(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        const int b = byteOf(c);
        bytes.append(b < 0 ? Unrepresentable : char(b));
    }
    return bytes;
}

bool canEncode(QStringView text) {
    const auto chars = text.toUcs4();
    return std::all_of(chars.cbegin(), chars.cend(), [](char32_t c) { return byteOf(c) >= 0; });
}

QList<char32_t> unencodable(QStringView text) {
    QList<char32_t> found;
    for (char32_t c : text.toUcs4()) {
        if (byteOf(c) < 0 && !found.contains(c))
            found.append(c);
    }
    return found;
}

} // namespace Cp1252
