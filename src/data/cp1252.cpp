// SPDX-License-Identifier: MIT
#include "data/cp1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace Cp1252 {
namespace {

constexpr char Unrepresentable = '?';

// The character of every byte value, taken from the system codec rather than from a table of
// our own. Built once: setting up a converter costs more than converting a whole record, and
// the table never changes.
struct CodePage {
    CodePage() {
        QByteArray bytes(256, '\0');
        for (int b = 0; b < 256; ++b)
            bytes[b] = char(b);
        QStringDecoder decoder("windows-1252");
        const QString text = decoder.decode(bytes);
        Q_ASSERT(text.size() == 256);
        for (int b = 0; b < 256; ++b)
            chars[b] = text.at(b);
    }

    std::array<QChar, 256> chars{};
};

const CodePage &codePage() {
    static const CodePage table;
    return table;
}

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
    const CodePage &table = codePage();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes)
        *out++ = table.chars[uchar(b)];
    return text;
}

// Only 0x80 to 0x9F differ from Latin-1.
int byteOf(char32_t c) {
    if (isSharedWithLatin1(c))
        return int(c);
    const auto &chars = codePage().chars;
    const auto upper = std::find_if(chars.cbegin() + 0x80, chars.cbegin() + 0xA0,
                                    [c](QChar candidate) { return candidate.unicode() == c; });
    return upper == chars.cbegin() + 0xA0 ? -1 : int(upper - chars.cbegin());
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
