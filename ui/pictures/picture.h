// SPDX-License-Identifier: MIT
// The window's pictures at the size and scale they are shown at.
#pragma once

#include <QPixmap>

/// The picture `svg` (a Qt resource path) filling `size` logical pixels on a screen of scale
/// `ratio`: the copy drawn at build time when there is one, else drawn now.
QPixmap PictureAt(const char* svg, QSize size, qreal ratio);
