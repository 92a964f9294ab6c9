# SPDX-License-Identifier: MIT
"""Without a reachable display, X11 or Wayland, the program prints one line saying it needs one and
ends at once with status 1, with no abort and no core dump; when the display system named in
QT_QPA_PLATFORM cannot be used, its one line says so.

    test_no_display.py PROGRAM CASE
"""

import os
import socket
import subprocess
import tempfile
import time

from harness import PATIENCE_S, PROMPT_S, Failure, check, clean_environment, run_test


def display_without_server():
    """A display name no X server answers to: no socket, no lock file, no TCP port."""
    with open("/proc/net/unix") as table:
        listening = table.read()
    for number in range(5000 + os.getpid() % 1000, 7000):
        path = f"/tmp/.X11-unix/X{number}"
        if os.path.exists(path) or os.path.exists(f"/tmp/.X{number}-lock") or path in listening:
            continue
        with socket.socket() as probe:
            if probe.connect_ex(("127.0.0.1", 6000 + number)) == 0:
                continue
        return f":{number}"
    raise Failure("no free display number")


NO_DISPLAY = "il faut un affichage graphique"
UNUSABLE_BOGUS = "le système d'affichage « bogus » n'est pas utilisable"

# Case: (the environment on top of a clean one, a value None leaving the variable unset; what the
# one line says). DEAD stands for a display name no server answers to.
DEAD = object()
CASES = {
    "unset": ({}, NO_DISPLAY),
    "no-server": ({"DISPLAY": DEAD}, NO_DISPLAY),
    "dead-wayland": ({"WAYLAND_DISPLAY": "wayland-gone"}, NO_DISPLAY),
    "wayland-without-compositor": ({"QT_QPA_PLATFORM": "wayland"}, NO_DISPLAY),
    "wayland-session-without-display": ({"XDG_SESSION_TYPE": "wayland"}, NO_DISPLAY),
    "no-runtime-folder": ({"XDG_RUNTIME_DIR": None}, NO_DISPLAY),
    "bogus-platform": ({"QT_QPA_PLATFORM": "bogus"}, UNUSABLE_BOGUS),
}


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    settings, expected = CASES[case]
    with tempfile.TemporaryDirectory(prefix="zevovod-e2e-") as runtime:
        env = clean_environment(XDG_RUNTIME_DIR=runtime)
        for name, value in settings.items():
            if value is None:
                del env[name]
            else:
                env[name] = display_without_server() if value is DEAD else value
        start = time.monotonic()
        done = subprocess.run([program], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, timeout=PATIENCE_S)
        took = time.monotonic() - start
    report = f"status {done.returncode}, stdout {done.stdout!r}, stderr {done.stderr!r}"
    check(done.returncode == 1, report)
    lines = done.stderr.splitlines()
    check(len(lines) == 1 and expected in lines[0] and not done.stdout, report)
    check(took <= PROMPT_S, f"the program took {took:.2f} s to give up")
    print(f"{case}: status 1 after {took:.2f} s: {lines[0]}", flush=True)


if __name__ == "__main__":
    run_test(main)
