// SPDX-License-Identifier: MIT
// A label whose thin plain border has a colour of its own: Qt draws a plain frame in the colour of
// the label's text.
#include "bordered_label.h"

#include <QPainter>
#include <qdrawutil.h>

BorderedLabel::BorderedLabel(const QString& text, QColor border, QWidget* parent)
    : QLabel(text, parent), border_(border)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

void BorderedLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // The frame again, where the style drew it, in the border's own colour.
    QPainter painter(this);
    qDrawPlainRect(&painter, frameRect(), border_, lineWidth());
}
