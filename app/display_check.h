// Turns the toolkit's abort when no display can be reached into one clear line and status 1.
#pragma once

/// Until `EndDisplayCheck`, a fatal error of the window system prints why the program cannot
/// start and exits with status 1 instead of aborting; its own warnings are not shown.
void BeginDisplayCheck();

/// Restores the default handling of the toolkit's messages.
void EndDisplayCheck();
