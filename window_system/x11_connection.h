// SPDX-License-Identifier: MIT
// The program's connection to the X server, for what Qt has no switch for on X11.
#pragma once

#include <QGuiApplication>
#include <xcb/xcb.h>

/// The connection Qt uses to the X server, or null unless the program runs on X11 (the
/// offscreen platform, for one, offers the X11 interface without a connection).
inline xcb_connection_t* X11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
