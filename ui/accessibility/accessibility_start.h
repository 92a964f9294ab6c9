// SPDX-License-Identifier: MIT
// The moment the toolkit connects to the desktop's accessibility service.
#pragma once

/// Connects Qt's AT-SPI bridge now. The bridge connects, over the session bus, the first time
/// anything asks whether assistive technology listens, which the first label's text would
/// otherwise do; its questions have no time limit the program could set. Call once the
/// application object is built, under the start watch awaiting the accessibility service.
void ConnectAccessibility();
