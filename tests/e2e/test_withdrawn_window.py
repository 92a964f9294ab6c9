# SPDX-License-Identifier: MIT
"""A main window that another program unmaps (`xdotool windowunmap`) comes back: shown again,
drawn, managed again by the window manager, and playing on. A window the window manager hides
itself (minimised, on another desktop) stays as the user put it.

    test_withdrawn_window.py PROGRAM CASE
"""

import time

import x11_properties
from harness import Session, check, run_test, wait_for
from test_quit import give_coin, started

# How long a window the window manager hid is watched for a showing it should not have.
SETTLE_S = 1.0


def unmap(session, window):
    check(session.tool("xdotool", "windowunmap", window) is not None, "xdotool failed")


def minimise(session, window):
    check(session.tool("xdotool", "windowminimize", window) is not None, "xdotool failed")


def switch_desktop(session, window):
    check(session.tool("xdotool", "set_desktop", "1") is not None, "xdotool failed")


def visible(session, window):
    return window in (session.tool("xdotool", "search", "--onlyvisible", "--pid",
                                   str(session.process.pid)) or "").split()


def check_shown_again(session, window):
    wait_for("the window to show again", lambda: visible(session, window))
    session.wait_until_drawn(window)
    if session.window_manager:
        wait_for("the window manager to list the window again",
                 lambda: int(window) in (x11_properties.read(session, "_NET_CLIENT_LIST") or []))


def check_left_hidden(session, window):
    wait_for("the window manager to hide the window", lambda: not visible(session, window))
    time.sleep(SETTLE_S)
    check(not visible(session, window), "the program showed again a window its manager hid")
    check(session.tool("xdotool", "windowactivate", window) is not None,
          "xdotool could not bring the window back")
    wait_for("the window manager to show the window again", lambda: visible(session, window))
    session.wait_until_drawn(window)


# Case: (with a window manager, what happens to the window, what the program should do about it)
CASES = {
    "unmapped": (False, unmap, check_shown_again),
    "unmapped-openbox": (True, unmap, check_shown_again),
    "minimised-openbox": (True, minimise, check_left_hidden),
    "other-desktop-openbox": (True, switch_desktop, check_left_hidden),
}


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    window_manager, act, expect = CASES[case]
    with Session(program, window_manager=window_manager) as session:
        window = started(session)
        act(session, window)
        expect(session, window)
        give_coin(session, window, 4)
        check(session.alive(), f"the program ended with status {session.process.returncode}")
        session.quit(window)
        output = session.output()
    check(not output, f"the program wrote {output!r}")


if __name__ == "__main__":
    run_test(main)
