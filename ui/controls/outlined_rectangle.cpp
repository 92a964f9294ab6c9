// SPDX-License-Identifier: MIT
// A filled rectangle with a one-pixel outline.
#include "outlined_rectangle.h"

#include <QPainter>

OutlinedRectangle::OutlinedRectangle(QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent), fill_(fill), outline_(outline)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OutlinedRectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), outline_);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), fill_);
}
