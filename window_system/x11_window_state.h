// SPDX-License-Identifier: MIT
// Window states that Qt has no switch for, set on the X11 window itself.
#pragma once

class QWindow;

/// Adds the EWMH state `state` (such as "_NET_WM_STATE_SKIP_TASKBAR") to `window`'s
/// _NET_WM_STATE. Call it while the window is not mapped, each time before it is mapped: the
/// window manager reads the states when it maps the window and clears them when it is hidden.
/// Does nothing unless the program runs on X11.
void AddX11WindowState(const QWindow& window, const char* state);
