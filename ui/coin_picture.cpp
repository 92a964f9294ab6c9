// A coin of the purse: its vector picture scaled to fill the box, and its clicks.
#include "coin_picture.h"

#include <QPainter>
#include <QSvgRenderer>

CoinPicture::CoinPicture(QSvgRenderer& renderer, QWidget* parent)
    : QWidget(parent), renderer_(renderer)
{
}

void CoinPicture::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (cache_.size() != pixels) {
        cache_ = QPixmap(pixels);
        cache_.fill(Qt::transparent);
        QPainter painter(&cache_);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer_.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        cache_.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(0, 0, cache_);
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
