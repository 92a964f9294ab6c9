// SPDX-License-Identifier: MIT
// Where a window first opens: centred on its screen, never with its top-left corner off it.
#pragma once

class QWidget;

/// Moves `window` so that its frame is centred in its screen's available area (the screen
/// less the desktop's panels); where it does not fit, its frame's top-left corner goes to the
/// area's edge instead, so the title bar stays within reach. Until the window has been mapped
/// its frame is not known and counts as the window itself; the window manager then puts the
/// frame's top-left corner at the chosen point.
void PlaceOnScreen(QWidget& window);
