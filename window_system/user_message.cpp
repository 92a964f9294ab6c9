// SPDX-License-Identifier: MIT
// The program's few words to the user on the terminal, before or instead of its window.
#include "user_message.h"

#include <cstdio>

void TellUser(const char* text)
{
    std::fprintf(stderr, "zevovod : %s\n", text);
    std::fflush(stderr);
}
