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
        const auto* destroyed =
            X11Event<xcb_destroy_notify_event_t>(eventType, message, XCB_DESTROY_NOTIFY);
        const WId id = window_.internalWinId();
        // Closing here would re-enter Qt's handling of X events: close once it is done.
        if (destroyed && id != 0 && destroyed->window == id)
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
