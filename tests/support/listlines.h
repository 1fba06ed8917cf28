// SPDX-License-Identifier: MIT
#pragma once

#include <QItemSelectionModel>
#include <QListView>
#include <QModelIndex>
#include <QRect>
#include <QString>
#include <QStringList>

// The lines of a list as it shows them: line r is row r of its model, in the list's column.

inline QModelIndex lineIndex(const QListView *list, int row) {
    return list->model()->index(row, list->modelColumn());
}

inline int lineCount(const QListView *list) {
    return list->model()->rowCount();
}

inline QString lineText(const QListView *list, int row) {
    return lineIndex(list, row).data().toString();
}

inline QStringList lineTexts(const QListView *list) {
    QStringList texts;
    for (int row = 0; row < lineCount(list); ++row)
        texts.append(lineText(list, row));
    return texts;
}

// The current line, selected or not; -1 for none.
inline int currentLine(const QListView *list) {
    const QModelIndex current = list->currentIndex();
    return current.isValid() ? current.row() : -1;
}

inline bool isLineSelected(const QListView *list, int row) {
    return list->selectionModel()->isSelected(lineIndex(list, row));
}

// Where a line lies in the list's viewport.
inline QRect lineRect(const QListView *list, int row) {
    return list->visualRect(lineIndex(list, row));
}
