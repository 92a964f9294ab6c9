// SPDX-License-Identifier: MIT
// A bound on the time the toolkit may take to tear itself down once the program has quit.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

/// Declare it before the application object, so that it outlives it. Once `Start` is called, the
/// process ends with the given status if this object has not been destroyed within half a second.
/// Qt 6.8's Wayland plug-in, closing its connection, can wait for ever on its own event thread,
/// with every window already gone; the user's program must end all the same.
class TeardownDeadline
{
  public:
    TeardownDeadline() = default;
    TeardownDeadline(const TeardownDeadline&) = delete;
    TeardownDeadline& operator=(const TeardownDeadline&) = delete;
    ~TeardownDeadline();

    /// Starts counting; call once, when the event loop has returned `status`.
    void Start(int status);

  private:
    std::mutex lock_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread watch_;
};
