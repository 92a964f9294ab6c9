// SPDX-License-Identifier: MIT
// Gives a click to a widget that has none of its own, such as a label, without changing it.
#include "click_watch.h"

#include <QMouseEvent>
#include <QWidget>
#include <utility>

ClickWatch::ClickWatch(QWidget& widget) : QObject(&widget)
{
    widget.installEventFilter(this);
}

bool ClickWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = true;
        return true;
    }
    if (!std::exchange(pressed_, false))
        return false;
    if (static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
        emit clicked();
    return true;
}
