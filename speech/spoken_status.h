// SPDX-License-Identifier: MIT
// What the child can ask to hear at any moment: the price to pay and what has been paid.
#pragma once

#include <QString>
#include <functional>

class QAccessibleInterface;
class QObject;
class QWidget;

/// The price and the total as they are said: "Il faut payer 1 euro 10. Tu as 50 centimes."
QString PaymentStatusText(float price, float total);

/// A sentence that assistive technology finds as the window's status bar, which screen readers
/// read when the user asks for it (Orca: Insert+KP_Enter twice) and never say unasked. It takes
/// no room on the screen. The sentence is made when asked for, so that the status costs nothing
/// while no assistive technology listens.
class SpokenStatus
{
  public:
    /// A status of `window`, which must outlive it; `sentence` gives what it says.
    SpokenStatus(QWidget& window, std::function<QString()> sentence);

    /// The sentence has changed: tells assistive technology, if it listens.
    void Changed();

  private:
    QWidget* bar_;
};

/// The accessible face of the status's own widget, or null for any other object.
QAccessibleInterface* MakeSpokenStatusInterface(QObject* object);
