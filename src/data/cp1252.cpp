// SPDX-License-Identifier: MIT
#include "data/cp1252.h"

#include <algorithm>
#include <array>

namespace Cp1252 {
namespace {

constexpr char Unrepresentable = '?';

// The characters of 0x80 to 0x9F, where the code page departs from Latin-1; the five codes it
// leaves undefined stand for the C1 control characters of the same number, as the system codec
// decodes them. Written out here: opening the system codec maps a megabyte of ICU's code and
// data into the process for these 32 characters.
constexpr char16_t UpperControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<QChar, 256> codePageChars() {
    std::array<QChar, 256> chars{};
    for (int b = 0; b < 256; ++b)
        chars[b] = QChar(b >= 0x80 && b < 0xA0 ? UpperControls[b - 0x80] : char16_t(b));
    return chars;
}

constexpr std::array<QChar, 256> CodePage = codePageChars();

// The code points of a text, as toUcs4() gives them: a character outside the basic plane is one
// character, a lone surrogate the replacement character.
template <typename Visit> void forEachCharacter(QStringView text, Visit visit) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            visit(c.isSurrogate() ? char32_t(QChar::ReplacementCharacter) : char32_t(c.unicode()));
        }
    }
}

// Most text is made of these, and Qt converts a whole text of them at once.
constexpr bool isSharedWithLatin1(char32_t c) {
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
}

} // namespace

QString decode(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes)
        *out++ = CodePage[uchar(b)];
    return text;
}

// Only 0x80 to 0x9F differ from Latin-1.
int byteOf(char32_t c) {
    if (isSharedWithLatin1(c))
        return int(c);
    const auto upper = std::find(std::cbegin(UpperControls), std::cend(UpperControls), c);
    return upper == std::cend(UpperControls) ? -1 : 0x80 + int(upper - std::cbegin(UpperControls));
}

QByteArray encode(QStringView text) {
    if (std::all_of(text.begin(), text.end(),
                    [](QChar c) { return isSharedWithLatin1(c.unicode()); }))
        return text.toLatin1();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    forEachCharacter(text, [&out](char32_t c) {
        const int b = byteOf(c);
        *out++ = b < 0 ? Unrepresentable : char(b);
    });
    bytes.truncate(out - bytes.constData());
    return bytes;
}

bool canEncode(QStringView text) {
    bool all = true;
    forEachCharacter(text, [&all](char32_t c) { all = all && byteOf(c) >= 0; });
    return all;
}

QList<char32_t> unencodable(QStringView text) {
    QList<char32_t> found;
    forEachCharacter(text, [&found](char32_t c) {
        if (byteOf(c) < 0 && !found.contains(c))
            found.append(c);
    });
    return found;
}

} // namespace Cp1252
