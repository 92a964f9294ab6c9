// SPDX-License-Identifier: MIT
// Window states that Qt has no switch for, set on the X11 window itself: its taskbar entry, its
// desktop.
//
// Qt keeps a window out of the taskbar only by making it a tool window, and its X11 plug-in then
// also sets WM_TRANSIENT_FOR (for a tool or dialog window without a parent, to its hidden leader
// window) and the UTILITY window type, which window managers take as "keep above the program's
// other windows". A plain window with the EWMH state _NET_WM_STATE_SKIP_TASKBAR has no owner and
// no taskbar entry. Before mapping a window, Qt merges its own states into the _NET_WM_STATE it
// finds on the window, so a state added here while the window is unmapped survives.
#include "x11_window_state.h"

#include "x11_connection.h"

#include <QWindow>
#include <algorithm>
#include <optional>

namespace
{

// The _NET_WM_DESKTOP of a window shown on every desktop.
constexpr std::uint32_t AllDesktops = 0xFFFFFFFF;
// The source of a request to the window manager: an application.
constexpr std::uint32_t FromApplication = 1;

// The number held in the CARDINAL property `property` of `window`, if it has one.
std::optional<std::uint32_t> Cardinal(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property)
{
    const std::vector<std::uint32_t> values =
        X11Values(connection, window, property, XCB_ATOM_CARDINAL);
    return values.size() == 1 ? std::optional(values.front()) : std::nullopt;
}

} // namespace

void AddX11WindowState(const QWindow& window, const char* state)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());

    const xcb_intern_atom_cookie_t propertyCookie = AskX11Atom(connection, "_NET_WM_STATE");
    const xcb_intern_atom_cookie_t stateCookie = AskX11Atom(connection, state);
    const xcb_atom_t property = X11Atom(connection, propertyCookie);
    const xcb_atom_t wanted = X11Atom(connection, stateCookie);
    if (property == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE)
        return;

    // Without a window manager the states of the last showing are still there.
    const std::vector<std::uint32_t> current = X11Values(connection, id, property, XCB_ATOM_ATOM);
    if (std::find(current.begin(), current.end(), wanted) != current.end())
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, property, XCB_ATOM_ATOM, 32, 1,
                        &wanted);
}

void MoveX11WindowToCurrentDesktop(const QWindow& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());

    const xcb_intern_atom_cookie_t currentCookie = AskX11Atom(connection, "_NET_CURRENT_DESKTOP");
    const xcb_intern_atom_cookie_t desktopCookie = AskX11Atom(connection, "_NET_WM_DESKTOP");
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, id);
    const xcb_atom_t currentProperty = X11Atom(connection, currentCookie);
    const xcb_atom_t desktopProperty = X11Atom(connection, desktopCookie);
    const auto geometry = OwnedReply(xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    if (!geometry || currentProperty == XCB_ATOM_NONE || desktopProperty == XCB_ATOM_NONE)
        return;

    const std::optional<std::uint32_t> current =
        Cardinal(connection, geometry->root, currentProperty);
    const std::optional<std::uint32_t> desktop = Cardinal(connection, id, desktopProperty);
    if (!current || !desktop || *desktop == *current || *desktop == AllDesktops)
        return;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = desktopProperty;
    request.data.data32[0] = *current;
    request.data.data32[1] = FromApplication;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
}
