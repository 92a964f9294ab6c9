// SPDX-License-Identifier: MIT
// The command line: the program's one switch, and what the toolkit sees, the program's name
// alone, so that the toolkit's own options (-geometry, -platform, -stylesheet...) cannot act on
// the program.
#pragma once

#include <array>

class ToolkitArguments
{
  public:
    /// Keeps the program's name from `argv` and notes whether it holds VoiceSwitch; anything
    /// else after the name is ignored, with one note on standard error.
    ToolkitArguments(int argc, char* argv[]);

    ToolkitArguments(const ToolkitArguments&) = delete;
    ToolkitArguments& operator=(const ToolkitArguments&) = delete;

    /// The switch that gives the program its own voice for the run.
    static constexpr const char* VoiceSwitch = "--voix";
    bool VoiceAsked() const { return voiceAsked_; }

    /// The count and the list to build the application object with; the toolkit keeps
    /// references to both, which stay valid as long as this object.
    int& Count() { return count_; }
    char** Values() { return values_.data(); }

  private:
    int count_;
    std::array<char*, 2> values_;
    bool voiceAsked_ = false;
};
