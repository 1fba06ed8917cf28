// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPoint>

#include <functional>

class ListTable;
class QAbstractItemView;
class QDropEvent;
class QMimeData;
class QTimer;
class QWidget;

// Rows of a table dragged with the mouse. A drag starts when the pointer, pressed on a line, has
// moved past the platform's drag distance; the lists then take no part in the press, so the
// line pressed stays selected in all of them. The window that holds the table takes the drops
// of its own rows: between two lines of any list, shown by a line drawn across the lists there,
// or onto the other drop sites it names. Other programs are given what the window puts into the
// drag, always as a copy: nothing leaves the table by a drop outside it. Drops that are not
// rows of this table go on to the window's own drop handling.
class RowDrag : public QObject {
    Q_OBJECT

public:
    RowDrag(ListTable &table, QWidget *window);
    ~RowDrag() override;

    // What another program is given with a row.
    void setOutsideData(std::function<void(int row, QMimeData &data)> fill);
    // A widget of the window that takes a row dropped on it while `takes` says so.
    void addDropSite(QWidget *site, std::function<bool()> takes);

signals:
    // The drag of the row began; the lists select it.
    void started(int row);
    // The row was dropped between lines: it is to become row `to`, which may be where it is.
    void droppedBetween(int row, int to);
    void droppedOn(int row, QWidget *site);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct DropSite {
        QWidget *widget;
        std::function<bool()> takes;
    };

    bool viewportEvent(int c, QEvent *event);
    void startDrag(int c, int row);
    // The row this table's drag carries, -1 for anything else.
    int draggedRow(const QMimeData *data) const;
    bool windowDragEvent(QDropEvent *event);
    void forgetDrag();
    int viewAt(QPoint inWindow) const;
    const DropSite *siteAt(QPoint inWindow) const;
    // The line a drop at this point of column c goes before; the row count for the end.
    int gapAt(int c, QPoint inWindow) const;
    void showGap(int gap);
    void hideGap();
    void scrollNearEdge(int c, QPoint inWindow);
    void scrollStep();

    ListTable &m_table;
    QWidget *m_window;
    QList<QAbstractItemView *> m_views;
    QList<QObject *> m_viewports;
    QList<QWidget *> m_indicators;
    QList<DropSite> m_sites;
    std::function<void(int, QMimeData &)> m_outsideData;
    QByteArray m_dragId;
    int m_pressedRow = -1;
    QPoint m_pressedAt;
    QTimer *m_scrollTimer;
    int m_scrollBy = 0;
    int m_scrollView = 0;
    QPoint m_lastAt;
};
