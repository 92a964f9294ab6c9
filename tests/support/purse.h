// SPDX-License-Identifier: MIT
// The purse counted in integer tenths of a euro: coin values, the amounts it pays, a payment.
#pragma once

#include "coin_kinds.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <set>
#include <vector>

namespace purse
{

// The first row of pictures, left to right; the second row repeats it.
inline constexpr std::array<int, zevovod::CoinsPerRow> RowTenths{20, 10, 5, 2, 1};

inline int CoinTenths(int index)
{
    return RowTenths.at(zevovod::KindIndex(index));
}

inline int Tenths(double euros)
{
    return static_cast<int>(std::lround(euros * 10));
}

// Every amount paid by a non-empty choice of at most `copies` coins of each kind, once per choice.
inline std::multiset<int> Amounts(int copies)
{
    std::multiset<int> amounts{0};
    for (const int value : RowTenths) {
        std::multiset<int> next;
        for (const int amount : amounts)
            for (int n = 0; n <= copies; ++n)
                next.insert(amount + n * value);
        amounts = std::move(next);
    }
    amounts.erase(amounts.find(0));
    return amounts;
}

// Picture indices paying `tenths` with at most `copies` coins of each kind, largest coins first;
// empty when the purse cannot pay it.
inline std::vector<int> Payment(int tenths, int copies)
{
    std::vector<int> coins;
    for (std::size_t kind = 0; kind < RowTenths.size(); ++kind) {
        for (int copy = 0; copy < copies && RowTenths[kind] <= tenths; ++copy) {
            coins.push_back(static_cast<int>(kind) + zevovod::CoinsPerRow * copy);
            tenths -= RowTenths[kind];
        }
    }
    if (tenths != 0)
        coins.clear();
    return coins;
}

} // namespace purse
