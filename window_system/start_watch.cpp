// SPDX-License-Identifier: MIT
// The watch over the start: a wait of the main thread for an answer that does not come ends the
// program with one line naming what did not answer, instead of a start that waits for ever.
#include "start_watch.h"

#include "answer_wait.h"
#include "main_thread_sleep.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace
{

// How often the main thread's wait is looked at.
constexpr std::chrono::milliseconds LookEvery{250};

std::mutex watchLock;
std::condition_variable watchWake;
bool ended = false;
std::thread watch;
std::atomic<Awaited> awaited{Awaited::Nothing};

void Watch(GiveUpOn giveUp)
{
    std::unique_lock lock(watchLock);
    std::optional<std::uint64_t> sleeps = MainThreadSleeps();
    Awaited before = awaited;
    auto asleepSince = std::chrono::steady_clock::now();
    while (!watchWake.wait_for(lock, LookEvery, [] { return ended; })) {
        const std::optional<std::uint64_t> now = MainThreadSleeps();
        const Awaited what = awaited;
        if (!now || now != sleeps || what != before || what == Awaited::Nothing)
            asleepSince = std::chrono::steady_clock::now();
        else if (std::chrono::steady_clock::now() - asleepSince >= AnswerWait)
            giveUp(what);
        sleeps = now;
        before = what;
    }
}

} // namespace

void BeginStartWatch(GiveUpOn giveUp)
{
    awaited = Awaited::Display;
    watch = std::thread(Watch, giveUp);
}

void Await(Awaited what)
{
    awaited = what;
}

void EndStartWatch()
{
    if (!watch.joinable())
        return;
    {
        const std::lock_guard lock(watchLock);
        ended = true;
    }
    watchWake.notify_one();
    watch.join();
}
