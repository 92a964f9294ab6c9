# SPDX-License-Identifier: MIT
"""A main window destroyed by another program, with no close request (as a crashing window
manager or a script can do), ends the program as the quit button does: status 0, at once, at
rest and during the pause after a verdict, with and without a window manager.

    test_destroyed_window.py PROGRAM CASE
"""

from harness import TRY_AGAIN, Session, check, run_test
from test_quit import pay_until, started

# Case: (with a window manager, the verdict whose pause is running when the window goes)
CASES = {
    "at-rest": (False, None),
    "at-rest-openbox": (True, None),
    "in-pause": (False, TRY_AGAIN),
}


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    window_manager, verdict = CASES[case]
    with Session(program, window_manager=window_manager) as session:
        window = started(session)
        if verdict:
            pay_until(session, window, verdict)
        session.destroy(window)


if __name__ == "__main__":
    run_test(main)
