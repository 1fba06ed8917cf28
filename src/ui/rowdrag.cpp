// SPDX-License-Identifier: MIT
#include "ui/rowdrag.h"

#include "ui/listtable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QUuid>

#include <utility>

namespace {

// Turns mouse presses on the table's lists into drags of a row, and drops on the window into
// signals. The viewports' events lead through viewportEvent to startDrag, the window's through
// windowDragEvent to a line drawn between rows, a scroll step or a signal. m_dragId ties the two
// halves together: startDrag writes it into the drag and draggedRow accepts no other. The rows are
// not moved here; that is left to whoever receives droppedBetween or droppedOn.
const QString RowType = QStringLiteral("application/x-linkfold-row");
constexpr int ScrollIntervalMs = 80;
constexpr int DragImageOffset = 12;

// The index of a row in the view's own column.
QModelIndex indexOfRow(const QAbstractItemView *view, int row) {
    // The line at the top of the view lends its column. An empty view gives an invalid index.
    return view->indexAt(QPoint(1, 1)).siblingAtRow(row);
}

QWidget *newIndicator(QWidget *viewport) {
    auto *line = new QWidget(viewport);
    line->setObjectName(QStringLiteral("rowdropline"));
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setAutoFillBackground(true);
    line->setBackgroundRole(QPalette::Highlight);
    line->hide();
    return line;
}

} // namespace

RowDrag::RowDrag(ListTable &table, QWidget *window)
    : QObject(window)
    , m_table(table)
    , m_window(window)
    , m_scrollTimer(new QTimer(this)) {
    // The three lists are filled together, so one c stands for the same column in each of them.
    for (int c = 0; c < table.columnCount(); ++c) {
        QAbstractItemView *view = table.column(c);
        m_views.append(view);
        m_viewports.append(view->viewport());
        m_indicators.append(newIndicator(view->viewport()));
        view->viewport()->installEventFilter(this);
    }
    window->installEventFilter(this);
    m_scrollTimer->setInterval(ScrollIntervalMs);
    connect(m_scrollTimer, &QTimer::timeout, this, &RowDrag::scrollStep);
    // A drag begun before the rows changed no longer says which row it carries.
    connect(&table, &ListTable::rowsChanged, this, &RowDrag::forgetDrag);
}

RowDrag::~RowDrag() = default;

void RowDrag::setOutsideData(std::function<void(int, QMimeData &)> fill) {
    m_outsideData = std::move(fill);
}

// The pointer is kept and used at each drag over the window outside the lists, so the widget must
// live as long as drags can come.
void RowDrag::addDropSite(QWidget *site, std::function<bool()> takes) {
    m_sites.append({site, std::move(takes)});
}

bool RowDrag::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return windowDragEvent(static_cast<QDropEvent *>(event));
        case QEvent::DragLeave:
            hideGap();
            return false;
        default:
            return false;
        }
    }
    // Told by the viewports kept: a view being destroyed is no longer one to ask for its own.
    const int c = int(m_viewports.indexOf(watched));
    return c >= 0 && viewportEvent(c, event);
}

bool RowDrag::viewportEvent(int c, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        m_pressedAt = press->position().toPoint();
        const QModelIndex line = m_views.at(c)->indexAt(m_pressedAt);
        m_pressedRow = press->button() == Qt::LeftButton && line.isValid() ? line.row() : -1;
        return false;
    }
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        // Also clears a press whose release never reached this viewport.
        if (m_pressedRow < 0 || !(move->buttons() & Qt::LeftButton)) {
            m_pressedRow = -1;
            return false;
        }
        // With a drag distance of 10, a move by 6 across and 4 down is enough. The pressed row is
        // cleared before the drag starts, because the release that ends a drag may not arrive
        // here.
        if ((move->position().toPoint() - m_pressedAt).manhattanLength() >=
            QApplication::startDragDistance())
            startDrag(c, std::exchange(m_pressedRow, -1));
        // Until then the lists do not follow the pointer to another line.
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressedRow = -1;
        return false;
    default:
        return false;
    }
}

void RowDrag::startDrag(int c, int row) {
    m_table.selectRow(row);
    emit started(row);
    auto *data = new QMimeData;
    if (m_outsideData)
        m_outsideData(row, *data);
    m_dragId = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    // An id holds no space, so the value, such as the id followed by “ 3”, splits into exactly two
    // parts in draggedRow.
    data->setData(RowType, m_dragId + ' ' + QByteArray::number(row));
    QAbstractItemView *view = m_views.at(c);
    auto *drag = new QDrag(view->viewport());
    drag->setMimeData(data);
    // Cut to the viewport, so that a line half scrolled out gives only its visible part.
    const QRect line = view->visualRect(indexOfRow(view, row)) & view->viewport()->rect();
    drag->setPixmap(view->viewport()->grab(line));
    // The line dragged hangs below the pointer, clear of the line that shows where it goes.
    drag->setHotSpot(QPoint(-DragImageOffset, -DragImageOffset));
    // Only a copy is offered: whatever a target answers, the row leaves the table only through
    // the drops of this window.
    (void)drag->exec(Qt::CopyAction);
}

