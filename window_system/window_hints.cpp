// SPDX-License-Identifier: MIT
// What the desktop shows of a window where Qt has no switch for it: a blank title, no taskbar
// entry, never maximized.
#include "window_hints.h"

#include "before_map.h"
#include "x11_window_state.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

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

namespace
{

class Unmaximizer final : public QObject
{
  public:
    explicit Unmaximizer(QWidget& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Queued: the state change is still being handled.
        if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
            (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            QMetaObject::invokeMethod(
                &window_, [this] { window_.showNormal(); }, Qt::QueuedConnection);
        return false;
    }

  private:
    QWidget& window_;
};

} // namespace

void KeepUnmaximized(QWidget& window)
{
    new Unmaximizer(window);
}
