# SPDX-License-Identifier: MIT
"""Start-up: one window of exactly 716 × 598, centred on the screen, fixed in size, drawn, and a
program that keeps running."""

import time

from harness import SCREEN, WINDOW_SIZE, Session, check, run_test


def main(program):
    with Session(program) as session:
        session.start()
        window = session.main_window()

        visible = (session.tool("xdotool", "search", "--onlyvisible", "--pid",
                                str(session.process.pid)) or "").split()
        check(visible == [window], f"expected one visible window, found {visible}")

        x, y, width, height = session.geometry(window)
        check((width, height) == WINDOW_SIZE, f"client size {width} × {height}")
        centred = ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2)
        check(abs(x - centred[0]) <= 1 and abs(y - centred[1]) <= 1,
              f"window at {x}, {y}; centred would be {centred}")

        hints = session.tool("xprop", "-id", window, "WM_NORMAL_HINTS") or ""
        for bound in ("minimum", "maximum"):
            check(f"program specified {bound} size: 716 by 598" in hints,
                  f"no {bound} size of 716 × 598 in the size hints:\n{hints}")

        session.wait_until_drawn(window)
        time.sleep(1.0)
        check(session.alive(), f"the program ended with status {session.process.returncode}")


if __name__ == "__main__":
    run_test(main)
