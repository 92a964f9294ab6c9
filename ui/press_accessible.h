// How assistive technology sees a clickable picture or label: a push button it can press.
#pragma once

#include <QAccessibleWidget>

class PressAccessible : public QAccessibleWidget
{
  public:
    /// `widget` must have a `clicked()` signal, which a press emits.
    explicit PressAccessible(QWidget* widget);

    /// The accessible name, or else the label's own text.
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    /// A press clicks the control on the next pass of the event loop, as a mouse click would,
    /// and only while the control is shown: a hidden coin stays out of the purse.
    void doAction(const QString& action) override;
};
