// SPDX-License-Identifier: MIT
// Reads the system's font configuration in the background while the program connects to the
// display, so that the first text laid out does not wait for it.
#include "font_setup.h"

#include <fontconfig/fontconfig.h>

FontSetup::FontSetup() : reader_([] { FcInit(); }) {}

void FontSetup::Wait()
{
    if (reader_.joinable())
        reader_.join();
}
