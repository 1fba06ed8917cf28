#include "data/cp1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace Cp1252 {
namespace {

constexpr char Unrepresentable = '?';

// The character of every byte value, taken from the system codec rather than from a table of
// our own. Made once: setting up a converter costs more than converting a whole record.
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

    // Only 0x80 to 0x9F differ from Latin-1.
    int byteOf(QChar c) const {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            return u;
        const auto upper = std::find(chars.cbegin() + 0x80, chars.cbegin() + 0xA0, c);
        return upper == chars.cbegin() + 0xA0 ? -1 : int(upper - chars.cbegin());
    }

    std::array<QChar, 256> chars{};
};

const CodePage &codePage() {
    static const CodePage table;
    return table;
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

QByteArray encode(QStringView text) {
    const CodePage &table = codePage();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is one character, written as one '?'.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        const int b = table.byteOf(text.at(i));
        *out++ = b < 0 ? Unrepresentable : char(b);
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

bool canEncode(QStringView text) {
    const CodePage &table = codePage();
    return std::all_of(text.cbegin(), text.cend(), [&](QChar c) { return table.byteOf(c) >= 0; });
}

} // namespace Cp1252
