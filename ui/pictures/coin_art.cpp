// SPDX-License-Identifier: MIT
// The five coin pictures of the purse, kept for the size they are shown at and shared by both
// rows of coins.
#include "coin_art.h"

#include "picture.h"

const QPixmap& CoinArt::Picture(std::size_t kind, QSize size, qreal ratio)
{
    Drawn& picture = pictures_.at(kind);
    if (picture.size != size || picture.ratio != ratio)
        picture = {PictureAt(zevovod::CoinKinds.at(kind).Picture, size, ratio), size, ratio};
    return picture.pixmap;
}
