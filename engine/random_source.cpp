// SPDX-License-Identifier: MIT
// A Mersenne Twister reseeded from the time of day.
#include "random_source.h"

#include <QTime>

namespace zevovod
{

void TimeOfDayRandom::ReseedFromTimeOfDay()
{
    generator_.seed(
        static_cast<std::mt19937::result_type>(QTime::currentTime().msecsSinceStartOfDay()));
}

double TimeOfDayRandom::Next()
{
    // 24 random bits: every value is exact in single precision and below 1.
    return static_cast<double>(generator_() >> 8) * 0x1p-24;
}

} // namespace zevovod
