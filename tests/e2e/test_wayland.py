# SPDX-License-Identifier: MIT
"""Wayland sessions on a private headless weston: the program opens on X11 through XWayland when
there is one, where its window keeps its size and asks for the place where its frame is centred,
and weston shows its frame there;
natively on Wayland when there is none, or when the user asks for Wayland. Either way its window
shows drawn, and its close request ends the program at once with status 0. On XWayland the info
window asks for the same place each time it opens, and shows there each time. All of it
whatever X displays the machine has in use: with :0 and :1 held by servers whose lock files are out
of sight, in a socket folder where no new socket can be made, XWayland still finds a display.

    test_wayland.py PROGRAM (xwayland|xwayland-info|wayland-only|user-choice|
                             xwayland-displays-taken)
"""

import contextlib
import os
import re
import subprocess

import info_window
import private_x11
from harness import (SCREEN, WINDOW_SIZE, Inconclusive, _die_with_parent, check, purse_full,
                     run_test, wait_for)
from weston_session import WestonSession

# How many times the info window opens in a row.
INFO_SHOWINGS = 3
# The most a window's inside may lie right of and below the place asked for its frame: weston's
# borders and title bar are thinner.
FRAME_MOST = 40

# Case: (XWayland beside the Wayland display, the environment the program starts with, whether
# its window should open on X11, whether the info window opens then, whether the machine's X
# displays are taken).
CASES = {
    "xwayland": (True, {}, True, False, False),
    "xwayland-info": (True, {}, True, True, False),
    "wayland-only": (False, {}, False, False, False),
    "user-choice": (True, {"QT_QPA_PLATFORM": "wayland"}, False, False, False),
    "xwayland-displays-taken": (True, {}, True, False, True),
}
# The displays taken, as on a machine whose own desktop and display manager hold them.
TAKEN_DISPLAYS = (0, 1)


@contextlib.contextmanager
def displays_taken():
    """Lays out the X displays this process sees as on a machine where TAKEN_DISPLAYS are held by
    servers from another root (their sockets in this network, their lock files out of sight) and
    where no other server may make its socket file (a folder of another user's): in a space of
    its own, so that the machine's real displays are left alone."""
    reason = private_x11.enter()
    if reason:
        raise Inconclusive(f"no space of its own to take displays in: {reason}")
    servers = [subprocess.Popen(["Xvfb", f":{n}", "-nolock", "-nolisten", "tcp"],
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, preexec_fn=_die_with_parent)
               for n in TAKEN_DISPLAYS]
    try:
        for n, server in zip(TAKEN_DISPLAYS, servers):
            wait_for(f"Xvfb to listen on :{n}", lambda n=n, server=server: check(
                server.poll() is None, f"Xvfb :{n} ended") or os.path.exists(
                    os.path.join(private_x11.SOCKET_FOLDER, f"X{n}")))
        private_x11.freeze_socket_folder()
        yield
    finally:
        for server in servers:
            server.kill()
            server.wait()


def asked_place(session, window):
    """The place `window` asks the window manager for (its WM_NORMAL_HINTS), or None."""
    hints = session.tool("xprop", "-id", window, "WM_NORMAL_HINTS") or ""
    asked = re.search(r"specified location: (-?\d+), (-?\d+)", hints)
    return asked and (int(asked[1]), int(asked[2]))


def centred_place(session, window):
    """The place where `window` centred on the screen has its top-left corner. Weston tells no
    frame before a window maps (weston 14 tells one after, its shadow included) and puts the
    visible frame's corner at the place asked: the program centres the window as if it had none."""
    _, _, width, height = session.geometry(window)
    return ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2)


def shown_place(session, title):
    """Where weston shows the inside of the program's X11 window titled `title`."""
    return wait_for(f"weston to show the window {title!r}", lambda: session.x11_inside(title))[:2]


def check_shown_where_asked(asked, shown, what):
    """Weston shows the window's frame at the place it asked for: its inside right of and below
    that place by the frame's borders."""
    offset = [s - a for s, a in zip(shown, asked)]
    check(all(0 <= o <= FRAME_MOST for o in offset),
          f"the {what} asked for {asked}, its inside shows at {shown}")


def check_x11_window(session, with_info):
    """The window maps on the X side at its size, asks for the place where its frame is centred,
    shows there, and is drawn; the info window, opened again and again, asks for the same place
    each time and shows there; then the close request ends the program."""
    window = session.main_window()
    _, _, width, height = session.geometry(window)
    check((width, height) == WINDOW_SIZE, f"client size {width} × {height}")
    # Where the window manager tells the frame only once it frames the window, the program
    # places the window again then.
    def asks_for_the_centre():
        asked = asked_place(session, window)
        return asked and all(abs(a - c) <= 1 for a, c in zip(asked, centred_place(session, window)))

    wait_for("the window to ask for the place where its frame is centred", asks_for_the_centre)
    session.wait_until_drawn(window)
    check_shown_where_asked(asked_place(session, window), shown_place(session, " "), "main window")
    check(not session.toplevels(), "the program also made a Wayland window")
    if with_info:
        places = []
        for _ in range(INFO_SHOWINGS):
            info = info_window.open_from(session, window)
            places.append((asked_place(session, info), shown_place(session, "Info")))
            info_window.dismiss(session, info)
        print(f"info window: (asked for, shown at) {places}", flush=True)
        check(len(set(places)) == 1, f"the info window (asked for, shown at) {places}")
        check_shown_where_asked(*places[0], "info window")
    session.close(window)


def check_wayland_window(session):
    """The window shows natively at its size and drawn, with no X11 window; then its close
    request ends the program."""
    box = session.native_window()
    check(box[2:] == WINDOW_SIZE, f"the Wayland window's inside is {box[2]} × {box[3]}")
    wait_for("the purse to be drawn on the Wayland screen",
             lambda: purse_full(session.native_pixels(box)))
    if session.display is not None:
        found = session.tool("xdotool", "search", "--pid", str(session.process.pid)) or ""
        check(not found, f"the program also made X11 windows {found.split()}")
    session.close_native()


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    xwayland, settings, on_x11, with_info, taken = CASES[case]
    with displays_taken() if taken else contextlib.nullcontext(), \
            WestonSession(program, xwayland) as session:
        session.start(**settings)
        if on_x11:
            check_x11_window(session, with_info)
        else:
            check_wayland_window(session)
        output = session.output()
    check(not output, f"the program wrote {output!r}")


if __name__ == "__main__":
    run_test(main)
