// SPDX-License-Identifier: MIT
// Why no window could open, in the one line the program says before it ends: a display that
// cannot be reached or does not answer, a plug-in of the toolkit that does not load, a window
// system the toolkit does not know, or the desktop's accessibility service that does not answer.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

struct StartFailure {
    /// The line to tell the user, in UTF-8.
    QByteArray line;
    /// Whether the toolkit's own messages help to mend it: they do for a broken installation
    /// or an unknown name, not for a display that is missing.
    bool toolkitMessagesHelp = false;
};

/// The toolkit started none of the window systems in `requested` (QT_QPA_PLATFORM's list),
/// which the user named when `chosenByUser`. The fault told is, in this order, a plug-in that
/// does not load (with the loader's reason), one that loaded and could not start without being a
/// display server, a display that cannot be reached, and last a name the toolkit has no plug-in
/// for: so a display missing behind "xcb;bogus" is what the line says.
StartFailure NoWindowSystem(const QString& requested, bool chosenByUser);

/// The window system `system` started and offers no screen (a frame buffer that cannot be opened,
/// for one).
StartFailure NoScreen(const QString& system, bool chosenByUser);

/// The display accepted the connection and did not answer within `waited`.
StartFailure NoAnswer(std::chrono::seconds waited);

/// The desktop's accessibility service, asked over the session bus, did not answer within
/// `waited`.
StartFailure NoAccessibilityAnswer(std::chrono::seconds waited);
