// SPDX-License-Identifier: MIT
// The window system the program opens on: the one that serves the desktop best, the user's own
// choice first.
#include "platform_choice.h"

#include <QByteArray>
#include <QLatin1String>
#include <QStringList>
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

// Whether the session is KDE Plasma on Wayland: XDG_CURRENT_DESKTOP is a colon-separated list of
// desktop names, and a Plasma Wayland session names itself "KDE" there and "wayland" as its type.
bool PlasmaOnWayland()
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':');
    return qEnvironmentVariable("XDG_SESSION_TYPE") == Wayland &&
           desktops.contains(QLatin1String("KDE"), Qt::CaseInsensitive);
}

} // namespace

namespace platform
{

void ChooseForDesktop()
{
    userChoice = !qEnvironmentVariableIsEmpty(Variable);
    if (userChoice)
        return;
    const QByteArray x11(X11.data());
    const QByteArray wayland(Wayland.data());
    QByteArray systems = x11;
    if (WaylandSocketNamed())
        systems = PlasmaOnWayland() ? wayland + ';' + x11 : x11 + ';' + wayland;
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
