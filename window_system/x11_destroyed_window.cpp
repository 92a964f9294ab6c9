// SPDX-License-Identifier: MIT
// Notices when another program destroys one of the program's X11 windows.
//
// An X11 client may destroy any window on its display without asking its owner. Qt receives the
// DestroyNotify event for its own window but does nothing with it, and the widget goes on as if
// it were still shown.
#include "x11_destroyed_window.h"

#include "x11_connection.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>

namespace
{

class DestroyedWindowWatch final : public QObject, public QAbstractNativeEventFilter
{
  public:
    explicit DestroyedWindowWatch(QWidget& window) : QObject(&window), window_(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit tells events sent by another client from the server's own.
        if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        const WId id = window_.internalWinId();
        // Closing here would re-enter Qt's handling of X events: close once it is done.
        if (id != 0 && destroyed->window == id)
            QMetaObject::invokeMethod(
                this, [this] { window_.close(); }, Qt::QueuedConnection);
        return false;
    }

  private:
    QWidget& window_;
};

} // namespace

void CloseWhenDestroyed(QWidget& window)
{
    if (X11Connection())
        new DestroyedWindowWatch(window);
}
