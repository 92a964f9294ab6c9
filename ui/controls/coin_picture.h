// SPDX-License-Identifier: MIT
// A coin of the purse: a button showing the coin's picture filling its box.
#pragma once

#include "drawn_button.h"

#include <cstddef>

class CoinArt;

class CoinPicture : public DrawnButton
{
    Q_OBJECT
  public:
    /// Shows coin `kind` of `art`, which must outlive the picture.
    CoinPicture(CoinArt& art, std::size_t kind, QWidget* parent);

  protected:
    void PaintFace(QPainter& painter) override;

  private:
    CoinArt& art_;
    std::size_t kind_;
};
