// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

// The data files hold Windows-1252 text, one byte per character.
namespace Cp1252 {

// Every byte value decodes to one character; the five undefined codes become the C1 control
// characters of the same number, so all 256 values survive a round trip.
QString decode(QByteArrayView bytes);

// One byte per character; a character the code page cannot hold is written as '?'.
QByteArray encode(QStringView text);

bool canEncode(QStringView text);

// The byte that stands for the character in the code page, or -1 when it has none.
int byteOf(char32_t c);

// The characters of the text that the code page cannot hold, each once, in the order in which
// they first appear.
QList<char32_t> unencodable(QStringView text);

} // namespace Cp1252
