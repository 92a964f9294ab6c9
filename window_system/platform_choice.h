// SPDX-License-Identifier: MIT
// The window system the program opens on. On a KDE Plasma Wayland session, Wayland itself: KWin
// centres and decorates the window (close and minimize only) and it is drawn sharp at every scale,
// where KWin's X11 programs are blurred by scaling. Elsewhere X11 first, so that on a Wayland
// desktop it goes through XWayland, where the desktop centres its window and adds no maximize box
// (on GNOME, Qt would draw its own title bar on Wayland); Wayland itself when there is no X11.
// The user's own choice (QT_QPA_PLATFORM) wins.
#pragma once

#include <QString>

namespace platform
{

/// Unless the user has named window systems, asks the toolkit for the best one for the desktop:
/// when a Wayland socket can be named at all, Wayland then X11 on a KDE Plasma Wayland session,
/// else X11 then Wayland; X11 alone when no Wayland socket can be named. Call before the
/// application object is built.
void ChooseForDesktop();

/// The window systems the toolkit tries, in order, as QT_QPA_PLATFORM names them.
QString Requested();

/// Whether the user named the window systems in QT_QPA_PLATFORM, rather than `PreferX11`.
bool ChosenByUser();

/// Whether the toolkit's window system `name` ("xcb", "wayland-egl"; any case, no options)
/// connects to a display server (X11 or Wayland), so that its failure to start means no display
/// could be reached.
bool IsDisplayServer(const QString& name);

} // namespace platform
