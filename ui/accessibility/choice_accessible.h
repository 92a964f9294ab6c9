// SPDX-License-Identifier: MIT
// How assistive technology sees a level choice: a radio button whose toggle action chooses, as a
// click does. Qt's own toggle action only checks the button and sends no `clicked()`, which is
// what the window listens to.
#pragma once

#include <QAccessibleWidget>

class QRadioButton;

class ChoiceAccessible : public QAccessibleWidget
{
  public:
    explicit ChoiceAccessible(QRadioButton* button);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    /// Toggling clicks the button on the next pass of the event loop, while it is shown.
    void doAction(const QString& action) override;

  private:
    QRadioButton* Button() const;
};
