// SPDX-License-Identifier: MIT
// The clock that times the pauses.
#pragma once

#include <cstdint>

namespace zevovod
{

class Clock
{
  public:
    virtual ~Clock() = default;
    /// Milliseconds on a clock that never goes backwards, whatever the time of day.
    virtual std::int64_t NowMs() const = 0;
};

/// The machine's monotonic clock.
class SteadyClock final : public Clock
{
  public:
    std::int64_t NowMs() const override;
};

} // namespace zevovod
