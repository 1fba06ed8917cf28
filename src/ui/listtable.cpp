#include "ui/listtable.h"

#include "data/textutil.h"
#include "ui/hiddenpassword.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// Draws only as much of a line as can reach the visible part of its list. A value of 120 to
// 260 characters would otherwise be laid out whole at every paint, where a column shows a few
// dozen of its characters. The size of a line still comes from its whole text.
struct TextLayoutKey {
    const QStyle *style;
    QSize size;
    QFont font;
    Qt::LayoutDirection direction;
    Qt::Alignment alignment;
    QStyleOptionViewItem::ViewItemFeatures features;
    QSize decorationSize;
    bool operator==(const TextLayoutKey &) const = default;
};

class VisibleTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // While hidden, a line shows the bullets in place of its text, unless its text is the one
    // shown as itself.
    void setHidden(bool hidden, const QString &shownAsItself) {
        m_hidden = hidden;
        m_shownAsItself = shownAsItself;
    }
    bool hides(const QString &text) const {
        return m_hidden &&
               (m_shownAsItself.isNull() || TrimTrailingBlanks(text) != m_shownAsItself);
    }
    // What a line shows of its text: the padding of a field takes no room.
    QString shownText(const QString &text) const {
        return hides(text) ? HiddenPasswordText : TrimTrailingBlanks(text);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text = shownText(opt.text);
        const VisiblePart visible = visiblePart(opt);
        opt.text.truncate(visible.length);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        if (opt.text.isEmpty()) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
            return;
        }
        // The style lays out a text three to five times to draw it once: it draws the line's
        // background and focus frame, the line's text is drawn here from one layout.
        const QString text = std::exchange(opt.text, QString());
        const QRect textRect = textRectOf(style, opt, text);
        const QStyle::State state = opt.state;
        opt.state &= ~QStyle::State_HasFocus;
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect lineRect = textRect.adjusted(margin, 0, -margin, 0);
        drawText(painter, opt, elided(opt, text, visible, lineRect.width()), lineRect,
                 visible.plain);
        if (state & QStyle::State_HasFocus)
            drawFocusFrame(style, painter, opt, state);
    }

private:
    // The focus frame goes over the text, as the style draws it: a line drawn again without
    // its text and background leaves only the frame.
    static void drawFocusFrame(const QStyle *style, QPainter *painter, QStyleOptionViewItem opt,
                               QStyle::State state) {
        opt.state = state & ~(QStyle::State_Selected | QStyle::State_MouseOver);
        opt.backgroundBrush = Qt::NoBrush;
        opt.features &= ~QStyleOptionViewItem::Alternate;
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    }

    // Where the style puts a line's text. Every line of a list is laid out alike, so the
    // style is asked once for as long as the lines keep their size, font and layout.
    QRect textRectOf(const QStyle *style, const QStyleOptionViewItem &opt,
                     const QString &text) const {
        const TextLayoutKey key{
            style,        opt.rect.size(),   opt.font, opt.direction, opt.displayAlignment,
            opt.features, opt.decorationSize};
        if (!m_textLayoutKey || !(*m_textLayoutKey == key)) {
            QStyleOptionViewItem measured = opt;
            // One character stands for the text: the rect of a one-line text does not depend
            // on its length.
            measured.text = text.left(1);
            const QRect r =
                style->subElementRect(QStyle::SE_ItemViewItemText, &measured, opt.widget);
            m_textMargins = QMargins(r.left() - opt.rect.left(), r.top() - opt.rect.top(),
                                     opt.rect.right() - r.right(), opt.rect.bottom() - r.bottom());
            m_textLayoutKey = key;
        }
        return opt.rect.marginsRemoved(m_textMargins);
    }

    struct VisiblePart {
        qsizetype length = 0;
        // Every character is a plain one the font itself holds.
        bool plain = false;
        // The sum of the plain characters' advances, when the whole text is plain.
        int advance = 0;
    };

    // A text cut at the edge of the line ends in an ellipsis, as the style would draw it. A
    // plain text whose advances fit is drawn as it stands without being measured again.
    static QString elided(const QStyleOptionViewItem &opt, const QString &text,
                          const VisiblePart &visible, int width) {
        const bool whole = visible.length == opt.text.size();
        if (whole && visible.plain && visible.advance <= width)
            return text;
        return QFontMetrics(opt.font).elidedText(text, Qt::ElideRight, width);
    }

    // The characters after the part start beyond the right edge of the view, with the room of
    // two of the widest characters to spare for kerning that draws them closer than their
    // single advances add up to. Only plain printable characters are counted: a soft hyphen,
    // a control character or a combining mark may take a width of its own in a line.
    VisiblePart visiblePart(const QStyleOptionViewItem &opt) const {
        const auto *view = qobject_cast<const QAbstractItemView *>(opt.widget);
        if (!view)
            return {opt.text.size(), false};
        const PlainAdvances &advances = plainAdvances(opt.font);
        const int limit = view->viewport()->width() - opt.rect.left() + 2 * advances.maxWidth;
        int advance = 0;
        for (qsizetype i = 0; i < opt.text.size(); ++i) {
            if (advance > limit)
                return {i, true, advance};
            const char16_t u = opt.text.at(i).unicode();
            if (u > 0xFF || advances.of[u] < 0)
                return {opt.text.size(), false};
            advance += advances.of[u];
        }
        return {opt.text.size(), true, advance};
    }

    // The advances of a font's plain characters, measured once: asking QFontMetrics for each
    // character of each line costs as much as shaping the line. -1 for a character that is not
    // plain or that the font leaves to another one.
    struct PlainAdvances {
        QFont font;
        int maxWidth = 0;
        std::array<int, 256> of{};
    };

    const PlainAdvances &plainAdvances(const QFont &font) const {
        if (!m_advances || m_advances->font != font) {
            const QFontMetrics metrics(font);
            PlainAdvances advances{font, metrics.maxWidth(), {}};
            for (char16_t u = 0; u <= 0xFF; ++u) {
                const QChar c(u);
                advances.of[u] =
                    isPlain(c) && metrics.inFont(c) ? metrics.horizontalAdvance(c) : -1;
            }
            m_advances = std::move(advances);
        }
        return *m_advances;
    }

    // In the colour of the line's state, and within the line.
    static void drawText(QPainter *painter, const QStyleOptionViewItem &opt, const QString &text,
                         const QRect &rect, bool plain) {
        painter->save();
        painter->setClipRect(opt.rect);
        painter->setPen(opt.palette.color(colorGroup(opt.state), opt.state & QStyle::State_Selected
                                                                     ? QPalette::HighlightedText
                                                                     : QPalette::Text));
        if (plain && isLeftToRight(opt))
            drawPlainLine(painter, opt, text, rect);
        else
            drawLaidOutLine(painter, opt, text, rect);
        painter->restore();
    }

    static bool isLeftToRight(const QStyleOptionViewItem &opt) {
        return opt.direction == Qt::LeftToRight &&
               (QStyle::visualAlignment(opt.direction, opt.displayAlignment) & Qt::AlignLeft);
    }

    // As the style draws a one-line text: one line of the rect's width, centred as the line's
    // alignment asks.
    static void drawLaidOutLine(QPainter *painter, const QStyleOptionViewItem &opt,
                                const QString &text, const QRect &rect) {
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(opt.direction);
        textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        QTextLayout layout(text, opt.font);
        layout.setTextOption(textOption);
        // Otherwise the line is shaped again to draw it.
        layout.setCacheEnabled(true);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(rect.width());
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                                 layout.boundingRect().size().toSize(), rect);
        layout.draw(painter, QPointF(rect.x(), placed.top()));
    }

    // The same line for plain text in the font's own characters, left to right: one line of
    // that font is as high as its ascent and descent, and it needs no breaking, so it is
    // drawn at its baseline without a layout.
    static void drawPlainLine(QPainter *painter, const QStyleOptionViewItem &opt,
                              const QString &text, const QRect &rect) {
        const QFontMetricsF metrics(opt.font);
        const QSizeF line(rect.width(), metrics.ascent() + metrics.descent());
        const QRect placed =
            QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment, line.toSize(), rect);
        painter->drawText(QPointF(rect.x(), placed.top() + metrics.ascent()), text);
    }

    static QPalette::ColorGroup colorGroup(QStyle::State state) {
        if (!(state & QStyle::State_Enabled))
            return QPalette::Disabled;
        return state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
    }

    static bool isPlain(QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF && u != 0xAD);
    }

    bool m_hidden = false;
    QString m_shownAsItself;
    mutable std::optional<TextLayoutKey> m_textLayoutKey;
    mutable QMargins m_textMargins;
    mutable std::optional<PlainAdvances> m_advances;
};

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
    : QObject(parent)
    , m_columns(std::move(columns)) {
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
}

