#include "data/cp1252.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>

#include <array>

namespace Cp1252 {
namespace {

constexpr char Unrepresentable = '?';

// Characters of the bytes 0x80 to 0x9F, the only part of the code page that differs from
// Latin-1. Taken from the system codec rather than from a table of our own.
std::array<char32_t, 32> upperControlRange() {
    QByteArray bytes(32, '\0');
    for (int i = 0; i < 32; ++i)
        bytes[i] = char(0x80 + i);
    const QString text = decode(bytes);
    std::array<char32_t, 32> chars{};
    for (int i = 0; i < 32; ++i)
        chars[i] = text.at(i).unicode();
    return chars;
}

int byteOf(char32_t c, const std::array<char32_t, 32> &upperRange) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i) {
        if (upperRange[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

QString decode(QByteArrayView bytes) {
    QStringDecoder decoder("windows-1252");
    QString text = decoder.decode(bytes);
    Q_ASSERT(text.size() == bytes.size());
    return text;
}

QByteArray encode(QStringView text) {
    const auto upperRange = upperControlRange();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        const int b = byteOf(c, upperRange);
        bytes.append(b < 0 ? Unrepresentable : char(b));
    }
    return bytes;
}

bool canEncode(QStringView text) {
    const auto upperRange = upperControlRange();
    const auto chars = text.toUcs4();
    return std::all_of(chars.cbegin(), chars.cend(),
                       [&](char32_t c) { return byteOf(c, upperRange) >= 0; });
}

} // namespace Cp1252
