// SPDX-License-Identifier: MIT
// The five coin pictures of the purse, drawn from their vectors once per size and shared by
// both rows of coins. The first drawing runs in the background while the window is being built.
#include "coin_art.h"

#include <QPainter>
#include <QSvgRenderer>

namespace
{

// Coin `kind` filling `size` logical pixels at scale `ratio`; safe to call from any thread.
QImage Draw(std::size_t kind, QSize size, qreal ratio)
{
    QSvgRenderer renderer(QString::fromLatin1(zevovod::CoinKinds.at(kind).Picture));
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

CoinArt::CoinArt(const Sizes& sizes, qreal ratio)
    : firstDrawing_(std::async(std::launch::async,
                               [sizes, ratio] {
                                   std::array<QImage, KindCount> images;
                                   for (std::size_t kind = 0; kind < KindCount; ++kind)
                                       images[kind] = Draw(kind, sizes[kind], ratio);
                                   return images;
                               })),
      firstSizes_(sizes), firstRatio_(ratio)
{
}

const QPixmap& CoinArt::Picture(std::size_t kind, QSize size, qreal ratio)
{
    if (firstDrawing_.valid()) {
        const std::array<QImage, KindCount> images = firstDrawing_.get();
        for (std::size_t k = 0; k < KindCount; ++k)
            pictures_[k] = {QPixmap::fromImage(images[k]), firstSizes_[k], firstRatio_};
    }
    Drawn& picture = pictures_.at(kind);
    if (picture.size != size || picture.ratio != ratio)
        picture = {QPixmap::fromImage(Draw(kind, size, ratio)), size, ratio};
    return picture.pixmap;
}
