// SPDX-License-Identifier: MIT
// Brings a window back before the user, wherever it went.
//
// `show()` does nothing for a window Qt takes as shown already: a window the user minimised, or
// one on another desktop, stays where it is.
#include "bring_back.h"

#include "x11_window_state.h"

#include <QWidget>
#include <QWindow>

void BringBack(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    if (const QWindow* native = window.windowHandle())
        MoveX11WindowToCurrentDesktop(*native);
    window.raise();
    window.activateWindow();
}
