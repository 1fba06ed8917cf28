#include "data/rowsort.h"

int CompareSortKeys(const QString &a, const QString &b) {
    return QString::compare(a.toLower(), b.toLower(), Qt::CaseSensitive);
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
