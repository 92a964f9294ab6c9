# SPDX-License-Identifier: MIT
"""What window managers and taskbars read on the program's windows, with and without a window
manager: the main window's title is blank (never the program's name); the info window is titled
"Info", has no owner, is a normal window kept out of the taskbar, is not kept above the main
window, and is the same window each time it is shown.

    test_window_properties.py PROGRAM (no-window-manager|openbox)
"""

from harness import Session, check, run_test, wait_for
import info_window
from x11_properties import read

CASES = {"no-window-manager": False, "openbox": True}

SKIP_TASKBAR = "_NET_WM_STATE_SKIP_TASKBAR"
ALLOWED_TYPES = ("_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_DIALOG")
BLANK_SPOT = (20, 580)  # the black margin at the bottom left of the main window


def check_main_window(session, window):
    for name in ("WM_NAME", "_NET_WM_NAME"):
        title = read(session, name, window)
        check(title is not None and not title.strip(), f"the main window's {name} is {title!r}")
    check(SKIP_TASKBAR not in (read(session, "_NET_WM_STATE", window) or []),
          "the main window is kept out of the taskbar")
    check(read(session, "_NET_WM_ICON", window), "the main window has no icon")


def check_info_window(session, info):
    for name in ("WM_NAME", "_NET_WM_NAME"):
        title = read(session, name, info)
        check(title == "Info", f"the info window's {name} is {title!r}")
    owner = read(session, "WM_TRANSIENT_FOR", info)
    check(owner is None, f"the info window is transient for {owner}")
    types = read(session, "_NET_WM_WINDOW_TYPE", info) or []
    check(types and types[0] in ALLOWED_TYPES, f"the info window's type is {types}")
    states = read(session, "_NET_WM_STATE", info) or []
    check(SKIP_TASKBAR in states, f"the info window's states are {states}")


def stacked_above(session, upper, lower):
    """Whether the window manager stacks `upper` above `lower`."""
    stacking = read(session, "_NET_CLIENT_LIST_STACKING") or []
    check(int(upper) in stacking and int(lower) in stacking,
          f"the windows are not both in the stacking list {stacking}")
    return stacking.index(int(upper)) > stacking.index(int(lower))


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    with Session(program, window_manager=CASES[case]) as session:
        session.start()
        window = session.main_window()
        session.wait_until_drawn(window)
        check_main_window(session, window)

        info = info_window.open_from(session, window)
        check_info_window(session, info)
        if session.window_manager:
            wait_for("the new info window on top", lambda: stacked_above(session, info, window))
            session.click(window, BLANK_SPOT)
            wait_for("a click on the main window to raise it above the info window",
                     lambda: stacked_above(session, window, info))

        # "Info" again brings the same window back on top; hidden and shown again, it is still
        # the same window, and has its states again after a window manager dropped them.
        check(info_window.open_from(session, window) == info, "a second info window opened")
        if session.window_manager:
            wait_for("\"Info\" to raise the info window", lambda: stacked_above(session, info, window))
        info_window.dismiss(session, info)
        check(info_window.open_from(session, window) == info, "a second info window opened")
        check_info_window(session, info)
        session.quit(window)


if __name__ == "__main__":
    run_test(main)
