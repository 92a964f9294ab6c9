# SPDX-License-Identifier: MIT
"""A level chosen while a verdict shows starts a new exercise that the rest of that verdict leaves
alone: a coin given in the new exercise stays given, its total stays shown and, after "Bravo !",
no other price comes when the verdict's pause runs out.

    test_level_in_pause.py PROGRAM (bravo|try-again)
"""

import time

from harness import (BRAVO, COINS, TRY_AGAIN, Inconclusive, PRICE_LABEL, Session,
                     centre, check, coin_gone, purse_full, run_test, verdict)
from test_quit import PAUSE_S, pay_until, started

CASES = {"bravo": BRAVO, "try-again": TRY_AGAIN}
ATTEMPTS = 3

# Boxes (x, y, w, h) in window coordinates.
LEVEL_LABEL = (428, 80, 85, 25)  # Label7, "Niveau"
LEVEL_2_OPTION = (432, 144, 73, 21)  # Option1(1), "Niveau 2"
TOTAL_TEXT = (362, 374, 85, 23)  # inside Text1's border
TEN_CENTS = 4
# How long after the pause should have run out the new exercise is watched.
WATCH_S = 1.5
WHITE = (0xFF, 0xFF, 0xFF)


def panel_open(pixels):
    """Whether the level panel shows: the white face of an option's round indicator, where the
    20 c coin has no white."""
    return pixels.count(LEVEL_2_OPTION, WHITE) >= 20


def total_shown(pixels):
    """Whether Text1 holds some text: dark ink on its lavender face."""
    x0, y0, width, height = TOTAL_TEXT
    return sum(max(pixels.at(x, y)) < 96 for y in range(y0, y0 + height)
               for x in range(x0, x0 + width)) >= 20


def price_of(pixels):
    x0, y0, width, height = PRICE_LABEL
    return [pixels.at(x, y) for y in range(y0, y0 + height) for x in range(x0, x0 + width)]


def one_run(program, wanted):
    """Raises Inconclusive when the machine was too slow to give the new coin inside the pause."""
    with Session(program) as session:
        window = started(session)
        verdict_at = pay_until(session, window, wanted)
        pause_ends = verdict_at + PAUSE_S[wanted]

        session.click(window, centre(LEVEL_LABEL))
        session.wait_for_picture(window, "the level panel to open", panel_open)
        session.click(window, centre(LEVEL_2_OPTION))
        session.wait_for_picture(window, "the new exercise's full purse",
                                 lambda pixels: purse_full(pixels) and verdict(pixels) is None
                                 and not panel_open(pixels))
        session.click(window, centre(COINS[TEN_CENTS]))
        given = session.wait_for_picture(window, "the 10 c coin to leave the purse",
                                         lambda pixels: coin_gone(pixels, TEN_CENTS)
                                         and total_shown(pixels))
        if time.monotonic() >= pause_ends:
            raise Inconclusive(f"the new coin was seen given {time.monotonic() - verdict_at:.2f} "
                               "s after the verdict, past its pause")
        if verdict(given) is not None:
            raise Inconclusive("the 10 c coin paid the new price: a verdict of its own")
        price = price_of(given)
        print(f"'{wanted}': the new coin seen given {time.monotonic() - verdict_at:.2f} s after "
              "the verdict click", flush=True)

        while time.monotonic() < pause_ends + WATCH_S:
            pixels = session.grab(window)
            after = f"{time.monotonic() - verdict_at:.2f} s after the verdict"
            check(coin_gone(pixels, TEN_CENTS), f"the given coin came back {after}")
            check(total_shown(pixels), f"the new exercise's total was cleared {after}")
            check(price_of(pixels) == price, f"another price came {after}")
            check(verdict(pixels) is None, f"a message shows {after}")
            time.sleep(0.05)
        session.quit(window)


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    for attempt in range(ATTEMPTS):
        try:
            one_run(program, CASES[case])
            return
        except Inconclusive as reason:
            print(f"attempt {attempt + 1}: {reason}", flush=True)
    raise Inconclusive(f"{ATTEMPTS} attempts in a row came too late in the pause")


if __name__ == "__main__":
    run_test(main)
