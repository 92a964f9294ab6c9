// SPDX-License-Identifier: MIT
// Notices when another program destroys one of the program's X11 windows.
#pragma once

class QWidget;

/// Closes `window`, as a close request would, when its X11 window is destroyed by another
/// program (a window manager that crashes, a script); Qt itself does not notice. Does nothing
/// unless the program runs on X11.
void CloseWhenDestroyed(QWidget& window);

/// Hides `window` when another program destroys its X11 window, and lets go of what is left of
/// it, so that the next `show()` opens a new one. Does nothing unless the program runs on X11.
void HideWhenDestroyed(QWidget& window);
