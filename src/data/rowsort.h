// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Compares two sort keys ignoring the case of letters: both are lower-cased, then compared
// character by character by its Windows-1252 code, the byte the data files hold; a key that
// begins the other sorts first. Negative, 0 or
// positive as a sorts before, with or after b.
int CompareSortKeys(const QString &a, const QString &b);

// Puts the rows 0 ... n-1 of a table in ascending order by neighbour swaps, an insertion sort
// that walks each misplaced row back to the top. Rows with equal keys keep their order.
// compare(i, j) compares the keys of rows i and j; swap(i, j) exchanges the two rows whole.
void SortRows(int n, const std::function<int(int, int)> &compare,
              const std::function<void(int, int)> &swap);

// The order SortRows gives rows with these keys, found in O(n log n): position r names the row
// that ends there. The sort runs on the keys alone, so that a table is rearranged once.
QList<int> SortedOrder(const QStringList &keys);
