# SPDX-License-Identifier: MIT
"""Where the windows open: their frame, title bar included, centred in the screen's available
area when it fits, else with its top-left corner at the area's edge, never beyond it, so the title
bar stays within reach. Both the main window and the info window, on screens and at scales that
make the main window too large, with and without a window manager (whose frame counts, and which
keeps a strip at the top of the screen free). The info window opens at the same place each time;
when the available area shrinks, the windows that no longer fit move back inside it.

    test_placement.py PROGRAM CASE
"""

from harness import Session, check, run_test, wait_for
import info_window
from x11_properties import frame_extents, work_area

# How far a frame's centre may be from the area's: the halves of odd sizes.
CENTRE_TOLERANCE = 2

# Case: (screen size, screen scale, with a window manager, where the main window is moved before
# "Info" is clicked so that the label is on the screen, the strips (top, left) openbox then keeps
# free to shrink the available area)
CASES = {
    "small-screen": ((640, 480), 1, False, None, None),
    "small-screen-openbox": ((640, 480), 1, True, None, None),
    "scale-2": ((1280, 1024), 2, False, None, None),
    "scale-2-openbox": ((1280, 1024), 2, True, None, None),
    "fits": ((1024, 768), 1, False, None, None),
    "fits-openbox": ((1024, 768), 1, True, None, None),
    "info-too-wide": ((640, 480), 2, False, (-1000, 0), None),
    "area-shrinks-openbox": ((1024, 768), 1, True, None, (100, 200)),
}


def frame_of(session, window):
    x, y, width, height = session.geometry(window)
    left, right, top, bottom = frame_extents(session, window)
    return (x - left, y - top, width + left + right, height + top + bottom)


def check_inside(session, window, what):
    """The window's frame lies within the available area, or starts at its edge where it does
    not fit; returns the frame and the area."""
    frame, area = frame_of(session, window), work_area(session)
    print(f"{what}: frame {frame} in the available area {area}", flush=True)
    for axis, side in ((0, "left"), (1, "top")):
        start, size = frame[axis], frame[axis + 2]
        area_start, area_size = area[axis], area[axis + 2]
        check(start >= area_start, f"the {what}'s {side} edge is beyond the available area")
        if size > area_size:
            check(start == area_start,
                  f"the {what} is too large, yet its {side} edge is not at the area's")
        else:
            check(start + size <= area_start + area_size,
                  f"the {what}'s far edge from the {side} is beyond the available area")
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
            session.keep_free(*shrink)
            for shown, what in ((window, "main window"), (info, "info window")):
                wait_for(f"the {what} to move inside the smaller area",
                         lambda shown=shown: inside(session, shown))
                check_inside(session, shown, what)


def inside(session, window):
    x, y, width, height = frame_of(session, window)
    area_x, area_y, area_width, area_height = work_area(session)
    return (area_x <= x and area_y <= y and x + width <= area_x + area_width
            and y + height <= area_y + area_height)


if __name__ == "__main__":
    run_test(main)
