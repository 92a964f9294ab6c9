// SPDX-License-Identifier: MIT
// The random values behind each draw of a price.
#pragma once

#include <random>

namespace zevovod
{

class RandomSource
{
  public:
    virtual ~RandomSource() = default;
    /// Starts a new sequence from the current time of day.
    virtual void ReseedFromTimeOfDay() = 0;
    /// The next value of the sequence, uniform in [0, 1).
    virtual double Next() = 0;
};

/// A Mersenne Twister reseeded from the milliseconds since midnight.
class TimeOfDayRandom final : public RandomSource
{
  public:
    void ReseedFromTimeOfDay() override;
    double Next() override;

  private:
    std::mt19937 generator_;
};

} // namespace zevovod
