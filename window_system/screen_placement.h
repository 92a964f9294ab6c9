// SPDX-License-Identifier: MIT
// Where windows open and stay: their frame centred in the screen's available area, never with
// the top-left corner off it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace placement
{

/// Where the top-left corner of a frame of size `frame` goes to centre it in `area`; along an
/// axis where it does not fit, at the area's edge instead, so the title bar stays within reach.
QPoint Centred(QSize frame, const QRect& area);

/// Where the top-left corner of `frame` goes to bring it inside `area`: where it is when it is
/// inside, else moved in as little as it takes; along an axis where it does not fit, at the
/// area's edge, top-left corner first.
QPoint Inside(const QRect& frame, const QRect& area);

} // namespace placement

/// Places `window` each time it is about to be shown: its frame (title bar included) centred in
/// the available area (the screen less the desktop's panels) of the screen `mainWindow` is on, as
/// `placement::Centred` says. The frame is asked of the X11 window manager before the window is
/// mapped; where none answers, the window is placed with the frame the window manager last put
/// around it (the first time, the one around the main window, if shown). Whenever the window
/// manager then tells a frame other than the one the window was centred with, the window moves to
/// centre that one, as long as it is still where it was put. Where the window manager takes a
/// window's place only from where it was created (weston's), the window is placed before it is
/// created, as if it had no frame, as that window manager tells none. Whenever a screen's
/// available area changes and the shown window no longer lies inside its own screen's, it moves
/// back in (`placement::Inside`). Without a screen nothing moves. On Wayland, where a program
/// cannot place its windows, a window other than `mainWindow` gets it as its parent, which the
/// compositor may centre it over.
void KeepPlaced(QWidget& window, const QWidget& mainWindow);
