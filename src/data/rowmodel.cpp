// SPDX-License-Identifier: MIT
#include "data/rowmodel.h"

#include "data/textutil.h"

// Presents rows of text to Qt views, with columns whose content can be marked as hidden. data()
// answers each role from text() and from isHidden(), which consults the column's entry in
// m_hiding. That list gets one entry per column here, and setColumnHidden() replaces an entry and
// tells the views.
RowModel::RowModel(int columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(columns)
    , m_hiding(columns) {}

int RowModel::columnCount(const QModelIndex &parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : m_columns;
}

QVariant RowModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Hidden cells return their real text here too; a view has to ask HiddenRole before
        // showing it.
        return text(index.row(), index.column());
    case Qt::AccessibleTextRole:
        // Assistive technology gets the substitute name, so a hidden text is not read aloud.
        return isHidden(index.row(), index.column()) ? m_hiding.at(index.column()).spokenName
                                                     : text(index.row(), index.column()).trimmed();
    case HiddenRole:
        return isHidden(index.row(), index.column());
    default:
        return {};
    }
}

QStringList RowModel::columnTexts(int column) const {
    QStringList texts;
    texts.reserve(rows());
    for (int row = 0; row < rows(); ++row)
        texts.append(text(row, column));
    return texts;
}

void RowModel::setColumnHidden(int column, bool hidden, const QString &spokenName,
                               const QString &shownAsItself) {
    m_hiding[column] = {hidden, spokenName, shownAsItself};
    // With no rows the last index would be row -1, which is invalid. Only the roles that depend on
    // hiding are announced.
    if (rows() > 0)
        emit dataChanged(index(0, column), index(rows() - 1, column),
                         {HiddenRole, Qt::AccessibleTextRole});
}

bool RowModel::isHidden(int row, int column) const {
    const Hiding &hiding = m_hiding.at(column);
    // A null shownAsItself hides the whole column. With "NONE", a cell holding "NONE" and trailing
    // blanks stays visible while the others are hidden.
    return hiding.hidden && (hiding.shownAsItself.isNull() ||
                             TrimTrailingBlanks(text(row, column)) != hiding.shownAsItself);
}
