// SPDX-License-Identifier: MIT
// Which local sockets the D-Bus library would connect to for the session bus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace session_bus
{

/// A Unix socket: a file, or a name in the abstract namespace (without its leading zero byte).
struct UnixSocket {
    std::string name;
    bool abstract = false;

    bool operator==(const UnixSocket&) const = default;
};

/// The Unix sockets `address` names (entries "unix:path=…" and "unix:abstract=…", separated by
/// semicolons, their values escaped with %XX), in the order the D-Bus library tries them, up to
/// the first entry that is not one of these (TCP, a launcher): what comes after it is left out.
std::vector<UnixSocket> SocketsOf(std::string_view address);

/// The sockets the D-Bus library would try for the session bus with the environment `address`
/// (DBUS_SESSION_BUS_ADDRESS, null when unset) and `runtimeFolder` (XDG_RUNTIME_DIR, null when
/// unset): the address's, or without one the user's bus socket in the runtime folder when there
/// is one. Empty when the library would do something else (start a bus of its own).
std::vector<UnixSocket> SessionBusSockets(const char* address, const char* runtimeFolder);

} // namespace session_bus
