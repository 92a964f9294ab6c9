// SPDX-License-Identifier: MIT
// Random values for the engine tests: scripted values first, then a seeded sequence.
#pragma once

#include "random_source.h"

#include <QtGlobal>
#include <cstdint>
#include <deque>
#include <random>

class FakeRandom final : public zevovod::RandomSource
{
  public:
    explicit FakeRandom(std::uint32_t seed = 1) : generator_(seed) {}

    /// The value that makes a draw over `range` indices choose `index` (1 to range).
    static double ValueFor(int index, int range) { return (index - 0.5) / range; }

    void Script(double value) { script_.push_back(value); }
    void ScriptIndex(int index, int range) { Script(ValueFor(index, range)); }
    bool ScriptUsedUp() const { return script_.empty(); }

    void ReseedFromTimeOfDay() override
    {
        ++reseeds_;
        valuesSinceReseed_ = 0;
    }

    double Next() override
    {
        ++values_;
        if (++valuesSinceReseed_ > StuckLimit)
            qFatal("FakeRandom: %d values without a reseed, the draw never ends", StuckLimit);
        if (!script_.empty()) {
            const double value = script_.front();
            script_.pop_front();
            return value;
        }
        return static_cast<double>(generator_()) * 0x1p-32;
    }

    int Reseeds() const { return reseeds_; }
    long long Values() const { return values_; }

  private:
    static constexpr int StuckLimit = 100000;

    std::mt19937 generator_;
    std::deque<double> script_;
    int reseeds_ = 0;
    long long values_ = 0;
    int valuesSinceReseed_ = 0;
};
