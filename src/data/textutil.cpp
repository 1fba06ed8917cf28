// SPDX-License-Identifier: MIT
#include "data/textutil.h"

QString TrimTrailingBlanks(const QString &text) {
    qsizetype end = text.size();
    // Testing end first keeps at(end - 1) in range for an empty or all-blank text, which comes out
    // empty.
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString FitToWidth(const QString &text, int width) {
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

QString WithoutBlanks(QString text) {
    return text.remove(QLatin1Char(' '));
}
