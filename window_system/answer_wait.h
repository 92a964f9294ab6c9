// SPDX-License-Identifier: MIT
// How long the program, as it starts, waits for one answer of a server it talks to.
#pragma once

#include <chrono>

/// A server that leaves one question unanswered this long (stopped, or hung) is not answering:
/// the libraries' connections have no time limit of their own, and would keep the program waiting,
/// with no window and no word, for ever. Only a wait for one answer counts: over a slow network a
/// display's dozens of answers may take longer in all.
inline constexpr std::chrono::seconds AnswerWait{5};
