// SPDX-License-Identifier: MIT
// The window system the program opens on: X11 first, Wayland when there is no X11.
#include "platform_choice.h"

#include <QByteArray>
#include <QLatin1String>
#include <QtGlobal>

namespace
{

constexpr char Variable[] = "QT_QPA_PLATFORM";

// The toolkit's names of the two display servers; Wayland's has variants ("wayland-egl").
constexpr QLatin1String X11("xcb");
constexpr QLatin1String Wayland("wayland");

bool userChoice = false;

// Whether the Wayland library can name a socket to try: one handed over by the compositor, a full
// path, or a name in the session's runtime folder. Without any, it could only print an error of
// its own on standard error, past the toolkit.
bool WaylandSocketNamed()
{
    return qEnvironmentVariableIsSet("WAYLAND_SOCKET") ||
           qEnvironmentVariable("WAYLAND_DISPLAY").startsWith(u'/') ||
           qEnvironmentVariable("XDG_RUNTIME_DIR").startsWith(u'/');
}

} // namespace

namespace platform
{

void PreferX11()
{
    userChoice = !qEnvironmentVariableIsEmpty(Variable);
    if (userChoice)
        return;
    QByteArray systems(X11.data());
    if (WaylandSocketNamed())
        systems += ';' + QByteArray(Wayland.data());
    qputenv(Variable, systems);
}

QString Requested()
{
    return qEnvironmentVariable(Variable);
}

bool ChosenByUser()
{
    return userChoice;
}

bool IsDisplayServer(const QString& name)
{
    const QString system = name.toLower();
    return system == X11 || system.startsWith(Wayland);
}

} // namespace platform