void ListTable::setMouseMoveLeader(int over, int leader) {
    m_mouseMoveLeader[over] = leader;
}

int ListTable::rowCount() const {
    return m_columns.first()->count();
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
    return m_columns.at(c)->item(row)->text();
}

QStringList ListTable::columnTexts(int c) const {
    QStringList texts;
    texts.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        texts.append(text(row, c));
    return texts;
}

void ListTable::setText(int row, int c, const QString &text) {
    m_columns.at(c)->item(row)->setText(text);
    emit rowsChanged();
}

void ListTable::appendRow(const QStringList &texts) {
    Q_ASSERT(texts.size() == columnCount());
    for (int c = 0; c < columnCount(); ++c)
        m_columns.at(c)->addItem(new Cell(texts.at(c)));
    emit rowsChanged();
}

void ListTable::removeRow(int row) {
    for (QListWidget *list : std::as_const(m_columns)) {
        delete list->takeItem(row);
        setSelectedRow(list, -1);
    }
    emit rowsChanged();
}

void ListTable::reorderRows(const QList<int> &order) {
    Q_ASSERT(order.size() == rowCount());
    for (int c = 0; c < columnCount(); ++c) {
        const QStringList texts = columnTexts(c);
        for (int row = 0; row < order.size(); ++row) {
            if (order.at(row) != row)
                setText(row, c, texts.at(order.at(row)));
        }
    }
    emit rowsChanged();
}

void ListTable::clear() {
    for (QListWidget *list : std::as_const(m_columns))
        list->clear();
    emit rowsChanged();
}

void ListTable::setRows(const QList<QStringList> &rows) {
    if (rows.size() == rowCount()) {
        // The lines stay and take the new texts: the lists neither drop nor lay out their lines.
        for (int row = 0; row < rows.size(); ++row) {
            Q_ASSERT(rows.at(row).size() == columnCount());
            for (int c = 0; c < columnCount(); ++c)
                setText(row, c, rows.at(row).at(c));
        }
    } else {
        clear();
        for (const QStringList &texts : rows)
            appendRow(texts);
    }
    // Refilled lists start at their first line, with none current. The scroll bars would
    // otherwise keep their place until the lists are laid out again, after the new lines are in.
    for (QListWidget *list : std::as_const(m_columns)) {
        setSelectedRow(list, -1);
        setTopRow(list, 0);
    }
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
