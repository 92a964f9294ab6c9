# SPDX-License-Identifier: MIT
"""The session bus does not hold the exercise. A bus that takes the connection and never answers
(a socket nobody reads, a stopped dbus-daemon, the user's bus in the runtime folder) costs the
start a few seconds, then the window opens and plays, after one line naming the session bus; a
bus that answers costs nothing and says nothing. When the desktop's accessibility service takes
the connection and never answers, the program ends with one line naming it instead of waiting
for ever. A bus and accessibility service stopped in the middle of the exercise do not slow the
coins down.

    test_session_bus.py PROGRAM CASE
"""

import contextlib
import os
import socket
import subprocess
import time

from desktop_bus import DesktopBus
from harness import (PATIENCE_S, PROMPT_S, Failure, Session, check, purse_full, run_test,
                     verdict)
from test_no_display import GIVE_UP_S
from test_quit import give_coin

BUS_SILENT = "le bus de session D-Bus ne répond pas"
SERVICE_SILENT = ("impossible d'ouvrir la fenêtre, le service d'accessibilité du bureau ne répond "
                  "pas sur le bus de session D-Bus")

# Case: (what stands for the session bus; what is stopped, and when; the one line the program
# says, or None).
# The session bus: a socket that takes connections and never reads them, named by the address or
# found in the runtime folder with no address; or a real dbus-daemon, with the accessibility
# service or without.
CASES = {
    "answers": ("daemon", None, None),
    "never-answers": ("silent-socket", None, BUS_SILENT),
    "daemon-stopped": ("daemon", "bus-before-start", BUS_SILENT),
    "user-bus-never-answers": ("silent-runtime-socket", None, BUS_SILENT),
    "accessibility-service-stopped": ("daemon-accessibility", "service-before-start",
                                      SERVICE_SILENT),
    "stopped-mid-exercise": ("daemon-accessibility", "all-after-start", None),
}


@contextlib.contextmanager
def session_bus(kind, folder, environment):
    """Yields the bus set up for `kind` (a DesktopBus, or None for a bare socket) and the
    environment's address for it (None: no address)."""
    if kind.startswith("silent"):
        # The kernel takes connections into the listening queue, and nothing ever reads them.
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as silent:
            silent.bind(os.path.join(folder, "bus"))
            silent.listen()
            yield None, None if kind == "silent-runtime-socket" else f"unix:path={folder}/bus"
        return
    with DesktopBus(folder, environment, accessibility=kind == "daemon-accessibility") as bus:
        yield bus, bus.address


def click_promptly(session, window, index):
    """Gives coin `index` and checks that it vanished within PROMPT_S; waits out the pause of a
    verdict it brought."""
    clicked_at, shown = give_coin(session, window, index)
    took = time.monotonic() - clicked_at
    check(took <= PROMPT_S, f"coin {index} vanished {took:.2f} s after its click")
    if shown is not None:
        session.wait_for_picture(window, "the full purse back after the pause",
                                 lambda pixels: purse_full(pixels) and verdict(pixels) is None)


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    kind, stopped, line = CASES[case]
    with Session(program) as session:
        environment = session.environment()
        folder = environment["XDG_RUNTIME_DIR"]
        with session_bus(kind, folder, environment) as (bus, address):
            settings = {"DBUS_SESSION_BUS_ADDRESS": address}
            if stopped == "all-after-start":
                # Qt exports its windows as soon as the accessibility bus is there, and sends
                # its events from then on.
                settings["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            if stopped == "bus-before-start":
                bus.stop()
            if stopped == "service-before-start":
                bus.stop_launcher()
            process = session.start(**settings)
            if line == SERVICE_SILENT:
                check_gives_up(session, process)
                return
            window = session.main_window()
            session.wait_until_drawn(window)
            click_promptly(session, window, 0)
            if stopped == "all-after-start":
                bus.stop_accessibility()
                bus.stop()
            for index in range(1, 3):
                click_promptly(session, window, index)
            session.quit(window)
            lines = session.output().splitlines()
            expected = [] if line is None else [line]
            check(len(lines) == len(expected) and all(
                text in said for text, said in zip(expected, lines)),
                f"the program said {lines}, not {expected}")


def check_gives_up(session, process):
    started_at = time.monotonic()
    try:
        status = process.wait(timeout=PATIENCE_S)
    except subprocess.TimeoutExpired:
        raise Failure(f"the program still ran after {PATIENCE_S:.0f} s")
    took = time.monotonic() - started_at
    lines = session.output().splitlines()
    check(status == 1 and len(lines) == 1 and lines[0].startswith("zevovod : " + SERVICE_SILENT),
          f"status {status}, said {lines}")
    check(took <= GIVE_UP_S, f"the program took {took:.2f} s to give up")


if __name__ == "__main__":
    run_test(main)
