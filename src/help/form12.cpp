// SPDX-License-Identifier: MIT
#include "help/form12.h"
#include "ui_form12.h"

#include "help/appicon.h"

#include <QMouseEvent>
#include <QPainter>

Form12::Form12(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui::Form12>()) {
    ui->setupUi(this);
    m_picture = ui->Picture1;
    m_picture->setPixmap(LinkfoldIcon().pixmap(64));
    // The labels and the frame take no clicks of their own, but watching each of them keeps
    // the whole box closing on a click whatever its parts do with the mouse.
    installEventFilter(this);
    for (QWidget *part : findChildren<QWidget *>())
        part->installEventFilter(this);
    setFixedSize(sizeHint());
}

Form12::~Form12() = default;

bool Form12::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Form12::paintEvent(QPaintEvent *event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
