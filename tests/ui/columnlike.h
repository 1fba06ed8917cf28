// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractItemView>
#include <QListView>
#include <QString>

// A list set up as a table's column is, to be drawn by Qt's own delegate from the whole text
// without its padding, cut with an ellipsis at the edge.
inline void setUpLikeAColumn(QListView &list) {
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setTextElideMode(Qt::ElideRight);
    list.setUniformItemSizes(true);
}

// The piece again and again, to the width.
inline QString repeated(const QString &piece, int width) {
    QString text;
    while (text.size() < width)
        text += piece;
    return text.left(width);
}
