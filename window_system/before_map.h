// SPDX-License-Identifier: MIT
// A hook run on a window each time it is about to be mapped.
#pragma once

#include <QObject>
#include <functional>

class QWidget;
class QWindow;

/// Runs `apply` on `window`'s native window each time the window is about to be mapped: Qt sends
/// the show event after creating the native window and before mapping it. Lives as long as the
/// window.
class BeforeMap final : public QObject
{
  public:
    BeforeMap(QWidget& window, std::function<void(QWindow&)> apply);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    std::function<void(QWindow&)> apply_;
};
