// SPDX-License-Identifier: MIT
// The watch over the start: a wait of the main thread for an answer that does not come ends the
// program with one line naming what did not answer, instead of a start that waits for ever.
#pragma once

/// What the main thread may be waiting for at a given step of the start.
enum class Awaited {
    /// The program's own work: a long wait is no fault of a server.
    Nothing,
    Display,
    /// The desktop's accessibility service, over the session bus.
    AccessibilityService,
};

/// The watch's verdict: called on the watch's own thread with what did not answer; must end the
/// process.
using GiveUpOn = void (*)(Awaited what);

/// Starts watching the main thread, which awaits the display: from now on, whenever it sleeps in
/// one and the same wait for `AnswerWait` while awaiting something, `giveUp` is called.
void BeginStartWatch(GiveUpOn giveUp);

/// From now on the main thread awaits `what`.
void Await(Awaited what);

/// Ends the watch; call once the event loop runs, where the main thread sleeps at will.
void EndStartWatch();
