#include "urls/urltable.h"

#include "data/appstate.h"
#include "data/rowsort.h"
#include "ui/listtable.h"

#include <QStringList>

namespace UrlTable {

void Sort(ListTable &table, AppState &state, Column key) {
    const QList<int> order = SortedOrder(table.columnTexts(key));
    QStringList comments;
    for (int k = 1; k <= order.size(); ++k)
        comments.append(state.RowComments(k));
    for (int k = 1; k <= order.size(); ++k)
        state.RowComments(k) = comments.at(order.at(k - 1));
    table.reorderRows(order);
}

} // namespace UrlTable
