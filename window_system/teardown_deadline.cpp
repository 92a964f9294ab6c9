// SPDX-License-Identifier: MIT
// A bound on the time the toolkit may take to tear itself down once the program has quit.
#include "teardown_deadline.h"

#include <chrono>
#include <unistd.h>

namespace
{

// The teardown takes milliseconds; nothing is left to save by then.
constexpr std::chrono::milliseconds Limit{500};

} // namespace

void TeardownDeadline::Start(int status)
{
    watch_ = std::thread([this, status] {
        std::unique_lock lock(lock_);
        if (!finished_.wait_for(lock, Limit, [this] { return done_; }))
            _exit(status);
    });
}

TeardownDeadline::~TeardownDeadline()
{
    if (!watch_.joinable())
        return;
    {
        const std::lock_guard lock(lock_);
        done_ = true;
    }
    finished_.notify_one();
    watch_.join();
}
