# SPDX-License-Identifier: MIT
"""The keyboard on the level panel: once an arrow key on a level option has chosen a level, which
closes the panel, the focus is back on the quit button and the hidden options take no more keys.

    test_keyboard.py PROGRAM CASE
"""

import time

from harness import NAVY, Session, centre, check, run_test
from test_quit import started

NIVEAU_LABEL = (428, 80, 85, 25)  # Label7
# The 2 € coin of the second row, shown exactly at level 2.
SECOND_ROW_COIN = (164, 200, 68, 68)
# From the quit button, which has the focus at start: the total, the score, then the options.
CHOOSE_LEVEL_2 = ["Tab", "Tab", "Tab", "Down"]
SETTLE_S = 0.5

# Case: the keys pressed once level 2 is chosen.
CASES = {
    # The space bar presses the quit button, which has the focus again.
    "space-quits": ["space"],
    # Arrow keys that would choose level 1 on a focused option.
    "arrows-change-nothing": ["Up", "Down", "Up"],
}


def second_row_shown(pixels):
    return pixels.share(SECOND_ROW_COIN, NAVY) < 0.5


def press(session, keys):
    check(session.tool("xdotool", "key", "--delay", "50", *keys) is not None,
          f"xdotool could not press {keys}")


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    # A window manager gives the window the keyboard focus.
    with Session(program, window_manager=True) as session:
        window = started(session)
        session.click(window, centre(NIVEAU_LABEL))
        press(session, CHOOSE_LEVEL_2)
        session.wait_for_picture(window, "level 2 and its second row of coins", second_row_shown)

        pressed_at = time.monotonic()
        press(session, CASES[case])
        if case == "space-quits":
            session.check_ends(pressed_at, "the space bar on the quit button")
            return
        time.sleep(SETTLE_S)
        check(session.alive(), f"the program ended with status {session.process.returncode}")
        check(second_row_shown(session.grab(window)),
              "an arrow key chose level 1 behind the closed level panel")


if __name__ == "__main__":
    run_test(main)
