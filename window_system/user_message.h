// SPDX-License-Identifier: MIT
// The program's few words to the user on the terminal, before or instead of its window.
#pragma once

/// Writes `text` on standard error as one line, after the program's name, and flushes it.
void TellUser(const char* text);
