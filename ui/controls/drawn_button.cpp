// SPDX-License-Identifier: MIT
// A button that draws its own face, reached with Tab and pressed from the keyboard.
#include "drawn_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

DrawnButton::DrawnButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void DrawnButton::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter is left alone: it is a screen reader's own key (Orca's where-am-I and
    // status bar commands), which Qt passes on to the program when the screen reader is slow to
    // take it, and it must not pay a coin then.
    if (event->key() != Qt::Key_Return) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    // A key held down presses once, as Space does.
    if (!event->isAutoRepeat())
        click();
}

void DrawnButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFace(painter);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = FocusRect();
    focus.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
