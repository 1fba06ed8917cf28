#pragma once

class QObject;
class QStyledItemDelegate;

// Draws a one-line item as the style does, but only as much of its text as can reach the
// visible part of its list. A value of 120 to 260 characters would otherwise be laid out whole
// at every paint, where a column shows a few dozen of its characters. The size of a line still
// comes from its whole text.
QStyledItemDelegate *MakeVisibleTextDelegate(QObject *parent);
