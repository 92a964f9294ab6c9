// SPDX-License-Identifier: MIT
// Gives a click to a widget that has none of its own, such as a label, without changing it.
#pragma once

#include <QObject>

class QWidget;

/// Watches `widget`'s mouse: a left button pressed and released on it is a click. The press
/// goes no further than the widget. Lives as long as the widget.
class ClickWatch final : public QObject
{
    Q_OBJECT
  public:
    explicit ClickWatch(QWidget& widget);

  signals:
    void clicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool pressed_ = false;
};
