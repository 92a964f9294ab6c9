// SPDX-License-Identifier: MIT
// A coin of the purse: a button showing the coin's picture filling its box.
#pragma once

#include <QAbstractButton>

#include <cstddef>

class CoinArt;

class CoinPicture : public QAbstractButton
{
    Q_OBJECT
  public:
    /// Shows coin `kind` of `art`, which must outlive the picture; takes no keyboard focus.
    CoinPicture(CoinArt& art, std::size_t kind, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CoinArt& art_;
    std::size_t kind_;
};
