// SPDX-License-Identifier: MIT
// The command line the toolkit sees: the program's name alone. The program takes no arguments,
// so the toolkit's own options (-geometry, -platform, -stylesheet...) cannot act on it.
#pragma once

#include <array>

class ToolkitArguments
{
  public:
    /// Keeps the program's name from `argv`; anything after it is ignored, with one note on
    /// standard error.
    ToolkitArguments(int argc, char* argv[]);

    ToolkitArguments(const ToolkitArguments&) = delete;
    ToolkitArguments& operator=(const ToolkitArguments&) = delete;

    /// The count and the list to build the application object with; the toolkit keeps
    /// references to both, which stay valid as long as this object.
    int& Count() { return count_; }
    char** Values() { return values_.data(); }

  private:
    int count_;
    std::array<char*, 2> values_;
};
