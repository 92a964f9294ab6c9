# SPDX-License-Identifier: MIT
"""Wayland sessions on a private headless weston: the program opens on X11 through XWayland when
there is one, where its window keeps its place and size; natively on Wayland when there is none,
or when the user asks for Wayland. Either way its window shows drawn, and its close request ends
the program at once with status 0.

    test_wayland.py PROGRAM (xwayland|wayland-only|user-choice)
"""

import re

from harness import SCREEN, WINDOW_SIZE, check, purse_full, run_test, wait_for
from weston_session import WestonSession

# Case: (XWayland beside the Wayland display, the environment the program starts with, whether
# its window should open on X11).
CASES = {
    "xwayland": (True, {}, True),
    "wayland-only": (False, {}, False),
    "user-choice": (True, {"QT_QPA_PLATFORM": "wayland"}, False),
}


def check_x11_window(session):
    """The window maps on the X side at its size, asks for the centre of the screen, and is
    drawn; then its close request ends the program."""
    window = session.main_window()
    _, _, width, height = session.geometry(window)
    check((width, height) == WINDOW_SIZE, f"client size {width} × {height}")
    hints = session.tool("xprop", "-id", window, "WM_NORMAL_HINTS") or ""
    centred = ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2)
    asked = re.search(r"specified location: (-?\d+), (-?\d+)", hints)
    check(asked and abs(int(asked[1]) - centred[0]) <= 1 and abs(int(asked[2]) - centred[1]) <= 1,
          f"the window asks for {asked and asked.groups()}; centred would be {centred}:\n{hints}")
    session.wait_until_drawn(window)
    check(not session.toplevels(), "the program also made a Wayland window")
    session.close(window)


def check_wayland_window(session):
    """The window shows natively at its size and drawn, with no X11 window; then its close
    request ends the program."""
    box = session.native_window()
    check(box[2:] == WINDOW_SIZE, f"the Wayland window's inside is {box[2]} × {box[3]}")
    wait_for("the purse to be drawn on the Wayland screen",
             lambda: purse_full(session.native_pixels(box)))
    if session.display is not None:
        found = session.tool("xdotool", "search", "--pid", str(session.process.pid)) or ""
        check(not found, f"the program also made X11 windows {found.split()}")
    session.close_native()


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    xwayland, settings, on_x11 = CASES[case]
    with WestonSession(program, xwayland) as session:
        session.start(**settings)
        (check_x11_window if on_x11 else check_wayland_window)(session)
        output = session.output()
    check(not output, f"the program wrote {output!r}")


if __name__ == "__main__":
    run_test(main)
