// SPDX-License-Identifier: MIT
// Keeps one warning of Qt's AT-SPI bridge, about screen readers slow to answer for a key, off the
// standard error.
#pragma once

/// While assistive technology listens, Qt's AT-SPI bridge holds each key press until the screen
/// reader says whether it takes the key, for at most 100 ms; past that it warns
/// "QSpiApplication::keyEventError ... NoReply" and hands the key to the window, which is all
/// that can be done. Orca answers only once it has carried out the command bound to the key, and
/// its flat review of the window alone can take longer than that. From now on that warning is
/// dropped; every other message goes where it went before.
void DropLateKeyReplyWarnings();
