// SPDX-License-Identifier: MIT
// Brings a window back before the user, wherever it went.
#pragma once

class QWidget;

/// Shows `window`, restored if it was minimised, moved to the desktop the user is on, raised
/// above the program's other windows and given the focus, as far as the window manager lets a
/// program do so. A window whose native window another program destroyed must have been hidden
/// since (`HideWhenDestroyed`).
void BringBack(QWidget& window);
