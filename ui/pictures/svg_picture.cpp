// SPDX-License-Identifier: MIT
// Draws the window's pictures from their vectors.
#include "svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace art
{

QImage DrawSvg(const char* svg, QSize pixels)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    // An empty size (a screen scale of zero, below zero or out of range) or one too large to hold.
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(QString::fromLatin1(svg)).render(&painter);
    painter.end();
    return picture;
}

} // namespace art
