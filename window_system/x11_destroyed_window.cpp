// SPDX-License-Identifier: MIT
// Notices when another program destroys one of the program's X11 windows.
//
// An X11 client may destroy any window on its display without asking its owner. Qt receives the
// DestroyNotify event for its own window but does nothing with it, and the widget goes on as if
// it were still shown, on a window that no longer exists.
#include "x11_destroyed_window.h"

#include "x11_connection.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>

namespace
{

class DestroyedWindowWatch final : public QObject, public QAbstractNativeEventFilter
{
  public:
    DestroyedWindowWatch(QWidget& window, std::function<void()> react)
        : QObject(&window), window_(window), react_(std::move(react))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        // Any client may send a DestroyNotify about any window; only the server's own report
        // means the window is gone.
        const auto* destroyed =
            X11Event<xcb_destroy_notify_event_t>(eventType, message, XCB_DESTROY_NOTIFY);
        const WId id = window_.internalWinId();
        // Reacting here would re-enter Qt's handling of X events: react once it is done.
        if (destroyed && id != 0 && destroyed->window == id)
            QMetaObject::invokeMethod(this, react_, Qt::QueuedConnection);
        return false;
    }

  private:
    QWidget& window_;
    std::function<void()> react_;
};

void Watch(QWidget& window, std::function<void()> react)
{
    if (X11Connection())
        new DestroyedWindowWatch(window, std::move(react));
}

} // namespace

void CloseWhenDestroyed(QWidget& window)
{
    Watch(window, [&window] { window.close(); });
}

void HideWhenDestroyed(QWidget& window)
{
    Watch(window, [&window] {
        // Qt's requests about the window that is gone fail unseen.
        window.hide();
        if (QWindow* native = window.windowHandle())
            native->destroy();
    });
}
