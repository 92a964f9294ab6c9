// Tells a click (a left press and release on the same widget) from other mouse events.
#pragma once

#include <QMouseEvent>
#include <QRect>

class ClickTracker
{
  public:
    void Press(const QMouseEvent& event) { pressed_ = event.button() == Qt::LeftButton; }

    /// True when `event` releases a press that began inside `area`, still inside it.
    bool Release(const QMouseEvent& event, const QRect& area)
    {
        const bool click = pressed_ && event.button() == Qt::LeftButton &&
                           area.contains(event.position().toPoint());
        pressed_ = false;
        return click;
    }

  private:
    bool pressed_ = false;
};
