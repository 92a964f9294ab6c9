// SPDX-License-Identifier: MIT
// The window's pictures at the size and scale they are shown at.
#include "picture.h"

#include "svg_picture.h"

#include <cstring>

QPixmap PictureAt(const char* svg, QSize size, qreal ratio)
{
    // A build-time copy matches only at scale 1, at its exact square side, and for the same path
    // (compared by content).
    for (std::size_t i = 0; i < art::DrawnAtBuild.size(); ++i) {
        const art::Drawing& drawing = art::DrawnAtBuild[i];
        if (ratio == 1 && size == QSize(drawing.Pixels, drawing.Pixels) &&
            std::strcmp(drawing.Svg, svg) == 0)
            return QPixmap::fromImage(QImage(art::DrawnPixels[i], drawing.Pixels, drawing.Pixels,
                                             QImage::Format_ARGB32_Premultiplied));
    }
    // Otherwise drawn in device pixels: 32×32 at scale 1.5 gives 48×48, tagged 1.5 so it still
    // fills 32 logical pixels.
    QImage drawn = art::DrawSvg(svg, (QSizeF(size) * ratio).toSize());
    drawn.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(drawn));
}
