// SPDX-License-Identifier: MIT
// The X11 window manager that runs, as it names itself, and the ways of one that Qt does not know.
#pragma once

#include "x11_connection.h"

/// The check window of the EWMH window manager running on `root`, XCB_WINDOW_NONE when none runs:
/// the window that the root window names and that names itself, so that what the root window
/// says of a window manager is not left over from one that has ended.
xcb_window_t X11WindowManagerCheck(xcb_connection_t* connection, xcb_window_t root);

/// Whether the running X11 window manager takes a window's place only from where the window was
/// created, as weston's does: it ignores the place in every request to move a window (and puts a
/// window it has not mapped yet at a corner of its own), and maps a window shown again where its
/// frame's shadow last was. False unless the program runs on X11.
bool X11WindowManagerPlacesOnlyNewWindows();
