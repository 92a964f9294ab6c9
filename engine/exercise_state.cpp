// SPDX-License-Identifier: MIT
// The price tables of both levels and the range a draw chooses from.
#include "exercise_state.h"

#include <charconv>
#include <string>

namespace zevovod
{

namespace
{

// Every sum of a non-empty set of one 2, 1, 0.5, 0.2 and 0.1, in the order of the draw indices.
constexpr std::array<float, 31> FirstLevelPrices{
    0.1f, 0.2f, 0.5f, 1.0f, 2.0f, 3.0f, 2.5f, 2.2f, 2.1f, 1.5f, 1.2f, 1.1f, 0.7f, 0.6f, 0.3f, 3.5f,
    3.2f, 3.1f, 2.7f, 2.6f, 2.3f, 1.7f, 1.6f, 1.3f, 0.8f, 1.8f, 2.8f, 3.3f, 3.6f, 3.7f, 3.8f};

constexpr int SecondLevelPriceCount = 75;

// The float nearest to tenths / 10, read from its decimal text with a point, whatever the locale.
float Tenths(int tenths)
{
    const std::string text = std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

int DrawRange(std::int16_t level)
{
    // Level 2 draws one index past its prices: that entry holds 0, which draws the fallback price.
    return level >= 2 ? SecondLevelPriceCount + 1 : static_cast<int>(FirstLevelPrices.size());
}

void FillPriceTable(std::int16_t level, PriceTable& table)
{
    if (level >= 2) {
        for (int j = 1; j <= SecondLevelPriceCount; ++j)
            table[static_cast<std::size_t>(j)] = Tenths(j);
    } else {
        for (std::size_t i = 0; i < FirstLevelPrices.size(); ++i)
            table[i + 1] = FirstLevelPrices[i];
    }
}

} // namespace zevovod
