# SPDX-License-Identifier: MIT
"""A main window destroyed by another program, with no close request (as a crashing window
manager or a script can do), ends the program as the quit button does: status 0, at once, at
rest and during the pause after a verdict, with and without a window manager. A destruction
notice that another program sends about the window while it still exists changes nothing (openbox
takes it for true and lets the window go, and the program shows it again).

    test_destroyed_window.py PROGRAM CASE
"""

import x11_window
import re

from harness import TRY_AGAIN, Session, check, run_test, wait_for
from test_quit import give_coin, pay_until, started

# Case: (with a window manager, the verdict whose pause is running when the window goes, whether
# only a notice of its destruction is sent)
CASES = {
    "at-rest": (False, None, False),
    "at-rest-openbox": (True, None, False),
    "in-pause": (False, TRY_AGAIN, False),
    "notice-only": (False, None, True),
    "notice-only-openbox": (True, None, True),
}


def parent(session, window):
    """The id of the window that holds `window` (the root, or a window manager's frame)."""
    tree = session.tool("xwininfo", "-tree", "-id", window) or ""
    found = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
    return int(found[1], 16) if found else None


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    window_manager, verdict, notice_only = CASES[case]
    with Session(program, window_manager=window_manager) as session:
        window = started(session)
        if verdict:
            pay_until(session, window, verdict)
        if not notice_only:
            session.destroy(window)
            return
        frame = parent(session, window)
        x11_window.send_destroy_notify(session.display, window)
        if window_manager:
            # Openbox takes the notice for true and lets the window go; the program shows it
            # again, and openbox frames it anew.
            wait_for("openbox to frame the window anew",
                     lambda: parent(session, window) not in (frame, None)
                     and session.main_window() == window)
        # A click handled after the notice: the program still plays in the same window.
        give_coin(session, window, 4)
        check(session.alive(), f"the program ended with status {session.process.returncode}")
        session.quit(window)


if __name__ == "__main__":
    run_test(main)