int RowDrag::draggedRow(const QMimeData *data) const {
    if (!data || m_dragId.isEmpty() || !data->hasFormat(RowType))
        return -1;
    const QList<QByteArray> parts = data->data(RowType).split(' ');
    bool isNumber = false;
    const int row = parts.value(1).toInt(&isNumber);
    // The row is checked against the table as it is now, since it is used as an index from here
    // on.
    if (parts.size() != 2 || parts.first() != m_dragId || !isNumber || row < 0 ||
        row >= m_table.rowCount())
        return -1;
    return row;
}

bool RowDrag::windowDragEvent(QDropEvent *event) {
    const int row = draggedRow(event->mimeData());
    if (row < 0)
        return false;
    const QPoint at = event->position().toPoint();
    const int c = viewAt(at);
    const DropSite *site = c < 0 ? siteAt(at) : nullptr;
    const bool dropped = event->type() == QEvent::Drop;
    if (c >= 0 && !dropped) {
        showGap(gapAt(c, at));
        scrollNearEdge(c, at);
    } else {
        hideGap();
    }
    // The event is still reported as handled, so that the window's own drop handling does not take
    // the row for something else.
    if (c < 0 && !(site && site->takes())) {
        event->ignore();
        return true;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (!dropped)
        return true;
    if (c >= 0) {
        const int gap = gapAt(c, at);
        // Taking the row out moves the lines below it up by one. Row 1 dropped at gap 4 becomes
        // row 3; gaps 1 and 2 both give 1, where it already is.
        emit droppedBetween(row, gap > row ? gap - 1 : gap);
    } else {
        emit droppedOn(row, site->widget);
    }
    return true;
}

// Without an id draggedRow gives -1, so a drag still under way is treated like a foreign one.
void RowDrag::forgetDrag() {
    m_dragId.clear();
    hideGap();
}

// mapFrom needs the window to be a parent of each viewport.
int RowDrag::viewAt(QPoint inWindow) const {
    for (int c = 0; c < m_views.size(); ++c) {
        const QWidget *viewport = m_views.at(c)->viewport();
        if (viewport->isVisible() &&
            viewport->rect().contains(viewport->mapFrom(m_window, inWindow)))
            return c;
    }
    return -1;
}

// Where sites overlap, the one added first wins. The pointer leads into m_sites and holds only
// until the next addDropSite.
const RowDrag::DropSite *RowDrag::siteAt(QPoint inWindow) const {
    for (const DropSite &site : m_sites) {
        const QWidget *widget = site.widget;
        if (widget->isVisible() && widget->isEnabled() &&
            widget->rect().contains(widget->mapFrom(m_window, inWindow)))
            return &site;
    }
    return nullptr;
}

int RowDrag::gapAt(int c, QPoint inWindow) const {
    const QAbstractItemView *view = m_views.at(c);
    const QPoint at = view->viewport()->mapFrom(m_window, inWindow);
    const QModelIndex line = view->indexAt(at);
    if (!line.isValid())
        return m_table.rowCount(); // below the last line
    return line.row() + (at.y() >= view->visualRect(line).center().y() ? 1 : 0);
}

void RowDrag::showGap(int gap) {
    const int rows = m_table.rowCount();
    for (int c = 0; c < m_views.size(); ++c) {
        const QAbstractItemView *view = m_views.at(c);
        int y = 0;
        if (gap < rows)
            y = view->visualRect(indexOfRow(view, gap)).top();
        else if (rows > 0)
            y = view->visualRect(indexOfRow(view, rows - 1)).bottom() + 1;
        QWidget *line = m_indicators.at(c);
        // Two pixels astride the border: for y 40 they are 39 and 40. At the very top, and in an
        // empty table, the line starts at 0 instead of being half cut off.
        line->setGeometry(0, std::max(y - 1, 0), view->viewport()->width(), 2);
        line->show();
        line->raise();
    }
}

void RowDrag::hideGap() {
    // A running timer would call showGap and bring the lines back.
    m_scrollTimer->stop();
    for (QWidget *line : std::as_const(m_indicators))
        line->hide();
}

// Held near the top or the bottom of a list, the drag scrolls the lists a line at a time.
void RowDrag::scrollNearEdge(int c, QPoint inWindow) {
    const QWidget *viewport = m_views.at(c)->viewport();
    const int y = viewport->mapFrom(m_window, inWindow).y();
    const int zone = viewport->fontMetrics().height() / 2;
    // With a font height of 16 and a viewport 200 high, y below 8 scrolls up and y from 192 on
    // scrolls down.
    m_scrollBy = y < zone ? -1 : (y >= viewport->height() - zone ? 1 : 0);
    m_scrollView = c;
    // Kept for scrollStep, which runs from the timer and has no event to ask for the position.
    m_lastAt = inWindow;
    if (m_scrollBy == 0)
        m_scrollTimer->stop();
    else if (!m_scrollTimer->isActive())
        m_scrollTimer->start();
}

void RowDrag::scrollStep() {
    QScrollBar *bar = m_views.at(m_scrollView)->verticalScrollBar();
    // The bar keeps the value within its range, so at either end further steps change nothing.
    bar->setValue(bar->value() + m_scrollBy);
    // Another line may now lie under a pointer that has not moved, so the gap is worked out anew.
    showGap(gapAt(m_scrollView, m_lastAt));
}
