// SPDX-License-Identifier: MIT
// Which local sockets the D-Bus library would connect to for the session bus.
#include "bus_address.h"

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace session_bus
{
namespace
{

// A value with its %XX escapes decoded; nothing when an escape is broken, as the library refuses
// such an address.
std::optional<std::string> Unescaped(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            text += value[i];
            continue;
        }
        if (i + 2 >= value.size())
            return std::nullopt;
        const std::string digits(value.substr(i + 1, 2));
        if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        text += static_cast<char>(std::stoi(digits, nullptr, 16));
        i += 2;
    }
    return text;
}

// The socket one entry ("unix:path=/run/user/1000/bus,guid=…") names, if it is a Unix socket
// given by path or abstract name.
std::optional<UnixSocket> SocketOf(std::string_view entry)
{
    constexpr std::string_view Unix = "unix:";
    if (!entry.starts_with(Unix))
        return std::nullopt;
    entry.remove_prefix(Unix.size());
    while (!entry.empty()) {
        const std::size_t comma = entry.find(',');
        const std::string_view pair = entry.substr(0, comma);
        entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = pair.substr(0, equals);
        if (key != "path" && key != "abstract")
            continue;
        const std::optional<std::string> name = Unescaped(pair.substr(equals + 1));
        if (!name || name->empty())
            return std::nullopt;
        return UnixSocket{*name, key == "abstract"};
    }
    return std::nullopt;
}

} // namespace

std::vector<UnixSocket> SocketsOf(std::string_view address)
{
    std::vector<UnixSocket> sockets;
    while (!address.empty()) {
        const std::size_t semicolon = address.find(';');
        const std::string_view entry = address.substr(0, semicolon);
        address = semicolon == std::string_view::npos ? std::string_view()
                                                      : address.substr(semicolon + 1);
        if (entry.empty())
            continue;
        const std::optional<UnixSocket> socket = SocketOf(entry);
        if (!socket)
            break;
        sockets.push_back(*socket);
    }
    return sockets;
}

std::vector<UnixSocket> SessionBusSockets(const char* address, const char* runtimeFolder)
{
    if (address)
        return SocketsOf(address);
    // The library's own default: the user's bus in the runtime folder, if it is a socket of the
    // user's; else it would start a bus of its own.
    if (!runtimeFolder)
        return {};
    const std::string path = std::string(runtimeFolder) + "/bus";
    struct stat status {
    };
    if (stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode) || status.st_uid != getuid())
        return {};
    return {UnixSocket{path, false}};
}

} // namespace session_bus
