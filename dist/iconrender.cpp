// SPDX-License-Identifier: MIT
// Build tool: renders the program's one SVG icon to the PNG sizes of the hicolor icon theme.
// Usage: linkfold_iconrender ICON.svg OUTPUT_FOLDER NAME SIZE...
// writes OUTPUT_FOLDER/SIZExSIZE/apps/NAME.png for every size.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool renderPng(QSvgRenderer &renderer, int size, const QString &path) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 5) {
        std::fputs("usage: linkfold_iconrender ICON.svg OUTPUT_FOLDER NAME SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "linkfold_iconrender: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(output).arg(size).arg(name);
        if (size <= 0 || !renderPng(renderer, size, path)) {
            std::fprintf(stderr, "linkfold_iconrender: cannot write the %s pixel icon\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
