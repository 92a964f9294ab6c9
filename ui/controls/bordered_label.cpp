// SPDX-License-Identifier: MIT
// A label filled with a colour of its own inside a thin plain border of another colour: Qt draws
// a plain frame in the colour of the label's text.
#include "bordered_label.h"

#include <QPainter>
#include <qdrawutil.h>

namespace
{
constexpr int BorderWidth = 1;
}

BorderedLabel::BorderedLabel(const QString& text, QColor border, QColor fill, QWidget* parent)
    : QLabel(text, parent), border_(border), fill_(fill)
{
    // No frame of Qt's: the text keeps the place a frame of the border's width leaves it.
    setContentsMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth);
}

void BorderedLabel::paintEvent(QPaintEvent* event)
{
    // The fill and the border by one function, which keeps the fill within the border on a
    // scaled screen: at a fractional scale Qt 6.8 sizes the border by truncating the label's
    // scaled size, where a widget's own background and Qt 6.4 round it.
    {
        QPainter painter(this);
        const QBrush fill(fill_);
        qDrawPlainRect(&painter, rect(), border_, BorderWidth, &fill);
    }
    QLabel::paintEvent(event);
}
