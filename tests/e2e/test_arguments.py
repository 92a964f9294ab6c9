# SPDX-License-Identifier: MIT
"""The program takes no arguments: the toolkit's own options given on its command line change
nothing. Its window keeps its place, size, title and picture, as in a start without arguments;
the quit button and the close request still end it with status 0; one note on standard error
says the arguments were ignored.

    test_arguments.py PROGRAM CASE
"""

import tempfile

from harness import PRICE_LABEL, SCREEN, WINDOW_SIZE, Session, check, run_test

NOTE = "zevovod : les arguments de la ligne de commande sont ignorés.\n"
STYLESHEET = "* { background: red; color: red; border: 6px solid red; }\n"
FILE = "FILE"

# Case: (the arguments, FILE standing for a file holding STYLESHEET; how the run ends).
CASES = {
    "geometry": (["-geometry", "200x150+0+0"], "quit"),
    "window-title": (["-qwindowtitle", "X"], "close"),
    "platform": (["-platform", "offscreen"], "quit"),
    "stylesheet": (["-stylesheet", FILE], "close"),
    "style": (["-style", "fusion"], "quit"),
    "reverse": (["-reverse"], "close"),
}


def shown(session, *arguments):
    """Starts the program and returns its window, its place and size, its titles and its
    picture once drawn."""
    session.start(*arguments)
    window = session.main_window()
    session.wait_until_drawn(window)
    titles = session.tool("xprop", "-id", window, "WM_NAME", "_NET_WM_NAME")
    return window, session.geometry(window), titles, session.grab(window)


def differences(first, second):
    """How many pixels differ between two pictures of the window, the price left out: it is
    drawn at random."""
    px, py, pw, ph = PRICE_LABEL
    return sum(first.at(x, y) != second.at(x, y)
               for y in range(WINDOW_SIZE[1]) for x in range(WINDOW_SIZE[0])
               if not (px <= x < px + pw and py <= y < py + ph))


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    arguments, ending = CASES[case]
    with Session(program) as session, tempfile.NamedTemporaryFile("w", suffix=".qss") as qss:
        qss.write(STYLESHEET)
        qss.flush()
        window, place, titles, picture = shown(session)
        # Not by a click: the pointer left on the quit button would light it up in the next run.
        session.close(window)
        check(session.output() == "", f"a start without arguments wrote {session.output()!r}")

        given = [qss.name if argument == FILE else argument for argument in arguments]
        window, place_now, titles_now, picture_now = shown(session, *given)

        centred = ((SCREEN[0] - WINDOW_SIZE[0]) // 2, (SCREEN[1] - WINDOW_SIZE[1]) // 2)
        check(place_now == place and all(abs(a - b) <= 1 for a, b in zip(place, centred)),
              f"window at {place_now}; without arguments at {place}; centred would be {centred}")
        check(titles_now == titles, f"titles {titles_now!r}; without arguments {titles!r}")
        changed = differences(picture, picture_now)
        check(changed == 0, f"{changed} pixels differ from a start without arguments")
        (session.quit if ending == "quit" else session.close)(window)
        output = session.output()
    check(output == NOTE, f"the program wrote {output!r}")
    print(f"{case}: {' '.join(arguments)} ignored; ended by {ending}", flush=True)


if __name__ == "__main__":
    run_test(main)
