// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QStringList>

#include <functional>

class QKeyEvent;
class QListView;
class RowModel;

// A table shown as list views side by side, one per column, one line per row: list c shows
// column c of the table's model, and every change of a row is made in the model. A click in one
// list (mouse or keyboard) makes the others take its selected line and its first visible line;
// pointer movement over a list aligns the others on that list's leader; scrolling one list, by
// any means, scrolls the others alike. Only the user's clicks and keys count as a click:
// changes made by the program never do.
class ListTable : public QObject {
    Q_OBJECT

public:
    // Lists that keep lines of their own, filled by their window (list widgets): the changes of
    // rows below need a model.
    explicit ListTable(QList<QListView *> columns, QObject *parent = nullptr);
    // List c shows column c of the model, with a selection of its own.
    ListTable(QList<QListView *> columns, RowModel *model, QObject *parent = nullptr);

    RowModel &model() const { return *m_model; }

    // The list whose selection and first visible line the others take when the pointer moves
    // over column `over`; by default the list under the pointer leads.
    void setMouseMoveLeader(int over, int leader);

    QListView *column(int c) const { return m_columns.at(c); }
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const;

    // The selected line of a column, -1 for none.
    static int selectedRow(const QListView *list);
    static void setSelectedRow(QListView *list, int row);
    static int topRow(const QListView *list);
    static void setTopRow(QListView *list, int row);

    // The selected row of the leading column (the first), -1 for none.
    int selectedRow() const { return selectedRow(m_columns.first()); }
    void selectRow(int row);

    // While hidden, each line of column c shows a row of bullets in place of its text, and a
    // screen reader hears "hidden password", except a line whose text, without its trailing
    // blanks, is `shownAsItself` (when given). text() still gives every line's own text.
    void setTextHidden(int c, bool hidden, const QString &shownAsItself = QString());
    // What a line shows: its text without the blanks after it, or the bullets standing for it.
    QString shownText(int row, int c) const;

    QString text(int row, int c) const;
    // The texts of column c, top to bottom.
    QStringList columnTexts(int c) const;
    void setText(int row, int c, const QString &text);
    void appendRow(const QStringList &texts);
    void removeRow(int row);
    // Row r takes the texts that row order[r] held; the selected line goes with its row and is
    // scrolled into view.
    void reorderRows(const QList<int> &order);
    void clear();
    // As clear() and appendRow() for each row: no line is selected and the first is on top.
    void setRows(const QList<QStringList> &rows);

    // Hovering a line shows the whole row in a tool tip, made by `tip` from the row's number;
    // an empty text shows none.
    void setToolTips(std::function<QString(int row)> tip);
    // A row as a tool tip shows it: a line per column, the list's name and what its line shows,
    // without the blanks around it.
    QString fieldsText(int row) const;

    // Aligns the other columns on column c, without any of them aligning again.
    void alignOn(int c);
    // Scrolls the row into view in every column.
    void showRow(int row);

signals:
    // A click in a column, after the others were aligned on it.
    void clicked(int column);
    // A double-click in a column, on a line or on its empty space, or Return on its selected
    // line.
    void doubleClicked(int column);
    // The rows of the model changed.
    void rowsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectModel();
    void startAfresh(QListView *list);
    void unselect();
    void relaid();
    QModelIndex indexOf(int row, int c) const;
    int columnOfViewport(QObject *viewport) const;
    int columnOfList(QObject *list) const;
    bool isAlignedOn(int c) const;
    bool pressesEmptySpace(int c, QEvent *event) const;
    bool viewportEvent(int c, QObject *viewport, QEvent *event);
    bool keyPressed(int c, QKeyEvent *key);
    void showToolTip(int c, QEvent *event);
    bool deliver(QObject *receiver, QEvent *event);
    void clickedIn(int c);
    void scrolledIn(int c, int top);

    QList<QListView *> m_columns;
    RowModel *m_model;
    QList<QObject *> m_lists;
    QList<QObject *> m_viewports;
    QList<int> m_mouseMoveLeader;
    std::function<QString(int row)> m_toolTip;
    QObject *m_delivering = nullptr;
    int m_selectedAtPress = -1;
    bool m_scrolling = false;
};
