// SPDX-License-Identifier: MIT
#include "ui/hiddenpassword.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Puts an eye action at the trailing end of a line edit and switches the box between plain and
// masked echo. The action is kept nowhere: it is found again by its object name among the box's
// direct children. A click arrives through toggled, a call from the program through
// SetPasswordShown, and both end in showText, which sets the echo mode and the tool tip together.
const QString RevealActionName = QStringLiteral("showpassword");

// An eye in the box's text colour; struck through while the password is hidden.
QIcon eyeIcon(const QLineEdit *box) {
    QIcon icon;
    // Read once: a later change of the palette does not redraw the icon.
    const QColor colour = box->palette().color(QPalette::Text);
    // The checked state of the action picks the pixmap: Off is struck through, On is open.
    for (const bool open : {false, true}) {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, 2.5));
        QPainterPath outline;
        // Each curve reaches halfway to its control point: the lids pass y = 9 and y = 23 at x =
        // 16, leaving room for the pupil.
        outline.moveTo(3, 16);
        outline.quadTo(16, 2, 29, 16);
        outline.quadTo(16, 30, 3, 16);
        painter.drawPath(outline);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(16, 16), 4.5, 4.5);
        if (!open)
            painter.drawLine(QPointF(5, 27), QPointF(27, 5));
        painter.end();
        icon.addPixmap(pixmap, QIcon::Normal, open ? QIcon::On : QIcon::Off);
    }
    return icon;
}

QAction *revealAction(const QLineEdit *box) {
    return box->findChild<QAction *>(RevealActionName, Qt::FindDirectChildrenOnly);
}

void showText(QLineEdit *box, bool shown) {
    box->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    if (QAction *action = revealAction(box))
        action->setToolTip(shown ? QCoreApplication::translate("HiddenPassword", "Hide Password")
                                 : QCoreApplication::translate("HiddenPassword", "Show Password"));
}

} // namespace

QString HiddenPasswordName() {
    return QCoreApplication::translate("HiddenPassword", "hidden password");
}

void AddRevealButton(QLineEdit *box, bool shown) {
    auto *action = new QAction(eyeIcon(box),
                               QCoreApplication::translate("HiddenPassword", "Show Password"), box);
    // Must come before SetPasswordShown below, which finds the action by this name.
    action->setObjectName(RevealActionName);
    action->setCheckable(true);
    box->addAction(action, QLineEdit::TrailingPosition);
    QObject::connect(action, &QAction::toggled, box, [box](bool on) { showText(box, on); });
    SetPasswordShown(box, shown);
}

void SetPasswordShown(QLineEdit *box, bool shown) {
    if (QAction *action = revealAction(box))
        action->setChecked(shown);
    // setChecked emits toggled only on a change. A new action is unchecked, so starting hidden
    // emits nothing and this call does the masking; after a change it merely repeats the same
    // state.
    showText(box, shown);
}
