// SPDX-License-Identifier: MIT
// Where a window first opens: centred on its screen, never with its top-left corner off it.
#include "screen_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

void PlaceOnScreen(QWidget& window)
{
    const QRect area = window.screen()->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    // A window's position is its frame's top-left corner.
    window.move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
}
