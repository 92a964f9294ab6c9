# SPDX-License-Identifier: MIT
"""The keyboard on the level panel: once an arrow key on a level option has chosen a level, which
closes the panel, the focus is on the first coin of the new purse and the hidden options take no
more keys; and the quit button, which has the focus when the window opens, quits on Space.

    test_keyboard.py PROGRAM CASE
"""

import time

from harness import NAVY, Session, centre, check, coin_gone, run_test, wait_for
from test_quit import started

NIVEAU_LABEL = (428, 80, 85, 25)  # Label7
# The 2 € coin of the second row, shown exactly at level 2.
SECOND_ROW_COIN = (164, 200, 68, 68)
# From the quit button, which has the focus at start, back past "Fermer" to the checked option.
CHOOSE_LEVEL_2 = ["shift+Tab", "shift+Tab", "Down"]
SETTLE_S = 0.5

# Case: the keys pressed once level 2 is chosen.
CASES = {
    # The space bar gives the first coin, which has the focus.
    "space-pays-the-first-coin": ["space"],
    # Arrow keys that would choose level 1 on a focused option.
    "arrows-change-nothing": ["Up", "Down", "Up"],
}
# The space bar on the quit button as the window opens.
QUITS_AT_START = "space-quits-at-start"


def second_row_shown(pixels):
    return pixels.share(SECOND_ROW_COIN, NAVY) < 0.5


def press(session, keys):
    check(session.tool("xdotool", "key", "--delay", "50", *keys) is not None,
          f"xdotool could not press {keys}")


def main(program, case):
    check(case in CASES or case == QUITS_AT_START, f"unknown case {case}")
    # A window manager gives the window the keyboard focus.
    with Session(program, window_manager=True) as session:
        window = started(session)
        if case == QUITS_AT_START:
            wait_for("the window to take the keyboard",
                     lambda: (session.tool("xdotool", "getactivewindow") or "").strip() == window)
            pressed_at = time.monotonic()
            press(session, ["space"])
            session.check_ends(pressed_at, "the space bar on the quit button")
            return
        session.click(window, centre(NIVEAU_LABEL))
        press(session, CHOOSE_LEVEL_2)
        session.wait_for_picture(window, "level 2 and its second row of coins", second_row_shown)

        press(session, CASES[case])
        time.sleep(SETTLE_S)
        check(session.alive(), f"the program ended with status {session.process.returncode}")
        pixels = session.grab(window)
        check(second_row_shown(pixels), "an arrow key chose level 1 behind the closed level panel")
        if case == "space-pays-the-first-coin":
            check(coin_gone(pixels, 0), "the space bar did not give the first coin")


if __name__ == "__main__":
    run_test(main)
