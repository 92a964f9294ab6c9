// SPDX-License-Identifier: MIT
// Gives the program's own controls their faces for assistive technology where Qt's own fall short.
#pragma once

/// Labels show their text as read-only text, level options choose when toggled, and the main
/// window is a window; call before those controls are made. Calling it again changes nothing.
void InstallAccessibleFactory();
