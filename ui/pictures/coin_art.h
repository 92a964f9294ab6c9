// SPDX-License-Identifier: MIT
// The five coin pictures of the purse, kept for the size they are shown at and shared by both
// rows of coins.
#pragma once

#include "coin_kinds.h"

#include <QPixmap>

#include <array>
#include <cstddef>

class CoinArt
{
  public:
    /// Kinds are numbered as in `zevovod::CoinKinds`, from the largest value.
    static constexpr std::size_t KindCount = zevovod::CoinKinds.size();

    /// The picture of coin `kind` filling `size` logical pixels on a screen of scale `ratio`:
    /// made at the first call for that size and scale, and kept.
    const QPixmap& Picture(std::size_t kind, QSize size, qreal ratio);

  private:
    struct Drawn {
        QPixmap pixmap;
        QSize size;
        qreal ratio = 0;
    };

    std::array<Drawn, KindCount> pictures_;
};
