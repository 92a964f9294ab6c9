# SPDX-License-Identifier: MIT
"""Screen scales that leave the pictures no pixel (zero, below zero, not a number, far too small
or out of range): the program starts, draws no picture at an empty size and so prints no
painter warning, and still ends with status 0 on a close request.

What Qt itself does at such scales is Qt's: at a scale of 0 it creates no window, and the program
then runs on with nothing to close; Qt 6.8 at a scale that is not a number sends every widget
paint events with nothing to paint on (it says so), and at a million-fold scale spends some
twelve seconds of CPU drawing its own frames before the window settles.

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
# How long Qt's own drawing at the largest scale may keep the program busy on a loaded machine.
SETTLE_PATIENCE_S = 150.0
PAINTER_WARNING = "QPainter::"
# A painter that could not begin on an image: a picture drawn at an empty size.
PICTURE_WITHOUT_PIXELS = "QPainter::begin: Paint device returned engine == 0, type: 3"
# Qt painting a widget with no device to paint on; every painter warning follows from it.
QT_PAINTS_INTO_NOTHING = "QWidget::paintEngine: Should no longer be called"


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

    wait_for("the program to settle", settled, timeout=SETTLE_PATIENCE_S, interval=0.05)


def mapped_window(session):
    found = session.tool("xdotool", "search", "--onlyvisible", "--pid", str(session.process.pid))
    return found.split()[0] if found else None


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    with Session(program) as session:
        session.start(**CASES[case])
        wait_until_settled(session)
        window = mapped_window(session)
        output = session.output().splitlines()
        if QT_PAINTS_INTO_NOTHING in output:
            print("Qt paints its widgets with no device to paint on", flush=True)
            warnings = [line for line in output if line.startswith(PICTURE_WITHOUT_PIXELS)]
        else:
            warnings = [line for line in output if line.startswith(PAINTER_WARNING)]
        check(not warnings, f"{len(warnings)} painter warnings, the first: {warnings[:1]}")
        if window is None:
            print("no window mapped at this scale", flush=True)
            return
        print(f"window mapped: {session.geometry(window)}", flush=True)
        session.close(window)


if __name__ == "__main__":
    run_test(main)
