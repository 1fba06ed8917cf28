// SPDX-License-Identifier: MIT
#include "ui/listtable.h"

#include "data/rowmodel.h"
#include "ui/hiddenpassword.h"
#include "ui/visibletextdelegate.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace {

// A line of a column. Its text keeps the padding of its field; a screen reader reads it without,
// or hears that it is hidden.
class Cell : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;

    QVariant data(int role) const override {
        if (role == Qt::AccessibleTextRole) {
            const auto *delegate =
                listWidget()
                    ? dynamic_cast<const VisibleTextDelegate *>(listWidget()->itemDelegate())
                    : nullptr;
            if (delegate && delegate->hides(text()))
                return HiddenPasswordName();
            return text().trimmed();
        }
        return QListWidgetItem::data(role);
    }
};

VisibleTextDelegate &delegateOf(const QListWidget *list) {
    return *static_cast<VisibleTextDelegate *>(list->itemDelegate());
}

} // namespace

ListTable::ListTable(QList<QListWidget *> columns, QObject *parent)
    : ListTable(std::move(columns), nullptr, parent) {}

ListTable::ListTable(QList<QListWidget *> columns, RowModel *model, QObject *parent)
    : QObject(parent)
    , m_columns(std::move(columns))
    , m_model(model ? model : new RecordModel<TextRow>(this)) {
    for (int c = 0; c < columnCount(); ++c) {
        QListWidget *list = m_columns.at(c);
        m_mouseMoveLeader.append(c);
        m_viewports.append(list->viewport());
        m_lists.append(list);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        list->setSortingEnabled(false);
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
        list->viewport()->installEventFilter(this);
        list->installEventFilter(this);
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, c](int top) { scrolledIn(c, top); });
    }
    connectModel();
    insertLines(0, m_model->rows() - 1);
}

void ListTable::connectModel() {
    connect(m_model, &QAbstractItemModel::modelReset, this, &ListTable::refill);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { insertLines(first, last); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { removeLines(first, last); });
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                updateLines(topLeft.row(), bottomRight.row());
            });
    connect(m_model, &QAbstractItemModel::layoutAboutToBeChanged, this, &ListTable::holdSelection);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &ListTable::relaid);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeMoved, this, &ListTable::holdSelection);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &ListTable::relaid);
}

// Refilled lists start at their first line, with none current.
void ListTable::refill() {
    const int rows = m_model->rows();
    if (rows == m_columns.first()->count()) {
        // The lines stay and take the new texts: the lists neither drop nor lay out their lines.
        updateLines(0, rows - 1);
    } else {
        for (QListWidget *list : std::as_const(m_columns))
            list->clear();
        insertLines(0, rows - 1);
    }
    // The scroll bars would otherwise keep their place until the lists are laid out again,
    // after the new lines are in.
    for (QListWidget *list : std::as_const(m_columns)) {
        setSelectedRow(list, -1);
        setTopRow(list, 0);
    }
    emit rowsChanged();
}

void ListTable::insertLines(int first, int last) {
    for (int c = 0; c < columnCount(); ++c) {
        for (int row = first; row <= last; ++row)
            m_columns.at(c)->insertItem(row, new Cell(m_model->text(row, c)));
    }
    emit rowsChanged();
}

void ListTable::removeLines(int first, int last) {
    for (QListWidget *list : std::as_const(m_columns)) {
        for (int row = last; row >= first; --row)
            delete list->takeItem(row);
        setSelectedRow(list, -1);
    }
    emit rowsChanged();
}

void ListTable::updateLines(int first, int last) {
    for (int c = 0; c < columnCount(); ++c) {
        QListWidget *list = m_columns.at(c);
        for (int row = first; row <= last; ++row) {
            const QString text = m_model->text(row, c);
            if (list->item(row)->text() != text)
                list->item(row)->setText(text);
        }
    }
    emit rowsChanged();
}

void ListTable::holdSelection() {
    const int row = selectedRow();
    m_heldSelection =
        row >= 0 ? QPersistentModelIndex(m_model->index(row, 0)) : QPersistentModelIndex();
}

// The rows moved: the selection goes with its row, which is scrolled into view.
void ListTable::relaid() {
    updateLines(0, m_model->rows() - 1);
    if (!m_heldSelection.isValid())
        return;
    const int row = std::exchange(m_heldSelection, {}).row();
    selectRow(row);
    showRow(row);
}

void ListTable::showRow(int row) {
    if (row >= 0 && row < rowCount())
        m_columns.first()->scrollToItem(m_columns.first()->item(row));
    alignOn(0);
}

void ListTable::setMouseMoveLeader(int over, int leader) {
    m_mouseMoveLeader[over] = leader;
}

int ListTable::rowCount() const {
    return m_model->rows();
}

int ListTable::selectedRow(const QListWidget *list) {
    const int row = list->currentRow();
    if (row < 0 || !list->item(row)->isSelected())
        return -1;
    return row;
}

void ListTable::setSelectedRow(QListWidget *list, int row) {
    if (row < 0 || row >= list->count()) {
        // Set through the view, so that taking the focus does not make the first line current
        // and the first Down selects the first line.
        list->setCurrentIndex(QModelIndex());
        list->clearSelection();
    } else {
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
}

int ListTable::topRow(const QListWidget *list) {
    return list->verticalScrollBar()->value();
}

void ListTable::setTopRow(QListWidget *list, int row) {
    list->verticalScrollBar()->setValue(row);
}

void ListTable::selectRow(int row) {
    for (QListWidget *list : std::as_const(m_columns))
        setSelectedRow(list, row);
}

void ListTable::setTextHidden(int c, bool hidden, const QString &shownAsItself) {
    QListWidget *list = m_columns.at(c);
    delegateOf(list).setHidden(hidden, shownAsItself);
    list->viewport()->update();
}

QString ListTable::shownText(int row, int c) const {
    return delegateOf(m_columns.at(c)).shownText(text(row, c));
}

QString ListTable::text(int row, int c) const {
    return m_model->text(row, c);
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
    const QListWidget *leader = m_columns.at(c);
    const int selected = selectedRow(leader);
    const int top = topRow(leader);
    for (QListWidget *list : std::as_const(m_columns)) {
        if (list == leader)
            continue;
        setSelectedRow(list, selected);
        setTopRow(list, top);
    }
}

bool ListTable::isAlignedOn(int c) const {
    const QListWidget *leader = m_columns.at(c);
    const int selected = selectedRow(leader);
    const int top = topRow(leader);
    return std::all_of(m_columns.cbegin(), m_columns.cend(), [&](const QListWidget *list) {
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
    QListWidget *list = m_columns.at(c);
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
    QListWidget *list = m_columns.at(c);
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
