// SPDX-License-Identifier: MIT
// Build-time tool: draws an SVG picture into a square PNG, for the icon theme's fixed sizes.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: zevovod_render_icon PICTURE.svg ICON.png SIZE\n", stderr);
        return 2;
    }
    bool sizeValid = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&sizeValid);
    if (!sizeValid || size <= 0) {
        std::fprintf(stderr, "zevovod_render_icon: bad size '%s'\n", argv[3]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "zevovod_render_icon: cannot read '%s'\n", argv[1]);
        return 1;
    }

    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    // The picture fills the square, centred, with its proportions kept.
    QRectF box(QPointF(0, 0),
               renderer.defaultSize().toSizeF().scaled(size, size, Qt::KeepAspectRatio));
    box.moveCenter(QPointF(size / 2.0, size / 2.0));
    QPainter painter(&icon);
    renderer.render(&painter, box);
    painter.end();

    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "zevovod_render_icon: cannot write '%s'\n", argv[2]);
        return 1;
    }
    return 0;
}
