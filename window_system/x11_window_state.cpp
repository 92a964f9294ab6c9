// SPDX-License-Identifier: MIT
// Window states that Qt has no switch for, set on the X11 window itself.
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
    const auto current = OwnedReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, property, XCB_ATOM_ATOM, 0, 1024),
        nullptr));
    if (current && current->type == XCB_ATOM_ATOM && current->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(current.get()));
        const auto* end = atoms + current->value_len;
        if (std::find(atoms, end, wanted) != end)
            return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, property, XCB_ATOM_ATOM, 32, 1,
                        &wanted);
}
