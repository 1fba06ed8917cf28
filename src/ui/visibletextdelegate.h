// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

#include <memory>

// Draws a one-line item as the style does, but only as much of its text as can reach the
// visible part of its list. A value of 120 to 260 characters would otherwise be laid out whole
// at every paint, where a column shows a few dozen of its characters. The size of a line still
// comes from its whole text. A line cut at the edge ends in an ellipsis; the padding of a field
// takes no room. A line its model hides (RowModel::HiddenRole) shows the bullets in its place.
class VisibleTextDelegate : public QStyledItemDelegate {
public:
    explicit VisibleTextDelegate(QObject *parent = nullptr);
    ~VisibleTextDelegate() override;

    // What the line of an index shows of its text.
    static QString shownText(const QModelIndex &index);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    class LinePainter;
    std::unique_ptr<LinePainter> m_painter;
};
