// A coin of the purse: its picture filling the box, and its clicks.
#pragma once

#include "click_tracker.h"

#include <QWidget>

#include <cstddef>

class CoinArt;

class CoinPicture : public QWidget
{
    Q_OBJECT
  public:
    /// Shows coin `kind` of `art`, which must outlive the picture.
    CoinPicture(CoinArt& art, std::size_t kind, QWidget* parent);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    CoinArt& art_;
    std::size_t kind_;
    ClickTracker tracker_;
};
