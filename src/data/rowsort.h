// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Compares two sort keys ignoring the case of letters: both are lower-cased, then compared
// character by character by its Windows-1252 code, the byte the data files hold; a key that
// begins the other sorts first. Negative, 0 or
// positive as a sorts before, with or after b.
int CompareSortKeys(const QString &a, const QString &b);

// The order in which the program's tables have always sorted rows with these keys (neighbour
// swaps, equal keys keeping their order), found in O(n log n): position r names the row that
// ends there. The sort runs on the keys alone, so that a table is rearranged once.
QList<int> SortedOrder(const QStringList &keys);
