"""The real program under a given locale: it starts, maps its window, shows the price with the
locale's decimal separator, keeps running and quits with status 0.

    test_locale_start.py PROGRAM SEPARATOR NAME=VALUE...

SEPARATOR is "," or "."; they are told apart on the screen without reading text: a comma reaches
below the digits, a point sits on their baseline.
"""

import statistics
import time

from harness import PRICE_LABEL, YELLOW, Session, check, run_test

COMMA_DEPTH_PX = 3


def reaches_below_digits(pixels):
    """Whether some of the price's text goes COMMA_DEPTH_PX or more below the line most of its
    columns end on."""
    x0, y0, width, height = PRICE_LABEL
    bottoms = []
    for x in range(x0, x0 + width):
        rows = [y for y in range(y0, y0 + height) if pixels.at(x, y) == YELLOW]
        if rows:
            bottoms.append(rows[-1])
    return max(bottoms) - statistics.mode(bottoms) >= COMMA_DEPTH_PX


def main(program, separator, *settings):
    check(separator in (",", "."), f"unknown separator {separator!r}")
    with Session(program) as session:
        session.start(**dict(setting.split("=", 1) for setting in settings))
        window = session.main_window()
        session.wait_until_drawn(window)
        price = session.wait_for_picture(window, "the price to show",
                                         lambda pixels: pixels.count(PRICE_LABEL, YELLOW) >= 50)
        comma = reaches_below_digits(price)
        check(comma == (separator == ","),
              f"the price is written with a {'comma' if comma else 'point'}")
        time.sleep(1.0)
        check(session.alive(), f"the program ended with status {session.process.returncode}")
        session.quit(window)


if __name__ == "__main__":
    run_test(main)
