// SPDX-License-Identifier: MIT
#include "ui/listtable.h"

#include "data/rowmodel.h"
#include "ui/hiddenpassword.h"
#include "ui/visibletextdelegate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {

// One column of the table as the model of its list. A list view hands a screen reader every
// column of its model as its lines, whatever column it shows: its model must hold its own
// column alone.
class TableColumn : public QSortFilterProxyModel {
public:
    TableColumn(QAbstractItemModel *table, int column, QObject *parent)
        : QSortFilterProxyModel(parent)
        , m_column(column) {
        // Rows are never left out or sorted here: a change of a text is only passed on.
        setDynamicSortFilter(false);
        setSourceModel(table);
    }

protected:
    bool filterAcceptsRow(int, const QModelIndex &) const override { return true; }
    bool filterAcceptsColumn(int column, const QModelIndex &) const override {
        return column == m_column;
    }

private:
    int m_column;
};

// A list set up as a column of the table.
void setUpColumn(QListView *list) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Values read from a file carry the blanks of their field: they must not widen the
    // list. The delegate cuts a line with an ellipsis where its text, without the blanks,
    // goes past the edge.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    // Every line is one line of the same font: measuring the first sizes them all, where
    // measuring each would lay out every padded text at every fill.
    list->setUniformItemSizes(true);
    list->setItemDelegate(new VisibleTextDelegate(list));
    list->viewport()->setMouseTracking(true);
}

} // namespace

ListTable::ListTable(QList<QListView *> columns, QObject *parent)
    : ListTable(std::move(columns), nullptr, parent) {}

ListTable::ListTable(QList<QListView *> columns, RowModel *model, QObject *parent)
    : QObject(parent)
    , m_columns(std::move(columns))
    , m_model(model) {
    for (int c = 0; c < columnCount(); ++c) {
        QListView *list = m_columns.at(c);
        m_mouseMoveLeader.append(c);
        m_viewports.append(list->viewport());
        m_lists.append(list);
        setUpColumn(list);
        if (m_model)
            list->setModel(new TableColumn(m_model, c, list));
        // After the list's own handling of the reset, which leaves its scroll bar as it was
        // until the list is laid out again. A list widget's own model empties itself once the
        // list is no longer a view, while the list is destroyed.
        connect(list->model(), &QAbstractItemModel::modelReset, this, [this, list] {
            if (qobject_cast<QListView *>(list))
                startAfresh(list);
        });
        list->viewport()->installEventFilter(this);
        list->installEventFilter(this);
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, c](int top) { scrolledIn(c, top); });
    }
    if (m_model)
        connectModel();
}

void ListTable::connectModel() {
    connect(m_model, &QAbstractItemModel::modelReset, this, &ListTable::rowsChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ListTable::rowsChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ListTable::unselect);
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                // Hiding a column changes what the lines show, not the rows.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    emit rowsChanged();
            });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &ListTable::relaid);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &ListTable::relaid);
}

// Refilled lists start at their first line, with none current.
void ListTable::startAfresh(QListView *list) {
    setSelectedRow(list, -1);
    setTopRow(list, 0);
}

// A row removed takes the selection with it, wherever it was.
void ListTable::unselect() {
    selectRow(-1);
    emit rowsChanged();
}

// The rows moved, and the selection with its row: it is scrolled into view in every list.
void ListTable::relaid() {
    emit rowsChanged();
    const int row = selectedRow();
    if (row < 0)
        return;
    selectRow(row);
    showRow(row);
}

QModelIndex ListTable::indexOf(int row, int c) const {
    const QListView *list = m_columns.at(c);
    return list->model()->index(row, list->modelColumn());
}

void ListTable::showRow(int row) {
    if (row >= 0 && row < rowCount())
        m_columns.first()->scrollTo(indexOf(row, 0));
    alignOn(0);
}

void ListTable::setMouseMoveLeader(int over, int leader) {
    m_mouseMoveLeader[over] = leader;
}

int ListTable::rowCount() const {
    return m_columns.first()->model()->rowCount();
}

int ListTable::selectedRow(const QListView *list) {
    const QModelIndex current = list->currentIndex();
    if (!current.isValid() || !list->selectionModel()->isSelected(current))
        return -1;
    return current.row();
}

void ListTable::setSelectedRow(QListView *list, int row) {
    if (row < 0 || row >= list->model()->rowCount()) {
        // Set through the view, so that taking the focus does not make the first line current
        // and the first Down selects the first line.
        list->setCurrentIndex(QModelIndex());
        list->clearSelection();
    } else {
        list->selectionModel()->setCurrentIndex(list->model()->index(row, list->modelColumn()),
                                                QItemSelectionModel::ClearAndSelect);
    }
}

int ListTable::topRow(const QListView *list) {
    return list->verticalScrollBar()->value();
}

void ListTable::setTopRow(QListView *list, int row) {
    list->verticalScrollBar()->setValue(row);
}

void ListTable::selectRow(int row) {
    for (QListView *list : std::as_const(m_columns))
        setSelectedRow(list, row);
}

void ListTable::setTextHidden(int c, bool hidden, const QString &shownAsItself) {
    m_model->setColumnHidden(c, hidden, HiddenPasswordName(), shownAsItself);
}

QString ListTable::shownText(int row, int c) const {
    return VisibleTextDelegate::shownText(indexOf(row, c));
}

QString ListTable::text(int row, int c) const {
    return indexOf(row, c).data().toString();
}

