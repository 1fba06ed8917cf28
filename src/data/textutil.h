// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The text without its trailing blanks. Only the blank (code 32) counts: tabs, line breaks and
// zero bytes at the end stay, and so do leading blanks.
QString TrimTrailingBlanks(const QString &text);

// The text placed at the left of a field of the given width, filled with blanks or cut.
QString FitToWidth(const QString &text, int width);

// The text with every blank (code 32) removed, leading, inner and trailing.
QString WithoutBlanks(QString text);
