// SPDX-License-Identifier: MIT
// Whether the session bus answers, checked before the toolkit connects to it: a bus that takes
// connections and never answers would keep the toolkit's accessibility bridge, and so the start,
// waiting for ever.
#pragma once

#include "bus_address.h"

#include <chrono>
#include <vector>

namespace session_bus
{

/// Whether the first of `sockets` that takes a connection, as the D-Bus library would connect,
/// leaves the first words of the D-Bus handshake unanswered for `wait`. False when it answers,
/// when it hangs up, and when none of them takes a connection: the library then gives up at once.
bool Stalls(const std::vector<UnixSocket>& sockets, std::chrono::milliseconds wait);

} // namespace session_bus

/// Call before the application object is built, before the toolkit uses D-Bus. When the session
/// bus the environment names takes the connection and does not answer within a few seconds, the
/// toolkit is kept off it (no screen reader can then read the window, which opens all the same)
/// and one line on standard error says so.
void KeepSessionBusFromStallingStart();
