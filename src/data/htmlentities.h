// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

// The character that a named reference of HTML ("eacute" for "&eacute;") stands for, or 0 for a
// name that HTML does not define. Names are case-sensitive.
char32_t HtmlNamedEntity(QStringView name);
