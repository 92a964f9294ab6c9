// SPDX-License-Identifier: MIT
// Reads the system's font configuration in the background while the program connects to the
// display, so that the first text laid out does not wait for it.
#pragma once

#include <thread>

class FontSetup
{
  public:
    /// Starts reading; may run before the application object exists.
    FontSetup();

    /// Returns once the configuration has been read.
    void Wait();

  private:
    std::thread reader_;
};
