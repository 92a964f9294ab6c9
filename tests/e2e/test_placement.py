# SPDX-License-Identifier: MIT
"""Where the windows open: their frame, title bar included, centred in the screen's available
area when it fits, else with its top-left corner at the area's edge, never beyond it, so the title
bar stays within reach. Both the main window and the info window, on screens and at scales that
make the main window too large, with and without a window manager (whose frame counts, and which
keeps a strip at the top of the screen free). The info window opens at the same place each time;
when the available area shrinks (strips kept free by the window manager, a smaller screen
resolution), the windows that no longer fit move back inside it, top-left corner first.

    test_placement.py PROGRAM CASE
"""

import re

from harness import Session, check, run_test, wait_for
import info_window
from x11_properties import frame_extents, read, work_area

# How far a frame's centre may be from the area's: the halves of odd sizes.
CENTRE_TOLERANCE = 2

# Case: (screen size, screen scale, with a window manager, where the main window is moved before
# "Info" is clicked so that the label is on the screen, what then shrinks the available area)
CASES = {
    "small-screen": ((640, 480), 1, False, None, None),
    "small-screen-openbox": ((640, 480), 1, True, None, None),
    "scale-2": ((1280, 1024), 2, False, None, None),
    "scale-2-openbox": ((1280, 1024), 2, True, None, None),
    "fits": ((1024, 768), 1, False, None, None),
    "fits-openbox": ((1024, 768), 1, True, None, None),
    "info-too-wide": ((640, 480), 2, False, (-1000, 0), None),
    "area-shrinks-openbox": ((1024, 768), 1, True, None, lambda s: s.keep_free(100, 200)),
    # Smaller than the main window: its top-left corner goes to the screen's.
    "screen-shrinks": ((1920, 1080), 1, False, None, lambda s: s.resize_screen(600, 400)),
    "screen-shrinks-openbox": ((1920, 1080), 1, True, None, lambda s: s.resize_screen(1024, 768)),
}


def frame_of(session, window):
    """The window's frame (x, y, width, height) as the window manager tells it, else the window
    it put the window in less that window's invisible borders (Mutter 48 tells the frame only
    until it has framed the window, in a window drawn by a client of its own), else the window
    itself."""
    x, y, width, height = session.geometry(window)
    left, right, top, bottom = frame_extents(session, window)
    if (left, right, top, bottom) == (0, 0, 0, 0):
        tree = session.tool("xwininfo", "-tree", "-id", window) or ""
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
        if parent and f"Root window id: {parent[1]} " not in tree:
            x, y, width, height = session.geometry(parent[1])
            borders = read(session, "_GTK_FRAME_EXTENTS", parent[1]) or (0, 0, 0, 0)
            left, right, top, bottom = (-int(v) for v in borders)
    return (x - left, y - top, width + left + right, height + top + bottom)


def outside(frame, area, what):
    """How `frame` fails to lie within `area`, or to start at its edge along an axis where it does
    not fit: a message, or None when it does not."""
    for axis, side in ((0, "left"), (1, "top")):
        start, size = frame[axis], frame[axis + 2]
        area_start, area_size = area[axis], area[axis + 2]
        if start < area_start:
            return f"the {what}'s {side} edge is beyond the available area"
        if size > area_size and start != area_start:
            return f"the {what} is too large, yet its {side} edge is not at the area's"
        if size <= area_size and start + size > area_start + area_size:
            return f"the {what}'s far edge from the {side} is beyond the available area"
    return None


def check_inside(session, window, what):
    """The window's frame lies within the available area, or starts at its edge where it does
    not fit; returns the frame and the area."""
    frame, area = frame_of(session, window), work_area(session)
    print(f"{what}: frame {frame} in the available area {area}", flush=True)
    fault = outside(frame, area, what)
    check(fault is None, fault)
    return frame, area


def off_centre(frame, area, axis):
    """How far the centre of `frame` is from the centre of `area` along `axis` (0: x, 1: y)."""
    return abs(2 * frame[axis] + frame[axis + 2] - (2 * area[axis] + area[axis + 2])) / 2


def check_centred(frame, area, what):
    """Along each axis where `frame` fits in `area`, its centre is the area's."""
    for axis, side in ((0, "left"), (1, "top")):
        if frame[axis + 2] <= area[axis + 2]:
            off = off_centre(frame, area, axis)
            check(off <= CENTRE_TOLERANCE,
                  f"the {what}'s frame is {off} pixels off centre from the {side}")


def check_placed(session, window, what):
    frame, area = check_inside(session, window, what)
    check_centred(frame, area, what)
    return frame


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    screen, scale, window_manager, moved_to, shrink = CASES[case]
    with Session(program, screen=screen, window_manager=window_manager) as session:
        session.start(QT_SCALE_FACTOR=str(scale))
        window = session.main_window()
        check_placed(session, window, "main window")
        if moved_to:
            check(session.tool("xdotool", "windowmove", "--sync", window, *map(str, moved_to))
                  is not None, "xdotool could not move the main window")
        info = info_window.open_from(session, window, scale)
        first = check_placed(session, info, "info window")
        info_window.dismiss(session, info, scale)
        again = info_window.open_from(session, window, scale)
        check(frame_of(session, again) == first,
              f"the info window opened again at {frame_of(session, again)}, first at {first}")
        if shrink:
            shrink(session)
            for shown, what in ((window, "main window"), (info, "info window")):
                wait_for(f"the {what} to move inside the smaller area", lambda shown=shown: outside(
                    frame_of(session, shown), work_area(session), what) is None)
                check_inside(session, shown, what)


if __name__ == "__main__":
    run_test(main)
