#include "data/rowsort.h"

#include "data/cp1252.h"

namespace {

// The code by which a character sorts: its byte in the data files, so that the order is the
// order of the bytes stored. A character the files cannot hold sorts after all that they can.
uint sortCode(char32_t c) {
    const int byte = Cp1252::byteOf(c);
    return byte >= 0 ? uint(byte) : 0x100 + uint(c);
}

} // namespace

int CompareSortKeys(const QString &a, const QString &b) {
    const auto left = a.toLower().toUcs4();
    const auto right = b.toLower().toUcs4();
    const qsizetype common = qMin(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        const uint l = sortCode(left.at(i));
        const uint r = sortCode(right.at(i));
        if (l != r)
            return l < r ? -1 : 1;
    }
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

void SortRows(int n, const std::function<int(int, int)> &compare,
              const std::function<void(int, int)> &swap) {
    for (int i = 0; i < n; ++i) {
        const int j = (i == n - 1) ? i : i + 1;
        if (compare(i, j) <= 0)
            continue;
        swap(i, j);
        for (int k = i; k >= 0; --k) {
            const int m = (k == 0) ? k : k - 1;
            if (compare(k, m) < 0)
                swap(k, m);
        }
    }
}
