// SPDX-License-Identifier: MIT
// The program's connection to the X server, for what Qt has no switch for on X11, and the few
// requests made on it and the events read from it.
#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

/// The connection Qt uses to the X server, or null unless the program runs on X11 (the
/// offscreen platform, for one, offers the X11 interface without a connection).
inline xcb_connection_t* X11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

/// A reply of the X server, freed as the library asks.
template <typename Reply> using X11Reply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> X11Reply<Reply> OwnedReply(Reply* reply)
{
    return {reply, &std::free};
}

/// Asks the server for the atom named `name`; `X11Atom` waits for the answer, so that several
/// questions can be on their way at once.
inline xcb_intern_atom_cookie_t AskX11Atom(xcb_connection_t* connection, const char* name)
{
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

/// The atom asked for with `cookie`, or XCB_ATOM_NONE.
inline xcb_atom_t X11Atom(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    const auto reply = OwnedReply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

/// The 32-bit values of `window`'s property `property` of type `type`: none when it is not set,
/// or set with another type or format.
inline std::vector<std::uint32_t> X11Values(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_atom_t property, xcb_atom_t type)
{
    const auto reply = OwnedReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + reply->value_len};
}

/// `message`, an event Qt hands to its native event filters as `eventType`, as an X11 event of
/// type `Event` when the server itself reports one of kind `kind`; else null. Events that another
/// client sent carry the top bit of their kind and are never taken for the server's word.
template <typename Event>
const Event* X11Event(const QByteArray& eventType, void* message, std::uint8_t kind)
{
    if (eventType != "xcb_generic_event_t")
        return nullptr;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    return event->response_type == kind ? static_cast<const Event*>(message) : nullptr;
}
