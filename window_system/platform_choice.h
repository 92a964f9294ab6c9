// SPDX-License-Identifier: MIT
// The window system the program opens on: X11 first, so that on a Wayland desktop it goes
// through XWayland, where the desktop centres its window and adds no maximize box; Wayland
// itself when there is no X11. The user's own choice (QT_QPA_PLATFORM) wins.
#pragma once

#include <QString>

namespace platform
{

/// Unless the user has named window systems, asks the toolkit for X11 first and Wayland
/// second, when a Wayland socket can be named at all. Call before the application object is
/// built.
void PreferX11();

/// The window systems the toolkit tries, in order, as QT_QPA_PLATFORM names them.
QString Requested();

/// Whether the user named the window systems in QT_QPA_PLATFORM, rather than `PreferX11`.
bool ChosenByUser();

/// Whether the toolkit's window system `name` ("xcb", "wayland-egl"; any case, no options)
/// connects to a display server (X11 or Wayland), so that its failure to start means no display
/// could be reached.
bool IsDisplayServer(const QString& name);

} // namespace platform
