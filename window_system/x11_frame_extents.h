// SPDX-License-Identifier: MIT
// The frame an X11 window manager puts around a window: asked for before the window is mapped,
// and watched as the window manager sets it.
#pragma once

#include <QMargins>
#include <functional>
#include <optional>

class QWidget;
class QWindow;

/// The frame (title bar and borders) that the window manager is to put around `window`, which is
/// about to be mapped: asked for with the EWMH request _NET_REQUEST_FRAME_EXTENTS, whose answer
/// is awaited a short while. Nothing when the program does not run on X11, when no running window
/// manager offers the request (no window manager at all, KWin), or when it does not answer in
/// time.
std::optional<QMargins> AskX11FrameExtents(const QWindow& window);

/// Calls `changed` each time the window manager sets the frame extents of `window`
/// (_NET_FRAME_EXTENTS), once Qt has taken them in. Does nothing unless the program runs on X11.
void WatchX11FrameExtents(QWidget& window, std::function<void()> changed);
