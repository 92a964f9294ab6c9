// SPDX-License-Identifier: MIT
// The machine's monotonic clock.
#include "clock.h"

#include <chrono>

namespace zevovod
{

std::int64_t SteadyClock::NowMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace zevovod
