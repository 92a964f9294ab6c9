// SPDX-License-Identifier: MIT
// The frame an X11 window manager puts around a window: asked for before the window is mapped,
// and watched as the window manager sets it.
//
// Until a window is mapped, Qt knows nothing of its frame. The EWMH request
// _NET_REQUEST_FRAME_EXTENTS, sent to the root window, makes a window manager that offers it set
// _NET_FRAME_EXTENTS (left, right, top, bottom) on a window that it has not framed yet. Openbox and
// Mutter offer it; KWin sets the property only once it frames the window.
#include "x11_frame_extents.h"

#include "x11_connection.h"
#include "x11_window_manager.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace
{

// The longest the first showing of a window waits for the window manager's answer: it comes
// within a millisecond or two. Past this wait the window is placed without its frame, and moved
// once the frame is known.
constexpr auto AnswerWait = std::chrono::milliseconds(200);
constexpr auto AskAgainAfter = std::chrono::microseconds(500);

struct Atoms {
    xcb_atom_t supported;
    xcb_atom_t request;
    xcb_atom_t extents;
};

Atoms AskAtoms(xcb_connection_t* connection)
{
    const xcb_intern_atom_cookie_t cookies[] = {
        AskX11Atom(connection, "_NET_SUPPORTED"),
        AskX11Atom(connection, "_NET_REQUEST_FRAME_EXTENTS"),
        AskX11Atom(connection, "_NET_FRAME_EXTENTS")};
    return {X11Atom(connection, cookies[0]), X11Atom(connection, cookies[1]),
            X11Atom(connection, cookies[2])};
}

/// Whether a window manager runs on `root` and offers `wanted`.
bool WindowManagerOffers(xcb_connection_t* connection, xcb_window_t root, const Atoms& atoms,
                         xcb_atom_t wanted)
{
    if (X11WindowManagerCheck(connection, root) == XCB_WINDOW_NONE)
        return false;
    const auto offered = X11Values(connection, root, atoms.supported, XCB_ATOM_ATOM);
    return std::find(offered.begin(), offered.end(), wanted) != offered.end();
}

std::optional<QMargins> ReadExtents(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t extents)
{
    const auto values = X11Values(connection, window, extents, XCB_ATOM_CARDINAL);
    if (values.size() != 4)
        return std::nullopt;
    const auto margin = [&](std::size_t i) { return static_cast<int>(values[i]); };
    return QMargins(margin(0), margin(2), margin(1), margin(3));
}

class FrameExtentsWatch final : public QObject, public QAbstractNativeEventFilter
{
  public:
    FrameExtentsWatch(QWidget& window, xcb_atom_t extents, std::function<void()> changed)
        : QObject(&window), window_(window), extents_(extents), changed_(std::move(changed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        const auto* property =
            X11Event<xcb_property_notify_event_t>(eventType, message, XCB_PROPERTY_NOTIFY);
        const WId id = window_.internalWinId();
        // Qt reads the new extents after this filter: call once it has.
        if (property && id != 0 && property->window == id && property->atom == extents_ &&
            property->state == XCB_PROPERTY_NEW_VALUE)
            QMetaObject::invokeMethod(this, changed_, Qt::QueuedConnection);
        return false;
    }

  private:
    QWidget& window_;
    xcb_atom_t extents_;
    std::function<void()> changed_;
};

} // namespace

std::optional<QMargins> AskX11FrameExtents(const QWindow& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, id);
    const Atoms atoms = AskAtoms(connection);
    const auto geometry = OwnedReply(xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    if (!geometry || atoms.request == XCB_ATOM_NONE || atoms.extents == XCB_ATOM_NONE ||
        !WindowManagerOffers(connection, geometry->root, atoms, atoms.request))
        return std::nullopt;

    // Extents left from an earlier showing would pass for the answer.
    xcb_delete_property(connection, id, atoms.extents);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atoms.request;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));

    // The window is not mapped yet and nothing is drawn until it is: a short blocking wait here
    // holds up nothing the user could see, where the event loop would run handlers too early.
    const auto deadline = std::chrono::steady_clock::now() + AnswerWait;
    for (;;) {
        if (auto extents = ReadExtents(connection, id, atoms.extents))
            return extents;
        if (std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        std::this_thread::sleep_for(AskAgainAfter);
    }
}

void WatchX11FrameExtents(QWidget& window, std::function<void()> changed)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const xcb_atom_t extents = X11Atom(connection, AskX11Atom(connection, "_NET_FRAME_EXTENTS"));
    if (extents != XCB_ATOM_NONE)
        new FrameExtentsWatch(window, extents, std::move(changed));
}
