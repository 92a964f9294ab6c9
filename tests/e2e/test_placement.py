# SPDX-License-Identifier: MIT
"""Where the windows open: centred in the screen's available area when they fit, else with the
top-left corner of their frame at the area's edge, never beyond it, so the title bar stays
within reach. Both the main window and the info window, on screens and at scales that make the
main window too large, with and without a window manager (whose frame counts, and which keeps a
strip at the top of the screen free).

    test_placement.py PROGRAM CASE
"""

from harness import Session, check, run_test
import info_window
from x11_properties import frame_extents, work_area

# Case: (screen size, screen scale, with a window manager, where the main window is moved before
# "Info" is clicked so that the label is on the screen)
CASES = {
    "small-screen": ((640, 480), 1, False, None),
    "small-screen-openbox": ((640, 480), 1, True, None),
    "scale-2": ((1280, 1024), 2, False, None),
    "scale-2-openbox": ((1280, 1024), 2, True, None),
    "fits-openbox": ((1024, 768), 1, True, None),
    "info-too-wide": ((640, 480), 2, False, (-1000, 0)),
}


def check_placed(session, window, what):
    x, y, width, height = session.geometry(window)
    left, right, top, bottom = frame_extents(session, window)
    frame = (x - left, y - top, width + left + right, height + top + bottom)
    area = work_area(session)
    print(f"{what}: frame {frame} in the available area {area}", flush=True)
    for axis, side, client_start, client_size, frame_extra in (
            (0, "left", x, width, left + right), (1, "top", y, height, top + bottom)):
        start, size = frame[axis], frame[axis + 2]
        area_start, area_size = area[axis], area[axis + 2]
        check(start >= area_start, f"the {what}'s {side} edge is beyond the available area")
        if size > area_size:
            check(start == area_start,
                  f"the {what} is too large, yet its {side} edge is not at the area's")
        else:
            # A window's frame is not known before the window manager frames it: the window is
            # centred as it is, and its frame may then put it off centre by as much as the frame.
            off_centre = abs(2 * client_start + client_size - (2 * area_start + area_size)) / 2
            check(off_centre <= frame_extra + 1,
                  f"the {what} is {off_centre} pixels off centre from the {side}")


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    screen, scale, window_manager, moved_to = CASES[case]
    with Session(program, screen=screen, window_manager=window_manager) as session:
        session.start(QT_SCALE_FACTOR=str(scale))
        window = session.main_window()
        check_placed(session, window, "main window")
        if moved_to:
            check(session.tool("xdotool", "windowmove", "--sync", window, *map(str, moved_to))
                  is not None, "xdotool could not move the main window")
        check_placed(session, info_window.open_from(session, window, scale), "info window")


if __name__ == "__main__":
    run_test(main)
