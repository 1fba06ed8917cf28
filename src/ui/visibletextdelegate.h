// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

#include <memory>

// Draws a one-line item as the style does, but only as much of its text as can reach the
// visible part of its list. A value of 120 to 260 characters would otherwise be laid out whole
// at every paint, where a column shows a few dozen of its characters. The size of a line still
// comes from its whole text. A line cut at the edge ends in an ellipsis; the padding of a field
// takes no room.
class VisibleTextDelegate : public QStyledItemDelegate {
public:
    explicit VisibleTextDelegate(QObject *parent = nullptr);
    ~VisibleTextDelegate() override;

    // While hidden, a line shows the bullets in place of its text, unless its text is the one
    // shown as itself.
    void setHidden(bool hidden, const QString &shownAsItself);
    bool hides(const QString &text) const;
    // What a line shows of its text.
    QString shownText(const QString &text) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    class LinePainter;
    std::unique_ptr<LinePainter> m_painter;
    bool m_hidden = false;
    QString m_shownAsItself;
};
