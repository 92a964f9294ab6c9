// SPDX-License-Identifier: MIT
// Window states that Qt has no switch for, set on the X11 window itself: its taskbar entry, its
// desktop.
#pragma once

class QWindow;

/// Adds the EWMH state `state` (such as "_NET_WM_STATE_SKIP_TASKBAR") to `window`'s
/// _NET_WM_STATE. Call it while the window is not mapped, each time before it is mapped: the
/// window manager reads the states when it maps the window and clears them when it is hidden.
/// Does nothing unless the program runs on X11.
void AddX11WindowState(const QWindow& window, const char* state);

/// Asks the window manager to move `window` to the desktop the user is on, unless it is there or
/// on every desktop already. Does nothing unless the program runs on X11 under a window manager
/// with desktops, or while the window manager does not manage the window.
void MoveX11WindowToCurrentDesktop(const QWindow& window);
