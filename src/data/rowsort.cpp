// SPDX-License-Identifier: MIT
#include "data/rowsort.h"

#include "data/cp1252.h"

#include <algorithm>
#include <numeric>

namespace {

// The code by which a character sorts: its byte in the data files, so that the order is the
// order of the bytes stored. A character the files cannot hold sorts after all that they can.
uint sortCode(char32_t c) {
    const int byte = Cp1252::byteOf(c);
    return byte >= 0 ? uint(byte) : 0x100 + uint(c);
}

// A key as it is compared: lowered, then coded. Made once per key, it serves all of the key's
// comparisons in a sort.
using FoldedKey = QList<uint>;

FoldedKey folded(const QString &key) {
    FoldedKey codes;
    const auto chars = key.toLower().toUcs4();
    codes.reserve(chars.size());
    for (const char32_t c : chars)
        codes.append(sortCode(c));
    return codes;
}

int compareFolded(const FoldedKey &left, const FoldedKey &right) {
    const qsizetype common = qMin(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (left.at(i) != right.at(i))
            return left.at(i) < right.at(i) ? -1 : 1;
    }
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

} // namespace

int CompareSortKeys(const QString &a, const QString &b) {
    return compareFolded(folded(a), folded(b));
}

QList<int> SortedOrder(const QStringList &keys) {
    QList<FoldedKey> foldedKeys;
    foldedKeys.reserve(keys.size());
    for (const QString &key : keys)
        foldedKeys.append(folded(key));
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Any stable sort on the keys gives the order of the neighbour swaps.
    std::stable_sort(order.begin(), order.end(), [&](int i, int j) {
        return compareFolded(foldedKeys.at(i), foldedKeys.at(j)) < 0;
    });
    return order;
}