QStringList ListTable::columnTexts(int c) const {
    return m_model->columnTexts(c);
}

void ListTable::setText(int row, int c, const QString &text) {
    m_model->setText(row, c, text);
}

void ListTable::appendRow(const QStringList &texts) {
    Q_ASSERT(texts.size() == columnCount());
    m_model->appendTexts(texts);
}

void ListTable::removeRow(int row) {
    m_model->remove(row);
}

void ListTable::reorderRows(const QList<int> &order) {
    m_model->reorder(order);
}

void ListTable::clear() {
    m_model->clear();
}

void ListTable::setRows(const QList<QStringList> &rows) {
    m_model->setTexts(rows);
}

void ListTable::setToolTips(std::function<QString(int row)> tip) {
    m_toolTip = std::move(tip);
}

QString ListTable::fieldsText(int row) const {
    QStringList lines;
    for (int c = 0; c < columnCount(); ++c)
        lines.append(QStringLiteral("%1: %2").arg(m_columns.at(c)->accessibleName(),
                                                  shownText(row, c).trimmed()));
    return lines.join(QLatin1Char('\n'));
}

void ListTable::showToolTip(int c, QEvent *event) {
    const auto *help = static_cast<QHelpEvent *>(event);
    const int row = m_columns.at(c)->indexAt(help->pos()).row();
    const QString tip = row >= 0 && m_toolTip ? m_toolTip(row) : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // A value is plain text, whatever marks it holds.
    QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal),
                       m_columns.at(c)->viewport());
}

void ListTable::alignOn(int c) {
    const QListView *leader = m_columns.at(c);
    const int selected = selectedRow(leader);
    const int top = topRow(leader);
    for (QListView *list : std::as_const(m_columns)) {
        if (list == leader)
            continue;
        setSelectedRow(list, selected);
        setTopRow(list, top);
    }
}

bool ListTable::isAlignedOn(int c) const {
    const QListView *leader = m_columns.at(c);
    const int selected = selectedRow(leader);
    const int top = topRow(leader);
    return std::all_of(m_columns.cbegin(), m_columns.cend(), [&](const QListView *list) {
        return selectedRow(list) == selected && topRow(list) == top;
    });
}

void ListTable::clickedIn(int c) {
    alignOn(c);
    emit clicked(c);
}

void ListTable::scrolledIn(int c, int top) {
    if (m_scrolling)
        return;
    m_scrolling = true;
    for (int other = 0; other < columnCount(); ++other) {
        if (other != c)
            setTopRow(m_columns.at(other), top);
    }
    m_scrolling = false;
}

// Compared by address only: the filter still sees events while the lists are destroyed.
int ListTable::columnOfViewport(QObject *viewport) const {
    return int(m_viewports.indexOf(viewport));
}

int ListTable::columnOfList(QObject *list) const {
    return int(m_lists.indexOf(list));
}

bool ListTable::pressesEmptySpace(int c, QEvent *event) const {
    const auto *press = static_cast<QMouseEvent *>(event);
    return !m_columns.at(c)->indexAt(press->position().toPoint()).isValid();
}

bool ListTable::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_delivering)
        return false;
    if (const int c = columnOfViewport(watched); c >= 0)
        return viewportEvent(c, watched, event);
    if (const int c = columnOfList(watched); c >= 0 && event->type() == QEvent::KeyPress)
        return keyPressed(c, static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}

bool ListTable::viewportEvent(int c, QObject *viewport, QEvent *event) {
    QListView *list = m_columns.at(c);
    switch (event->type()) {
    case QEvent::MouseMove:
        // The pointer moves far more often than the lists change.
        if (!isAlignedOn(m_mouseMoveLeader.at(c)))
            alignOn(m_mouseMoveLeader.at(c));
        return false;
    case QEvent::ToolTip:
        showToolTip(c, event);
        return true;
    case QEvent::MouseButtonDblClick:
        // The first click of the pair has already selected the line.
        emit doubleClicked(c);
        return true;
    case QEvent::MouseButtonPress:
        if (pressesEmptySpace(c, event)) {
            // A click below the last line keeps the selection, as a list box does.
            list->setFocus(Qt::MouseFocusReason);
            return true;
        }
        m_selectedAtPress = selectedRow(list);
        return false;
    case QEvent::MouseButtonRelease: {
        // A click ends on a line; a drag may end below the last one after choosing another.
        const bool onLine = !pressesEmptySpace(c, event);
        if (!deliver(viewport, event))
            return true;
        if (onLine || selectedRow(list) != m_selectedAtPress)
            clickedIn(c);
        return true;
    }
    default:
        return false;
    }
}

bool ListTable::keyPressed(int c, QKeyEvent *key) {
    QListView *list = m_columns.at(c);
    const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (isReturn && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Return acts on the line as a double-click does; it never reaches the window's
        // default button.
        key->accept();
        if (selectedRow(list) >= 0)
            emit doubleClicked(c);
        return true;
    }
    const int before = selectedRow(list);
    if (deliver(list, key) && selectedRow(list) != before)
        clickedIn(c);
    return true;
}

// Lets the list handle the user's event before the table looks at its outcome. False when the
// table went away meanwhile.
bool ListTable::deliver(QObject *receiver, QEvent *event) {
    const QPointer<ListTable> alive(this);
    m_delivering = receiver;
    QCoreApplication::sendEvent(receiver, event);
    if (!alive)
        return false;
    m_delivering = nullptr;
    // Handled here: the window system must not hand the event to the list's parents again.
    event->accept();
    return true;
}
