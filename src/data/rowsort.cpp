#include "data/rowsort.h"

#include <numeric>

namespace {

// Letters compare in lower case; lowering a key once serves all of its comparisons.
QString folded(const QString &key) {
    return key.toLower();
}

int compareFolded(const QString &a, const QString &b) {
    return QString::compare(a, b, Qt::CaseSensitive);
}

} // namespace

int CompareSortKeys(const QString &a, const QString &b) {
    return compareFolded(folded(a), folded(b));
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

QList<int> SortedOrder(const QStringList &keys) {
    QStringList foldedKeys;
    foldedKeys.reserve(keys.size());
    for (const QString &key : keys)
        foldedKeys.append(folded(key));
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    SortRows(
        int(keys.size()),
        [&](int i, int j) { return compareFolded(foldedKeys.at(i), foldedKeys.at(j)); },
        [&](int i, int j) {
            foldedKeys.swapItemsAt(i, j);
            order.swapItemsAt(i, j);
        });
    return order;
}
