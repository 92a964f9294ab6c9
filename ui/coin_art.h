// SPDX-License-Identifier: MIT
// The five coin pictures of the purse, drawn from their vectors once per size and shared by
// both rows of coins. The first drawing runs in the background while the window is being built.
#pragma once

#include "coin_kinds.h"

#include <QImage>
#include <QPixmap>

#include <array>
#include <cstddef>
#include <future>

class CoinArt
{
  public:
    /// Kinds are numbered as in `zevovod::CoinKinds`, from the largest value.
    static constexpr std::size_t KindCount = zevovod::CoinKinds.size();
    using Sizes = std::array<QSize, KindCount>;

    /// Starts drawing each kind at `sizes` (logical pixels) for a screen of scale `ratio`.
    CoinArt(const Sizes& sizes, qreal ratio);

    /// The picture of coin `kind` filling `size` logical pixels on a screen of scale `ratio`:
    /// the one drawn in the background when they match, else drawn now and kept.
    const QPixmap& Picture(std::size_t kind, QSize size, qreal ratio);

  private:
    struct Drawn {
        QPixmap pixmap;
        QSize size;
        qreal ratio = 0;
    };

    std::future<std::array<QImage, KindCount>> firstDrawing_;
    Sizes firstSizes_;
    qreal firstRatio_;
    std::array<Drawn, KindCount> pictures_;
};
