// SPDX-License-Identifier: MIT
// A caption that can be clicked: painted like a plain label, pressed like a button.
#include "click_label.h"

#include <QPainter>
#include <QStyle>

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : DrawnButton(parent)
{
    setText(text);
}

void ClickLabel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void ClickLabel::PaintFace(QPainter& painter)
{
    style()->drawItemText(&painter, rect(), static_cast<int>(alignment_), palette(), isEnabled(),
                          text(), QPalette::WindowText);
}

QRect ClickLabel::FocusRect() const
{
    const QRect text = style()->itemTextRect(fontMetrics(), rect(), static_cast<int>(alignment_),
                                             isEnabled(), this->text());
    return text.adjusted(-1, 0, 1, 0) & rect();
}
