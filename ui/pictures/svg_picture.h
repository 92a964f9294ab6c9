// SPDX-License-Identifier: MIT
// The window's pictures drawn from their vectors, and the list of those it shows at scale 1,
// which are drawn once at build time so that the program starts without drawing them.
#pragma once

#include "coin_kinds.h"
#include "look.h"

#include <QImage>

#include <array>
#include <cstddef>

namespace art
{

inline constexpr const char* WindowIcon = ":/zevovod/purse.svg";
inline constexpr const char* ExitIcon = ":/zevovod/exit.svg";
/// The sizes, in pixels, at which the program's icon is offered to desktops.
inline constexpr std::array<int, 4> WindowIconSizes{16, 32, 48, 64};
/// The side of the exit icon on the quit button, in logical pixels.
inline constexpr int ExitIconSize = 32;

/// A square picture and its side in pixels.
struct Drawing {
    const char* Svg; // Qt resource path
    int Pixels;
};

/// Every picture the window shows at scale 1: the coins at the size of their boxes, the
/// program's icon and the exit icon.
inline constexpr auto DrawnAtBuild = [] {
    std::array<Drawing, zevovod::CoinKinds.size() + WindowIconSizes.size() + 1> all{};
    std::size_t i = 0;
    for (const zevovod::CoinKind& kind : zevovod::CoinKinds)
        all[i++] = {kind.Picture, look::Twips(kind.FirstRowBox).width()};
    for (const int size : WindowIconSizes)
        all[i++] = {WindowIcon, size};
    all[i] = {ExitIcon, ExitIconSize};
    return all;
}();

/// The pixels of each of `DrawnAtBuild`, in its order, as premultiplied 32-bit ARGB; written
/// at build time by zevovod_draw_pictures.
extern const std::array<const unsigned char*, DrawnAtBuild.size()> DrawnPixels;

/// The picture `svg` (a Qt resource path) filling `pixels`, transparent around it; a null image,
/// with nothing drawn, when `pixels` is empty or too large to hold.
QImage DrawSvg(const char* svg, QSize pixels);

} // namespace art
