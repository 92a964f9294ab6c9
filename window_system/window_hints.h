// SPDX-License-Identifier: MIT
// What the desktop shows of a window where Qt has no switch for it: a blank title, no taskbar
// entry, never maximized.
#pragma once

class QWidget;

/// Shows `window` with a blank title in its title bar and taskbar entry, where Qt would put the
/// program's name in place of an empty title. `window.windowTitle()` stays empty.
void ShowBlankTitle(QWidget& window);

/// Keeps `window` out of the taskbar each time it is shown. Only X11 has a way to ask for it;
/// elsewhere this does nothing.
void KeepOutOfTaskbar(QWidget& window);

/// Brings the fixed-size `window` back to its normal state whenever the desktop maximizes it or
/// makes it full screen: Qt's own title bar on Wayland has a maximize box whatever the window's
/// buttons, and some window managers (weston's for X11 windows) maximize on a double click of
/// the title bar whatever the window's size limits.
void KeepUnmaximized(QWidget& window);
