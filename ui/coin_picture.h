// A coin of the purse: its vector picture scaled to fill the box, and its clicks.
#pragma once

#include "click_tracker.h"

#include <QPixmap>
#include <QWidget>

class QSvgRenderer;

class CoinPicture : public QWidget
{
    Q_OBJECT
  public:
    /// `renderer` draws the coin and must outlive the picture.
    CoinPicture(QSvgRenderer& renderer, QWidget* parent);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QSvgRenderer& renderer_;
    QPixmap cache_; // the picture at the current size and screen scale
    ClickTracker tracker_;
};
