// SPDX-License-Identifier: MIT
// A coin of the purse: a button showing the coin's picture filling its box.
#include "coin_picture.h"

#include "coin_art.h"

#include <QPainter>

CoinPicture::CoinPicture(CoinArt& art, std::size_t kind, QWidget* parent)
    : DrawnButton(parent), art_(art), kind_(kind)
{
}

void CoinPicture::PaintFace(QPainter& painter)
{
    painter.drawPixmap(0, 0, art_.Picture(kind_, size(), devicePixelRatioF()));
}
