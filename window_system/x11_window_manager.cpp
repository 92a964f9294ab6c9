// SPDX-License-Identifier: MIT
// The X11 window manager that runs, as it names itself, and the ways of one that Qt does not know.
#include "x11_window_manager.h"

#include <QByteArray>

namespace
{

// The name weston's window manager gives itself.
constexpr char WestonWindowManager[] = "Weston WM";

/// The UTF-8 text of `window`'s _NET_WM_NAME.
QByteArray WindowName(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_intern_atom_cookie_t nameCookie = AskX11Atom(connection, "_NET_WM_NAME");
    const xcb_intern_atom_cookie_t typeCookie = AskX11Atom(connection, "UTF8_STRING");
    const xcb_atom_t name = X11Atom(connection, nameCookie);
    const xcb_atom_t type = X11Atom(connection, typeCookie);
    const auto reply = OwnedReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 64), nullptr));
    if (!reply || reply->type != type || reply->format != 8)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())};
}

} // namespace

xcb_window_t X11WindowManagerCheck(xcb_connection_t* connection, xcb_window_t root)
{
    const xcb_atom_t check =
        X11Atom(connection, AskX11Atom(connection, "_NET_SUPPORTING_WM_CHECK"));
    const auto named = X11Values(connection, root, check, XCB_ATOM_WINDOW);
    if (named.size() != 1 || X11Values(connection, named[0], check, XCB_ATOM_WINDOW) != named)
        return XCB_WINDOW_NONE;
    return named[0];
}

bool X11WindowManagerPlacesOnlyNewWindows()
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t check = X11WindowManagerCheck(connection, root);
    return check != XCB_WINDOW_NONE && WindowName(connection, check) == WestonWindowManager;
}
