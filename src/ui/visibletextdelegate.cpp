// SPDX-License-Identifier: MIT
#include "ui/visibletextdelegate.h"

#include "data/rowmodel.h"
#include "data/textutil.h"
#include "ui/hiddenpassword.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCache>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>

#include <array>
#include <optional>
#include <utility>

namespace {

// What the place of a line's text depends on.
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

} // namespace

// The measuring and drawing of lines, with what it keeps of them between paints.
class VisibleTextDelegate::LinePainter {
public:
    // Draws the line of an option whose text is the one the line shows.
    void paint(QPainter *painter, QStyleOptionViewItem opt) const {
        const VisiblePart visible = visiblePart(opt);
        opt.text.truncate(visible.length);
        const QWidget *widget = opt.widget;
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
        drawText(painter, opt, text, visible, lineRect);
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
        // Nothing of the text lies beyond the part.
        bool whole = false;
    };

    // A text cut at the edge of the line ends in an ellipsis, as the style would draw it. A
    // plain text whose advances fit is drawn as it stands without being measured again.
    static QString elided(const QFont &font, const QString &text, const VisiblePart &visible,
                          int width) {
        if (visible.whole && visible.plain && visible.advance <= width)
            return text;
        return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    }

    // The characters after the part start beyond the right edge of the view, with the room of
    // two of the widest characters to spare for kerning that draws them closer than their
    // single advances add up to. Only plain printable characters are counted: a soft hyphen,
    // a control character or a combining mark may take a width of its own in a line.
    VisiblePart visiblePart(const QStyleOptionViewItem &opt) const {
        const auto *view = qobject_cast<const QAbstractItemView *>(opt.widget);
        if (!view)
            return {opt.text.size(), false, 0, true};
        const PlainAdvances &advances = plainAdvances(opt.font);
        const int limit = view->viewport()->width() - opt.rect.left() + 2 * advances.maxWidth;
        int advance = 0;
        for (qsizetype i = 0; i < opt.text.size(); ++i) {
            if (advance > limit)
                return {i, true, advance, false};
            const char16_t u = opt.text.at(i).unicode();
            if (u > 0xFF || advances.of[u] < 0)
                return {opt.text.size(), false, 0, true};
            advance += advances.of[u];
        }
        return {opt.text.size(), true, advance, true};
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
    void drawText(QPainter *painter, const QStyleOptionViewItem &opt, const QString &text,
                  const VisiblePart &visible, const QRect &rect) const {
        painter->save();
        painter->setClipRect(opt.rect);
        painter->setPen(opt.palette.color(colorGroup(opt.state), opt.state & QStyle::State_Selected
                                                                     ? QPalette::HighlightedText
                                                                     : QPalette::Text));
        if (visible.plain && isLeftToRight(opt))
            drawPlainLine(painter, opt, shapedLine(opt.font, text, visible, rect.width()), rect);
        else
            drawLaidOutLine(painter, opt, elided(opt.font, text, visible, rect.width()), rect);
        painter->restore();
    }

    // A plain line cut and shaped once for as long as the lines keep their font and width: the
    // lists are painted again whenever their window is activated, deactivated or uncovered,
    // and shaping their lines again each time costs more than the rest of the painting.
    const QStaticText &shapedLine(const QFont &font, const QString &text,
                                  const VisiblePart &visible, int width) const {
        if (m_shapedFont != font || m_shapedWidth != width) {
            m_shaped.clear();
            m_shapedFont = font;
            m_shapedWidth = width;
        }
        // A part cut from a longer text is wider than the line, so the whole text of that part
        // would be cut alike: the part alone tells the line.
        if (const QStaticText *line = m_shaped.object(text))
            return *line;
        auto *line = new QStaticText(elided(font, text, visible, width));
        line->setTextFormat(Qt::PlainText);
        line->prepare(QTransform(), font);
        m_shaped.insert(text, line);
        return *line;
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
    // drawn from its shaped text without a layout.
    static void drawPlainLine(QPainter *painter, const QStyleOptionViewItem &opt,
                              const QStaticText &text, const QRect &rect) {
        const QFontMetricsF metrics(opt.font);
        const QSizeF line(rect.width(), metrics.ascent() + metrics.descent());
        const QRect placed =
            QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment, line.toSize(), rect);
        painter->drawStaticText(QPointF(rect.x(), placed.top()), text);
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

    mutable std::optional<TextLayoutKey> m_textLayoutKey;
    mutable QMargins m_textMargins;
    mutable std::optional<PlainAdvances> m_advances;
    // By the line's visible part; a few screens of lines.
    mutable QCache<QString, QStaticText> m_shaped{256};
    mutable QFont m_shapedFont;
    mutable int m_shapedWidth = -1;
};

VisibleTextDelegate::VisibleTextDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_painter(std::make_unique<LinePainter>()) {}

VisibleTextDelegate::~VisibleTextDelegate() = default;

QString VisibleTextDelegate::shownText(const QModelIndex &index) {
    return index.data(RowModel::HiddenRole).toBool()
               ? HiddenPasswordText
               : TrimTrailingBlanks(index.data(Qt::DisplayRole).toString());
}

void VisibleTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text = shownText(index);
    m_painter->paint(painter, opt);
}
