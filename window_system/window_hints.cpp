// SPDX-License-Identifier: MIT
// What the desktop shows of a window where Qt has no switch for it: a blank title, no taskbar
// entry.
#include "window_hints.h"

#include "x11_window_state.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>

namespace
{

// Runs `apply` on the window's native window each time the window is about to be mapped: Qt
// sends the show event after creating the native window and before mapping it.
class BeforeMap final : public QObject
{
  public:
    BeforeMap(QWidget& window, std::function<void(QWindow&)> apply)
        : QObject(&window), window_(window), apply_(std::move(apply))
    {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle())
            apply_(*window_.windowHandle());
        return false;
    }

  private:
    QWidget& window_;
    std::function<void(QWindow&)> apply_;
};

} // namespace

void ShowBlankTitle(QWidget& window)
{
    // Qt's X11 and Wayland plug-ins pass a title of one space through as it is.
    new BeforeMap(window, [](QWindow& native) { native.setTitle(QStringLiteral(" ")); });
}

void KeepOutOfTaskbar(QWidget& window)
{
    new BeforeMap(window,
                  [](QWindow& native) { AddX11WindowState(native, "_NET_WM_STATE_SKIP_TASKBAR"); });
}
