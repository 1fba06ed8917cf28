#include "help/appicon.h"

#include "help/helptopics.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon LinkfoldIcon() {
    HelpTopics::loadResources();
    QSvgRenderer renderer(QStringLiteral(":/help/linkfold.svg"));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
