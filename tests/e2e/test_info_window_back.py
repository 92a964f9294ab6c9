# SPDX-License-Identifier: MIT
""""Info" always brings the info window back before the user, whatever became of it since it was
opened: minimised (it has no taskbar entry to restore it from), sent to another desktop,
destroyed or unmapped by another program, or behind the main window. It comes back shown, not
minimised, on the desktop the user is on, in front of the main window; and OK still puts it away.

    test_info_window_back.py PROGRAM CASE
"""

import info_window
import x11_properties
import x11_window
from harness import Session, centre, check, run_test, wait_for
from test_quit import started

PINK = (0xFF, 0x80, 0xFF)  # OKButton


def ok_button_on_screen(session, info):
    """Whether the screen shows the info window's OK button where the window is, so that no
    other window covers it."""
    x, y, _, _ = session.geometry(info)
    bx, by, bw, bh = info_window.OK_BUTTON
    pixels = x11_window.grab(session.display, x11_window.root(session.display))
    return pixels.share((x + bx, y + by, bw, bh), PINK) > 0.5


def minimise(session, main, info):
    check(session.tool("xdotool", "windowminimize", info) is not None, "xdotool failed")
    wait_for("the info window to be minimised", lambda: info_window.shown(session) is None)


def send_to_other_desktop(session, main, info):
    check(session.tool("xdotool", "set_desktop_for_window", info, "1") is not None,
          "xdotool failed")
    wait_for("the info window to leave the desktop", lambda: info_window.shown(session) is None)


def destroy(session, main, info):
    check(session.tool("xdotool", "windowclose", info) is not None, "xdotool failed")
    wait_for("the info window to be destroyed",
             lambda: not x11_window.exists(session.display, info))


def unmap(session, main, info):
    check(session.tool("xdotool", "windowunmap", info) is not None, "xdotool failed")


def put_behind_by_click(session, main, info):
    # The window manager raises the window the user clicks; a spot of the main window that
    # takes no click.
    session.click(main, (20, 300))
    wait_for("the main window to cover the info window",
             lambda: not ok_button_on_screen(session, info))


def put_behind_by_raise(session, main, info):
    check(session.tool("xdotool", "windowraise", main) is not None, "xdotool failed")
    wait_for("the main window to cover the info window",
             lambda: not ok_button_on_screen(session, info))


# Case: (with a window manager, what becomes of the info window before "Info" is clicked again)
CASES = {
    "minimised-openbox": (True, minimise),
    "other-desktop-openbox": (True, send_to_other_desktop),
    "destroyed": (False, destroy),
    "destroyed-openbox": (True, destroy),
    "unmapped": (False, unmap),
    "unmapped-openbox": (True, unmap),
    "behind": (False, put_behind_by_raise),
    "behind-openbox": (True, put_behind_by_click),
}


def check_back(session, window_manager):
    """The info window is shown, in front, not minimised and on the current desktop; returns
    it."""
    info = wait_for("the info window to come back", lambda: info_window.shown(session))
    wait_for("the info window in front of the main window",
             lambda: ok_button_on_screen(session, info))
    if window_manager:
        states = x11_properties.read(session, "_NET_WM_STATE", info) or []
        check("_NET_WM_STATE_HIDDEN" not in states, f"the info window is still hidden: {states}")
        desktop = x11_properties.read(session, "_NET_WM_DESKTOP", info)
        current = x11_properties.read(session, "_NET_CURRENT_DESKTOP")
        check(desktop == current, f"the info window is on desktop {desktop}, the user on {current}")
    return info


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    window_manager, lose = CASES[case]
    with Session(program, window_manager=window_manager) as session:
        main_window = started(session)
        info = info_window.open_from(session, main_window)
        lose(session, main_window, info)
        session.click(main_window, centre(info_window.INFO_LABEL))
        info = check_back(session, window_manager)
        info_window.dismiss(session, info)
        check(session.alive(), f"the program ended with status {session.process.returncode}")
        output = session.output()
    check(not output, f"the program wrote {output!r}")


if __name__ == "__main__":
    run_test(main)
