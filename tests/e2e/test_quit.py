# SPDX-License-Identifier: MIT
"""Quitting with the quit button ends the program at once with status 0: at rest, and during the
pause that follows a verdict, where a late quit would only come when the pause runs out.

    test_quit.py PROGRAM at-rest
    test_quit.py PROGRAM during-pause (overshoot|exact) RUNS
"""

import time

from harness import (BRAVO, COINS, TRY_AGAIN, Inconclusive, Session, centre, check, coin_gone,
                     purse_full, run_test, verdict)

PAUSE_S = {BRAVO: 2.0, TRY_AGAIN: 3.0}
WANTED = {"overshoot": TRY_AGAIN, "exact": BRAVO}
ATTEMPTS_PER_RUN = 3


def started(session):
    session.start()
    window = session.main_window()
    session.wait_until_drawn(window)
    return window


def give_coin(session, window, index):
    """Clicks coin `index` and waits for it to vanish; returns when the click was sent and the
    verdict it brought, if any."""
    clicked_at = time.monotonic()
    session.click(window, centre(COINS[index]))
    session.wait_for_picture(window, f"coin {index} to vanish",
                             lambda pixels: coin_gone(pixels, index))
    # A fresh picture: the message was written in the same handler as the coin was hidden.
    return clicked_at, verdict(session.grab(window))


def pay_until(session, window, wanted):
    """Gives coins, the largest first, until the verdict `wanted` shows; returns when the click
    that brought it was sent. A coin that overshoots is left out of the next attempts, so the
    payment ends exact: every level-1 price is a sum of distinct coins of the purse, and the
    largest-first choice finds it."""
    left_out = set()
    while True:
        shown = None
        for index in (i for i in range(len(COINS)) if i not in left_out):
            clicked_at, shown = give_coin(session, window, index)
            if shown == wanted:
                return clicked_at
            if shown is not None:
                break
        check(shown is not None, "every coin left was given and no verdict came")
        if shown == TRY_AGAIN:
            left_out.add(index)
        session.wait_for_picture(window, "the full purse back after the pause",
                                 lambda pixels: purse_full(pixels) and verdict(pixels) is None)


def quit_during_pause(program, wanted):
    """One program run; raises Inconclusive when the window went only after the pause could have
    run out, which cannot tell a prompt quit from one that waited for the pause."""
    with Session(program) as session:
        window = started(session)
        verdict_at = pay_until(session, window, wanted)
        clicked_at, gone_at = session.quit(window)
    if gone_at >= verdict_at + PAUSE_S[wanted]:
        raise Inconclusive(f"the quit click came {clicked_at - verdict_at:.2f} s into the pause")
    print(f"'{wanted}' pause: quit clicked {clicked_at - verdict_at:.2f} s after the verdict "
          f"click, window gone {gone_at - clicked_at:.2f} s later", flush=True)


def main(program, case, *arguments):
    if case == "at-rest":
        with Session(program) as session:
            clicked_at, gone_at = session.quit(started(session))
        print(f"window gone {gone_at - clicked_at:.2f} s after the quit click", flush=True)
        return
    check(case == "during-pause" and len(arguments) == 2 and arguments[0] in WANTED,
          f"unknown case {case} {arguments}")
    wanted, runs = WANTED[arguments[0]], int(arguments[1])
    for _ in range(runs):
        for attempt in range(ATTEMPTS_PER_RUN):
            try:
                quit_during_pause(program, wanted)
                break
            except Inconclusive as reason:
                print(f"attempt {attempt + 1}: {reason}", flush=True)
        else:
            raise Inconclusive(f"{ATTEMPTS_PER_RUN} attempts in a row came too late in the pause")


if __name__ == "__main__":
    run_test(main)
