// A label that reports clicks.
#include "click_label.h"

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    tracker_.Press(*event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Emits only when a left press on this label ends with a left release still inside it.
    if (tracker_.Release(*event, rect()))
        emit clicked();
}
