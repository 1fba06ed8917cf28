// SPDX-License-Identifier: MIT
#include "data/rowmodel.h"

RowModel::RowModel(int columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(columns) {}

int RowModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QVariant RowModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return text(index.row(), index.column());
}

QStringList RowModel::columnTexts(int column) const {
    QStringList texts;
    texts.reserve(rows());
    for (int row = 0; row < rows(); ++row)
        texts.append(text(row, column));
    return texts;
}
