# SPDX-License-Identifier: MIT
"""Over a slow link to the display (every chunk of bytes 0.1 s late each way, as to a remote
display), the program opens its window, however long the toolkit's many questions to the display
take in all: only a display that leaves one question unanswered for seconds makes it give up.

    test_slow_display.py PROGRAM
"""

from harness import Session, check, run_test
from slow_link import SlowLink
from test_no_display import NO_ANSWER, display_without_server

DELAY_S = 0.1


def main(program):
    with Session(program) as session:
        slow_display = display_without_server()
        server = f"\0/tmp/.X11-unix/X{session.display.lstrip(':')}"
        link = SlowLink(slow_display, server, DELAY_S)
        try:
            session.start(DISPLAY=slow_display)
            window = session.main_window()
            session.wait_until_drawn(window)
        finally:
            link.close()
        output = session.output()
    check(NO_ANSWER not in output, f"the program gave up: {output!r}")


if __name__ == "__main__":
    run_test(main)
