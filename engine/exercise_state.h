// SPDX-License-Identifier: MIT
// The exercise's variables, the value of each coin picture and the price tables.
#pragma once

#include "coin_kinds.h"

#include <array>
#include <cstdint>

namespace zevovod
{

inline constexpr std::int16_t ExerciseLength = 20; // correct payments that finish an exercise
inline constexpr double Tolerance = 0.05;          // margin of every comparison of Total and Price
inline constexpr float FallbackPrice = 0.7f;       // replaces a drawn table entry that is 0
inline constexpr int SuccessPauseSeconds = 2;
inline constexpr int OvershootPauseSeconds = 3;
inline constexpr int TableSize = 78; // indices 0 to 77; draws give 1 to 76

using PriceTable = std::array<float, TableSize>;

struct ExerciseState {
    std::int16_t Level = 0;
    std::int16_t Successes = 0;
    float Total = 0;
    float Price = 0;
    zevovod::PriceTable PriceTable{};
    std::array<std::int16_t, TableSize> UsedFlags{};
};

/// Value in euros of the coin picture at `index` (0 to 9): the first row holds one coin of each
/// kind, the second row repeats it.
inline double CoinValue(int index)
{
    return KindOf(index).Value;
}

/// How many table indices a draw chooses from: 31 at level 1, 76 at level 2.
int DrawRange(std::int16_t level);

/// Writes the prices of `level` into `table`: at level 1 entries 1 to 31 receive every amount
/// that one coin of each kind can pay; at level 2 entries 1 to 75 receive 0.1 to 7.5.
/// Entries the level does not write keep their contents.
void FillPriceTable(std::int16_t level, PriceTable& table);

} // namespace zevovod
