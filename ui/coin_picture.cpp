// A coin of the purse: its picture filling the box, and its clicks.
#include "coin_picture.h"

#include "coin_art.h"

#include <QPainter>

CoinPicture::CoinPicture(CoinArt& art, std::size_t kind, QWidget* parent)
    : QWidget(parent), art_(art), kind_(kind)
{
}

void CoinPicture::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, art_.Picture(kind_, size(), devicePixelRatioF()));
}

void CoinPicture::mousePressEvent(QMouseEvent* event)
{
    tracker_.Press(*event);
}

void CoinPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (tracker_.Release(*event, rect()))
        emit clicked();
}
