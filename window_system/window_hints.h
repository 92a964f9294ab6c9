// SPDX-License-Identifier: MIT
// What the desktop shows of a window where Qt has no switch for it: a blank title, no taskbar
// entry.
#pragma once

class QWidget;

/// Shows `window` with a blank title in its title bar and taskbar entry, where Qt would put the
/// program's name in place of an empty title. `window.windowTitle()` stays empty.
void ShowBlankTitle(QWidget& window);

/// Keeps `window` out of the taskbar each time it is shown. Only X11 has a way to ask for it;
/// elsewhere this does nothing.
void KeepOutOfTaskbar(QWidget& window);
