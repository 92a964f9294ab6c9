// SPDX-License-Identifier: MIT
// Whether the program's main thread is asleep in one and the same wait, as another thread sees
// it (Linux).
//
// The kernel tells each thread's state and how many times it gave up the processor of its own
// accord, which it does each time it waits, in /proc/self/task/ID/status; the main thread's ID is
// the process's.
#include "main_thread_sleep.h"

#include <fstream>
#include <string>
#include <unistd.h>

std::optional<std::uint64_t> MainThreadSleeps()
{
    std::ifstream status("/proc/self/task/" + std::to_string(getpid()) + "/status");
    bool asleep = false;
    std::string field;
    while (status >> field) {
        if (field == "State:") {
            std::string state;
            status >> state;
            asleep = state == "S";
        } else if (field == "voluntary_ctxt_switches:") {
            std::uint64_t sleeps = 0;
            if (asleep && status >> sleeps)
                return sleeps;
            return std::nullopt;
        }
    }
    return std::nullopt;
}
