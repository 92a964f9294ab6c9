// SPDX-License-Identifier: MIT
// The kinds of coin in the purse, each with its value, picture, name and places, and how the
// purse is laid out: one row of every kind per level.
#pragma once

#include <QRect>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>

namespace zevovod
{

inline constexpr int CoinsPerRow = 5;         // one coin of each kind
inline constexpr std::int16_t LevelCount = 2; // level n shows n rows: n coins of each kind
inline constexpr int CoinCount = CoinsPerRow * LevelCount;

struct CoinKind {
    double Value;        // in euros
    const char* Picture; // Qt resource path of its picture
    QStringView Name;    // how assistive technology names it
    QRect FirstRowBox;   // in twips, in the window
    QRect SecondRowBox;  // in twips, in the panel of the second row
};

/// The kinds from the largest value to the smallest: the order of the coins in each row.
// clang-format off
inline constexpr std::array<CoinKind, CoinsPerRow> CoinKinds{{
    {2,   ":/zevovod/coin_2euro.svg",  u"pièce de 2 euros",     {2460, 1800, 1020, 1020}, {240, 0, 1020, 1020}},
    {1,   ":/zevovod/coin_1euro.svg",  u"pièce de 1 euro",      {3780, 1920, 900, 900},   {1560, 120, 900, 900}},
    {0.5, ":/zevovod/coin_50cent.svg", u"pièce de 50 centimes", {5100, 1920, 900, 900},   {2880, 120, 900, 900}},
    {0.2, ":/zevovod/coin_20cent.svg", u"pièce de 20 centimes", {6420, 1920, 900, 900},   {4200, 120, 900, 900}},
    {0.1, ":/zevovod/coin_10cent.svg", u"pièce de 10 centimes", {7740, 2040, 780, 780},   {5520, 240, 780, 780}},
}};
// clang-format on

/// The place in `CoinKinds` of the kind of the coin picture at `index` (0 to CoinCount - 1).
constexpr std::size_t KindIndex(int index)
{
    return static_cast<std::size_t>(index % CoinsPerRow);
}

/// The kind of the coin picture at `index` (0 to CoinCount - 1) in the purse.
constexpr const CoinKind& KindOf(int index)
{
    return CoinKinds.at(KindIndex(index));
}

/// The row (0 for the first) of the coin picture at `index`.
constexpr int RowOf(int index)
{
    return index / CoinsPerRow;
}

} // namespace zevovod
