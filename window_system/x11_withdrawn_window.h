// SPDX-License-Identifier: MIT
// Shows a window again when another program takes it off the screen.
#pragma once

class QWidget;

/// Shows `window` again when another program unmaps its X11 window while the program shows it
/// (a script, a faulty window manager): without this it would stay off the screen, listed by no
/// window manager, while the program runs on. A window that the window manager hides itself
/// (minimised, on another desktop) is left as the user put it. Does nothing unless the program
/// runs on X11.
void ShowAgainWhenWithdrawn(QWidget& window);
