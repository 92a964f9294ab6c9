// SPDX-License-Identifier: MIT
// A clock for the engine tests that moves only when a test or the fake view moves it.
#pragma once

#include "clock.h"

#include <cstdint>

class FakeClock final : public zevovod::Clock
{
  public:
    explicit FakeClock(std::int64_t startMs = 0) : now_(startMs) {}

    std::int64_t NowMs() const override { return now_; }
    void Set(std::int64_t ms) { now_ = ms; }
    void Advance(std::int64_t ms) { now_ += ms; }

  private:
    std::int64_t now_;
};
