// How assistive technology sees a clickable picture or label: a push button it can press.
#include "press_accessible.h"

#include <QLabel>

PressAccessible::PressAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button)
{
}

QString PressAccessible::text(QAccessible::Text kind) const
{
    const QString text = QAccessibleWidget::text(kind);
    // A set name comes first. A QLabel without one is named by its text, and any other widget
    // keeps the empty name.
    if (kind == QAccessible::Name && text.isEmpty())
        if (const auto* label = qobject_cast<const QLabel*>(widget()))
            return label->text();
    return text;
}

QStringList PressAccessible::actionNames() const
{
    // Press is listed first, ahead of the base class's actions.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PressAccessible::doAction(const QString& action)
{
    // Any other action goes to the base class.
    if (action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    // A disabled control also ignores the press.
    if (widget()->isVisible() && widget()->isEnabled())
        QMetaObject::invokeMethod(widget(), "clicked", Qt::QueuedConnection);
}
