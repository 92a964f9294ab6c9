# SPDX-License-Identifier: MIT
"""The info window as the end-to-end tests open and dismiss it."""

from harness import centre, check, wait_for

INFO_LABEL = (556, 80, 49, 29)  # Label6, in the main window
OK_BUTTON = (140, 60, 81, 25)  # OKButton, in the info window


def _scaled(point, scale):
    return tuple(round(value * scale) for value in point)


def shown(session):
    """The program's mapped window titled "Info", or None."""
    found = session.tool("xdotool", "search", "--all", "--onlyvisible", "--pid",
                         str(session.process.pid), "--name", "^Info$")
    windows = (found or "").split()
    check(len(windows) <= 1, f"{len(windows)} info windows are shown")
    return windows[0] if windows else None


def open_from(session, main_window, scale=1):
    """Clicks "Info" in the main window at screen scale `scale`; returns the info window once it
    is mapped."""
    session.click(main_window, _scaled(centre(INFO_LABEL), scale))
    return wait_for("the info window to map", lambda: shown(session))


def dismiss(session, info, scale=1):
    """Clicks OK in the info window and waits until it is no longer mapped."""
    session.click(info, _scaled(centre(OK_BUTTON), scale))
    wait_for("the info window to go", lambda: shown(session) is None)
