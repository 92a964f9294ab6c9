# SPDX-License-Identifier: MIT
"""When no window can open, the program says why in one line and ends with status 1, with no
abort, no crash and no endless wait: no display reachable (X11, Wayland, a frame buffer), a
display that accepts the connection and never answers, a plug-in of the toolkit that does not
load, a window system the toolkit does not know. The toolkit's own messages come before that line
where they help mend it (a broken plug-in, an unknown name) or when the user asked for them
(QT_DEBUG_PLUGINS, QT_LOGGING_RULES); for a missing display the one line is all.

    test_no_display.py PROGRAM CASE
"""

import contextlib
import os
import socket
import subprocess
import tempfile
import time

from harness import (PATIENCE_S, PROMPT_S, Failure, Inconclusive, Session, check,
                     clean_environment, run_test)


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
NO_ANSWER = "l'affichage graphique ne répond pas"

# How long the program may wait for a display that accepts the connection and never answers
# before it gives up: a few seconds.
GIVE_UP_S = 10.0

# Stand-ins, in a case's environment, for what the test sets up: a display name no server answers
# to; a running X server; an X server that accepts connections and answers none; a Wayland socket
# that does the same; a folder holding a broken copy of a library the X11 plug-in needs.
DEAD = object()
X11 = object()
STALLED_X11 = object()
STALLED_WAYLAND = object()
BROKEN_X11_LIBRARY = object()

# Case: (the environment on top of a clean one, a value None leaving the variable unset; what the
# one line of the program says; None when nothing else may come before it, else what the
# toolkit's messages before it say).
CASES = {
    "unset": ({}, NO_DISPLAY, None),
    "no-server": ({"DISPLAY": DEAD}, NO_DISPLAY, None),
    "dead-wayland": ({"WAYLAND_DISPLAY": "wayland-gone"}, NO_DISPLAY, None),
    "wayland-without-compositor": ({"QT_QPA_PLATFORM": "wayland"}, NO_DISPLAY, None),
    "wayland-session-without-display": ({"XDG_SESSION_TYPE": "wayland"}, NO_DISPLAY, None),
    "no-runtime-folder": ({"XDG_RUNTIME_DIR": None}, NO_DISPLAY, None),
    "bogus-platform": ({"QT_QPA_PLATFORM": "bogus"},
                       UNUSABLE_BOGUS + " : Qt n'en connaît aucun de ce nom",
                       'Could not find the Qt platform plugin "bogus"'),
    "frame-buffer": ({"QT_QPA_PLATFORM": "linuxfb"},
                     NO_DISPLAY + " (aucun écran n'est accessible par « linuxfb »", None),
    "frame-buffer-not-one": ({"QT_QPA_PLATFORM": "linuxfb:fb=/dev/null"},
                             NO_DISPLAY + " (aucun écran n'est accessible par « linuxfb »", None),
    "stalled-x11": ({"DISPLAY": STALLED_X11}, NO_ANSWER, None),
    "stalled-wayland": ({"WAYLAND_DISPLAY": STALLED_WAYLAND}, NO_ANSWER, None),
    "broken-x11-plugin": ({"DISPLAY": X11, "LD_LIBRARY_PATH": BROKEN_X11_LIBRARY},
                          "le module « xcb » de Qt ne se charge pas (Cannot load library",
                          'Could not load the Qt platform plugin "xcb"'),
    "wayland-beside-x11": ({"DISPLAY": X11, "QT_QPA_PLATFORM": "wayland"},
                           NO_DISPLAY + " (aucun écran n'est accessible par « wayland »", None),
    "no-system-named": ({"DISPLAY": X11, "QT_QPA_PLATFORM": ";"},
                        "le système d'affichage « ; » n'est pas utilisable",
                        "no Qt platform plugin could be initialized"),
    "display-missing-before-bogus": ({"QT_QPA_PLATFORM": "xcb;bogus"},
                                     NO_DISPLAY + " (aucun écran n'est accessible par « xcb »",
                                     None),
    "plug-in-diagnostics": ({"QT_DEBUG_PLUGINS": "1"}, NO_DISPLAY, "checking directory path"),
    "logging-rules": ({"QT_LOGGING_RULES": "qt.qpa.*=true"}, NO_DISPLAY,
                      "could not connect to display"),
}


@contextlib.contextmanager
def stand_ins(program, runtime, settings):
    """Sets up what the case's stand-ins name and yields the environment's values for them."""
    with contextlib.ExitStack() as stack:
        values = {}
        if DEAD in settings.values():
            values[DEAD] = display_without_server()
        if any(value in (X11, STALLED_X11) for value in settings.values()):
            session = stack.enter_context(Session(program))
            values[X11] = values[STALLED_X11] = session.display
            if STALLED_X11 in settings.values():
                session.pause_server()
        if STALLED_WAYLAND in settings.values():
            # The kernel accepts a connection into the listening queue, and nothing ever reads it.
            server = stack.enter_context(socket.socket(socket.AF_UNIX, socket.SOCK_STREAM))
            server.bind(os.path.join(runtime, "wayland-stalled"))
            server.listen()
            values[STALLED_WAYLAND] = "wayland-stalled"
        if BROKEN_X11_LIBRARY in settings.values():
            folder = stack.enter_context(tempfile.TemporaryDirectory(prefix="zevovod-e2e-"))
            with open(os.path.join(folder, "libxcb-icccm.so.4"), "w") as library:
                library.write("not a library\n")
            values[BROKEN_X11_LIBRARY] = folder
        yield values


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    settings, expected, toolkit_says = CASES[case]
    if case == "frame-buffer" and os.path.exists("/dev/fb0"):
        raise Inconclusive("this machine has a frame buffer the program could open")
    with tempfile.TemporaryDirectory(prefix="zevovod-e2e-") as runtime, \
            stand_ins(program, runtime, settings) as values:
        env = clean_environment(XDG_RUNTIME_DIR=runtime)
        for name, value in settings.items():
            if value is None:
                del env[name]
            else:
                env[name] = value if isinstance(value, str) else values[value]
        start = time.monotonic()
        try:
            done = subprocess.run([program], env=env, stdin=subprocess.DEVNULL,
                                  capture_output=True, text=True, timeout=PATIENCE_S)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program still ran after {PATIENCE_S:.0f} s")
        took = time.monotonic() - start
    report = f"status {done.returncode}, stdout {done.stdout!r}, stderr {done.stderr!r}"
    check(done.returncode == 1 and not done.stdout, report)
    lines = done.stderr.splitlines()
    check(lines and lines[-1].startswith("zevovod : ") and expected in lines[-1], report)
    if toolkit_says is None:
        check(len(lines) == 1, report)
    else:
        check(any(toolkit_says in line for line in lines[:-1]), report)
    limit = GIVE_UP_S if expected == NO_ANSWER else PROMPT_S
    check(took <= limit, f"the program took {took:.2f} s to give up")
    print(f"{case}: status 1 after {took:.2f} s, {len(lines)} lines: {lines[-1]}", flush=True)


if __name__ == "__main__":
    run_test(main)
