// SPDX-License-Identifier: MIT
// Shows a window again when another program takes it off the screen.
//
// Any X11 client may unmap any window. Without a window manager the window is then simply off
// the screen. A window manager takes it for the program's own withdrawal of the window: it stops
// managing it and removes its WM_STATE, so no taskbar or window list shows it any more. Qt notices
// neither, and the widget goes on as if shown. A window manager that hides a window itself
// (minimised, on another desktop) unmaps it too, but keeps its WM_STATE.
#include "x11_withdrawn_window.h"

#include "x11_connection.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace
{

// The state ICCCM gives a window no window manager is managing.
constexpr std::uint32_t WithdrawnState = 0;

class WithdrawnWindowWatch final : public QObject, public QAbstractNativeEventFilter
{
  public:
    explicit WithdrawnWindowWatch(QWidget& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const auto id = static_cast<xcb_window_t>(window_.internalWinId());
        // Only the server's own events, which lack the top bit that marks one sent by a client.
        switch (event->response_type) {
        case XCB_MAP_NOTIFY:
            if (static_cast<const xcb_map_notify_event_t*>(message)->window == id)
                unmapped_ = false;
            break;
        case XCB_UNMAP_NOTIFY:
            if (static_cast<const xcb_unmap_notify_event_t*>(message)->window == id) {
                unmapped_ = true;
                CheckSoon();
            }
            break;
        case XCB_PROPERTY_NOTIFY:
            // A window manager gives up the window some time after it was unmapped.
            if (unmapped_ && static_cast<const xcb_property_notify_event_t*>(message)->window == id)
                CheckSoon();
            break;
        default:
            break;
        }
        return false;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The program shows the window: any unmapping before that was its own, or is undone.
        if (watched == &window_ && event->type() == QEvent::Show)
            unmapped_ = false;
        return false;
    }

  private:
    // Asking the server from inside Qt's handling of X events would re-enter it: ask once it is
    // done, and once for a burst of events.
    void CheckSoon()
    {
        if (checkQueued_)
            return;
        checkQueued_ = true;
        QMetaObject::invokeMethod(
            this, [this] { ShowAgainIfWithdrawn(); }, Qt::QueuedConnection);
    }

    void ShowAgainIfWithdrawn()
    {
        checkQueued_ = false;
        // A window the program hides is unmapped by Qt, after the widget is hidden.
        if (!unmapped_ || !window_.isVisible())
            return;
        xcb_connection_t* connection = X11Connection();
        const auto id = static_cast<xcb_window_t>(window_.internalWinId());
        const xcb_intern_atom_cookie_t stateCookie = AskX11Atom(connection, "WM_STATE");
        const auto attributes = OwnedReply(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, id), nullptr));
        const xcb_atom_t stateAtom = X11Atom(connection, stateCookie);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED ||
            stateAtom == XCB_ATOM_NONE)
            return;
        const std::vector<std::uint32_t> state = X11Values(connection, id, stateAtom, stateAtom);
        if (!state.empty() && state.front() != WithdrawnState)
            return;
        // Shown anew, as the program shows it, with every hint Qt and the program give it.
        window_.hide();
        window_.show();
    }

    QWidget& window_;
    // Whether the window was unmapped since the program last showed it.
    bool unmapped_ = false;
    bool checkQueued_ = false;
};

} // namespace

void ShowAgainWhenWithdrawn(QWidget& window)
{
    if (X11Connection())
        new WithdrawnWindowWatch(window);
}
