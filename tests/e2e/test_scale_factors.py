# SPDX-License-Identifier: MIT
"""Screen scales that leave the pictures no pixel (zero, below zero, not a number, far too small
or out of range): the program starts, draws no picture at an empty size and so prints no
painter warning, and still ends with status 0 on a close request. Whether Qt maps a window at
such a scale at all is Qt's: at a scale of 0 it creates none, and the program then runs on with
nothing to close.

    test_scale_factors.py PROGRAM CASE
"""

import time

from harness import Session, check, run_test, wait_for

CASES = {
    "scale-zero": {"QT_SCALE_FACTOR": "0"},
    "scale-negative": {"QT_SCALE_FACTOR": "-1"},
    "scale-nan": {"QT_SCALE_FACTOR": "nan"},
    "scale-hundredth": {"QT_SCALE_FACTOR": "0.01"},
    "screen-scale-thousandth": {"QT_SCREEN_SCALE_FACTORS": "0.001"},
    "screen-scale-million": {"QT_SCREEN_SCALE_FACTORS": "1e6"},
}
# The program counts as settled once it has used no CPU time and waited for events this long.
SETTLED_S = 0.5
# The start of the warnings of a painter that could not begin: on a picture with no pixel.
PAINTER_WARNING = "QPainter::"


def cpu_ticks_while_waiting(pid):
    """The process's CPU time so far (all threads), or None while its main thread runs."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    state, user, system = fields[0], int(fields[11]), int(fields[12])
    return None if state == "R" else user + system


def wait_until_settled(session):
    """Waits until the program has done what its start and the first paints ask of it: no CPU
    time used for SETTLED_S, its main thread waiting."""
    last = [None, time.monotonic()]

    def settled():
        check(session.alive(), f"the program ended with status {session.process.returncode}")
        ticks = cpu_ticks_while_waiting(session.process.pid)
        now = time.monotonic()
        if ticks is None or ticks != last[0]:
            last[:] = [ticks, now]
            return False
        return now - last[1] >= SETTLED_S

    wait_for("the program to settle", settled, interval=0.05)


def mapped_window(session):
    found = session.tool("xdotool", "search", "--onlyvisible", "--pid", str(session.process.pid))
    return found.split()[0] if found else None


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    with Session(program) as session:
        session.start(**CASES[case])
        wait_until_settled(session)
        window = mapped_window(session)
        warnings = [line for line in session.output().splitlines()
                    if line.startswith(PAINTER_WARNING)]
        check(not warnings, f"{len(warnings)} painter warnings, the first: {warnings[:1]}")
        if window is None:
            print("no window mapped at this scale", flush=True)
            return
        print(f"window mapped: {session.geometry(window)}", flush=True)
        session.close(window)


if __name__ == "__main__":
    run_test(main)
