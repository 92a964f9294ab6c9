# SPDX-License-Identifier: MIT
"""The real program under a given locale: it starts, maps its window, shows the price with the
locale's decimal separator, keeps running and quits with status 0.

    test_locale_start.py PROGRAM SEPARATOR [designed-fonts-only] NAME=VALUE...

With designed-fonts-only, a private font configuration installs only the fonts the window asks
for (the stand-ins of its designed fonts, with the system's usual rules), none of which may have
the Arabic decimal separator U+066B.

The separator is told apart on the screen without reading text. Whatever it is, it is drawn: the
price (a level-1 price, one digit, the separator, two digits, a space and the euro sign) shows
five separate marks, not a blank or a box in place of the separator. A comma (",") reaches below
the digits, a point (".") sits on their baseline; other separators are only seen to be drawn.
"""

import os
import statistics
import subprocess
import tempfile
import time

from harness import PRICE_LABEL, YELLOW, Session, check, run_test

COMMA_DEPTH_PX = 3
PRICE_MARKS = 5
DESIGNED_FONTS_ONLY = "designed-fonts-only"
ARABIC_SEPARATOR = "\u066b"
# The installed stand-ins of the fonts the window asks for.
DESIGNED_FAMILIES = ("Comic Neue", "Liberation Serif", "Liberation Sans")
FONT_CONFIGURATION = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
{dirs}
  <cachedir>{cache}</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
"""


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


def marks(pixels):
    """The separate marks of the price, each as its box (x, y, w, h) in the price: the pieces of
    its ink (the yellow of its text, half blended or more into the navy, not the white of the
    instruction above) that touch nowhere."""
    x0, y0, width, height = PRICE_LABEL
    ink = {(x, y) for y in range(y0, y0 + height) for x in range(x0, x0 + width)
           if min(pixels.at(x, y)[:2]) >= 128 and pixels.at(x, y)[2] <= 64}
    found = []
    while ink:
        piece = [ink.pop()]
        for x, y in piece:
            for near in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                if near in ink:
                    ink.remove(near)
                    piece.append(near)
        xs, ys = [x for x, _ in piece], [y for _, y in piece]
        found.append((min(xs) - x0, min(ys) - y0, max(xs) - min(xs) + 1, max(ys) - min(ys) + 1))
    return sorted(found)


def fontconfig(*command, env=None):
    """The output of one of fontconfig's command-line tools."""
    return subprocess.run(command, env=env, capture_output=True, text=True, check=True).stdout


def designed_fonts_only(folder):
    """Writes into `folder` a font configuration whose only fonts are the folders holding the
    designed fonts' stand-ins; returns its path."""
    dirs = set()
    for family in DESIGNED_FAMILIES:
        found = fontconfig("fc-match", "-f", "%{family}\n%{file}", family).split("\n")
        check(family in found[0].split(","), f"{family} is not installed")
        dirs.add(os.path.dirname(found[1]))
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w") as configuration:
        configuration.write(FONT_CONFIGURATION.format(
            dirs="\n".join(f"  <dir>{d}</dir>" for d in sorted(dirs)),
            cache=os.path.join(folder, "cache")))
    return path


def main(program, separator, *settings):
    fonts_only = bool(settings) and settings[0] == DESIGNED_FONTS_ONLY
    settings = dict(setting.split("=", 1) for setting in settings[fonts_only:])
    with Session(program) as session, tempfile.TemporaryDirectory() as folder:
        if fonts_only:
            settings["FONTCONFIG_FILE"] = designed_fonts_only(folder)
            having = fontconfig("fc-list", f":charset={ord(ARABIC_SEPARATOR):x}", "family",
                                env=session.environment(**settings))
            check(not having.strip(), f"installed fonts with U+066B: {having}")
        session.start(**settings)
        window = session.main_window()
        session.wait_until_drawn(window)
        price = session.wait_for_picture(window, "the price to show",
                                         lambda pixels: pixels.count(PRICE_LABEL, YELLOW) >= 50)
        shown = marks(price)
        check(len(shown) == PRICE_MARKS,
              f"the price shows {len(shown)} marks {shown}, not {PRICE_MARKS}: its "
              "separator is not drawn")
        if separator in (",", "."):
            comma = reaches_below_digits(price)
            check(comma == (separator == ","),
                  f"the price is written with a {'comma' if comma else 'point'}")
        time.sleep(1.0)
        check(session.alive(), f"the program ended with status {session.process.returncode}")
        session.quit(window)


if __name__ == "__main__":
    run_test(main)
