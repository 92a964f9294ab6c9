// SPDX-License-Identifier: MIT
// The start on the window system: when no window can open, one line saying why and status 1,
// instead of the toolkit's abort, a crash on a missing screen or a wait for ever.
#pragma once

/// Call just before the application object is built. Until `EndDisplayCheck`, the toolkit's
/// messages are held back (passed at once when the user asked for them with QT_DEBUG_PLUGINS or
/// QT_LOGGING_RULES). If the toolkit then starts no window system, the program prints why in one
/// line, after the toolkit's own messages where they help, and exits with status 1. The start
/// watch begins, awaiting the display: until `EndStartWatch`, a display (or whatever `Await` names)
/// that leaves the program waiting a few seconds for an answer ends it the same way.
void BeginDisplayCheck();

/// Call once the application object is built. Ends the program as above if the window system
/// offers no screen; otherwise restores the toolkit's handling of its messages and passes on
/// those held back, but for the window system's own: a system tried before the one that answered
/// has nothing to say to the user.
void EndDisplayCheck();
