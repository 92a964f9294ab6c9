// SPDX-License-Identifier: MIT
// An exercise wired to the fake window, clock and random source, with the steps tests share.
#pragma once

#include "display_text.h"
#include "exercise.h"
#include "fake_clock.h"
#include "fake_random.h"
#include "fake_view.h"
#include "purse.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct ExerciseRig {
    explicit ExerciseRig(std::uint32_t seed = 7) : random(seed) {}

    FakeClock clock{5'000'000};
    FakeView view{clock};
    FakeRandom random;
    zevovod::Exercise exercise{view, clock, random, QStringLiteral(",")};

    const zevovod::ExerciseState& State() const { return exercise.State(); }
    int Range() const { return zevovod::DrawRange(State().Level); }

    /// Starts an exercise at `level` whose first draw chooses `firstIndex` (any index when 0).
    void Start(std::int16_t level, int firstIndex = 0)
    {
        if (firstIndex > 0)
            random.ScriptIndex(firstIndex, zevovod::DrawRange(level));
        exercise.SetLevel(level);
        exercise.StartExercise();
    }

    void ScriptNextIndex(int index) { random.ScriptIndex(index, Range()); }

    /// The coins paying the current price exactly with the current level's purse.
    std::vector<int> CoinsForPrice() const
    {
        return purse::Payment(purse::Tenths(State().Price), State().Level >= 2 ? 2 : 1);
    }

    /// Pays the current price exactly; false when the purse cannot.
    bool PayPrice()
    {
        const std::vector<int> coins = CoinsForPrice();
        Give(coins);
        return !coins.empty();
    }

    void Give(const std::vector<int>& coins)
    {
        for (const int coin : coins)
            exercise.AddCoin(static_cast<std::int16_t>(coin));
    }
};

/// The ten log lines of a whole purse written `how` ("shown" or "hidden").
inline QStringList AllCoins(const char* how)
{
    QStringList lines;
    for (int i = 0; i < zevovod::CoinCount; ++i)
        lines << QStringLiteral("Image1(%1)=%2").arg(i).arg(QLatin1String(how));
    return lines;
}
