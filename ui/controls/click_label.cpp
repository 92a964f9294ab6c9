// SPDX-License-Identifier: MIT
// A caption that can be clicked: painted like a plain label, pressed like a button.
#include "click_label.h"

#include <QPainter>
#include <QStyle>

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setFocusPolicy(Qt::NoFocus);
}

void ClickLabel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void ClickLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, rect(), static_cast<int>(alignment_), palette(), isEnabled(),
                          text(), QPalette::WindowText);
}
