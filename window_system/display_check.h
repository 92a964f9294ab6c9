// SPDX-License-Identifier: MIT
// Turns the toolkit's abort when no display can be reached into one clear line and status 1.
#pragma once

/// Until `EndDisplayCheck`, the toolkit's messages are held back. A fatal error of the window
/// system prints only why the program cannot start, and exits with status 1 instead of aborting.
void BeginDisplayCheck();

/// Restores the default handling of the toolkit's messages and passes on those held back, but
/// for the window system's own: a system tried before the one that answered has nothing to say
/// to the user.
void EndDisplayCheck();
