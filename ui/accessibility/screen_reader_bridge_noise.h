// SPDX-License-Identifier: MIT
// Keeps the warnings of Qt's AT-SPI bridge, which a normal screen reader session causes and the
// user can do nothing about, off the standard error.
#pragma once

/// From now on these warnings are dropped; every other message goes where it went before.
/// - While assistive technology listens, Qt's AT-SPI bridge holds each key press until the screen
///   reader says whether it takes the key, for at most 100 ms; past that it warns
///   "QSpiApplication::keyEventError ... NoReply" and hands the key to the window, which is all
///   that can be done; an answer that comes later still finds no key waiting and Qt 6.4 warns
///   "...notifyKeyboardListenerCallback with no queued key called". Orca answers only once it
///   has carried out the command bound to the key, and its flat review of the window alone can
///   take longer than that.
/// - Qt 6.8's bridge warns "Subscription string not handled" for each kind of event a screen
///   reader asks for that Qt never sends (Orca 48 asks for "Window:Destroy:"); the screen reader
///   simply hears none of them.
void DropScreenReaderBridgeNoise();
