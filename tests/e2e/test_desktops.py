# SPDX-License-Identifier: MIT
"""The program on real desktops' compositors, headless: KWin and Mutter. On KDE Plasma it opens
natively on Wayland, where KWin centres and decorates it, without a maximize box, and draws it
sharp at the output's scale (its coins as drawn from their vectors at that scale); elsewhere, and
when the user asks for X11, through XWayland, where its frame is centred, no maximize is offered,
and the info window opens at the same place each time, from the first click in front of the main
window and active; so too on GNOME on X11 at scale 2, where
Mutter first tells a frame other than the one it draws. On two outputs, the info window opens on
the main window's. Either way the close request ends the program with status 0. On a GNOME
session without X11 it opens natively, not maximizable, where Mutter puts it, and so does the
info window, at the same place each time, over the main window where Mutter centres a window over
its parent; "Quitter" ends it with status 0.

    test_desktops.py PROGRAM CASE DRAW_COIN
"""

import os
import re
import subprocess
import tempfile

from PIL import Image, ImageChops

from desktop_session import KWinSession, MutterSession, MutterX11Session, SCREEN
from harness import COINS, WINDOW_SIZE, Inconclusive, check, run_test, wait_for
import info_window
from test_placement import CENTRE_TOLERANCE, check_centred, check_placed, frame_of, off_centre
from x11_properties import read, work_area



# From this version on, Mutter centres a Wayland window that has a parent over that parent, a third
# of the way down (Debian 12's Mutter 43 places it as any other window, by its own first fit).
MUTTER_CENTRES_OVER_PARENT = 48


def mutter_version():
    """The major version of the Mutter the tests start."""
    found = re.search(r"mutter (\d+)", subprocess.run(["mutter", "--version"], capture_output=True,
                                                      text=True).stdout)
    check(found, "mutter --version tells no version")
    return int(found[1])


def check_over_parent(parent, child):
    """`child` (x, y, width, height) lies over `parent` as Mutter centres a window over its parent:
    centred across, a third of the room down."""
    across = abs((2 * child[0] + child[2]) - (2 * parent[0] + parent[2])) / 2
    down = child[1] - (parent[1] + (parent[3] - child[3]) // 3)
    check(across <= 1 and abs(down) <= 1,
          f"the info window at {child} is not centred over the main window at {parent}")


# The most of a coin's pixels whose grey may differ by more than a sixth of the range from the coin
# drawn at the screen's scale. Drawn at scale 1 and enlarged to scale 2, as a compositor shows an
# X11 window there, 3.5 % of them do.
MOST_DIFFERING = 0.01


def share_differing(first, second):
    """The share of pixels whose grey differs by more than a sixth of the range between two
    pictures of the same size."""
    difference = ImageChops.difference(first.convert("L"), second.convert("L")).histogram()
    return sum(difference[43:]) / sum(difference)


def check_sharp(session, window, picture, ratio, draw_coin):
    """KWin shows the window (`picture`, its pixels `ratio` times its logical ones) at the
    output's scale, its 2 € coin as drawn from its vectors at that scale, not a smaller picture
    enlarged."""
    check(ratio == session.scale and picture.size == tuple(ratio * s for s in WINDOW_SIZE),
          f"KWin shows the window {picture.size} at scale {ratio}")
    x, y, width, height = (round(v * ratio) for v in COINS[0])
    shown = picture.crop((x, y, x + width, y + height))
    with tempfile.TemporaryDirectory() as folder:
        drawn_path = os.path.join(folder, "coin.png")
        subprocess.run([draw_coin, "0", str(session.scale), drawn_path], check=True)
        with Image.open(drawn_path) as drawn:
            differing = share_differing(shown, drawn)
    print(f"2 € coin at scale {ratio}: {100 * differing:.1f} % of its pixels differ from the "
          "coin drawn at that scale", flush=True)
    check(differing <= MOST_DIFFERING, f"the coin is not drawn at scale {ratio}")


def check_wayland(session, draw_coin):
    """The window shows natively (no X11 window), at its size, centred, not maximizable and
    sharp."""
    windows = wait_for("the window to show in KWin", session.kwin_windows)
    check(len(windows) == 1, f"KWin lists {windows}")
    window = windows[0]
    print(f"KWin: {window}", flush=True)
    found = session.tool("xdotool", "search", "--pid", str(session.process.pid)) or ""
    check(not found, f"the program also made X11 windows {found.split()}")
    check(tuple(window["inside"][2:]) == WINDOW_SIZE, f"the window's inside is {window['inside']}")
    check(window["frame"][3] > WINDOW_SIZE[1], "KWin draws no title bar on the window")
    check_centred(window["frame"], window["area"], "main window")
    check(not window["maximizable"], "KWin offers to maximize the window")
    check(window["scale"] in (None, session.scale), f"KWin's output is at scale {window['scale']}")
    shown = session.screenshot(window)
    if shown:
        check_sharp(session, window, *shown, draw_coin)
    session.close_in_kwin()
    if not shown:
        raise Inconclusive("KWin takes no screenshots here: the coin's sharpness is unchecked")


def check_mutter_wayland(session):
    """The program opens natively (there is no X11), not maximizable; the info window opens twice
    at the same place, wherever Mutter puts it; "Quitter" ends the program."""
    main = wait_for("Mutter to place the main window", session.placements)[0][1]
    print(f"Mutter placed the main window at {main}", flush=True)
    check(all(a >= b for a, b in zip(main[2:], WINDOW_SIZE)), f"the main window is {main[2:]}")
    places = []
    for showing in range(2):
        session.press("Info")
        places.append(wait_for("Mutter to place the info window",
                               lambda: session.placements()[showing + 1:])[0][1])
        session.press("OK")
    print(f"Mutter placed the info window at {places}", flush=True)
    check(places[0] == places[1], f"the info window opened at {places}")
    version = mutter_version()
    if version >= MUTTER_CENTRES_OVER_PARENT:
        check_over_parent(main, places[0])
    else:
        print(f"Mutter {version} places the info window whatever its parent", flush=True)
    offered = re.findall(r"maximizable = (\d)", session.mutter_log())
    check(offered and set(offered) == {"0"}, f"Mutter offers to maximize a window: {offered}")
    session.quit_by_press()


def check_in_front(session, info, main):
    """The info window, just opened, is the active window and lies above the main window: a window
    manager that denies a new window the focus puts it behind the window that has it (Mutter),
    where the info window, centred over the main window, would not show at all."""
    wait_for("the info window to be the active one",
             lambda: read(session, "_NET_ACTIVE_WINDOW") == [int(info)])
    stacking = read(session, "_NET_CLIENT_LIST_STACKING") or []
    check(int(info) in stacking and stacking.index(int(info)) > stacking.index(int(main)),
          f"the info window {info} is not above the main window {main}: {stacking}")


def centred_frame(session, window, area, what):
    """The frame of `window` once centred in `area`. KWin tells the frame only as it frames the
    window, Mutter first tells one other than the one it draws: the program then moves the window
    to centre the frame told; Mutter 48's frames, drawn by a client of its own, come a moment after
    the window."""
    def centred():
        frame = frame_of(session, window)
        return frame if max(off_centre(frame, area, a) for a in (0, 1)) <= CENTRE_TOLERANCE else None

    return wait_for(f"the {what}'s frame to come to the centre", centred)


def check_x11(session, outputs, scale=1):
    window = session.main_window()
    size = tuple(scale * v for v in WINDOW_SIZE)
    check(session.geometry(window)[2:] == size, f"size {session.geometry(window)[2:]}")
    centred_frame(session, window, work_area(session), "main window")
    check_placed(session, window, "main window")
    actions = read(session, "_NET_WM_ALLOWED_ACTIONS", window) or []
    check(not [a for a in actions if "MAXIMIZE" in a], f"the window manager offers {actions}")
    if outputs > 1:
        # The second output, to the right of the first.
        check(session.tool("xdotool", "windowmove", "--sync", window, str(SCREEN[0] + 100), "60")
              is not None, "xdotool could not move the main window")
        wait_for("the main window on the second output",
                 lambda: frame_of(session, window)[0] >= SCREEN[0])
    # The second output, else the available area.
    area = (SCREEN[0], 0) + SCREEN if outputs > 1 else work_area(session)
    info = info_window.open_from(session, window, scale)
    check_in_front(session, info, window)
    first = centred_frame(session, info, area, "info window")
    if outputs == 1:
        check_placed(session, info, "info window")
    info_window.dismiss(session, info, scale)
    again = centred_frame(session, info_window.open_from(session, window, scale), area,
                          "info window")
    check(again == first, f"the info window opened again at {again}, first at {first}")
    session.close(window)


X11 = {"QT_QPA_PLATFORM": "xcb"}

# Case: (the session, the environment the program starts with (None: on the session's bus with
# its controls published to AT-SPI, to press them), the checks, given the session and the
# coin-drawing tool)
CASES = {
    "kwin-wayland": (lambda p: KWinSession(p), {}, check_wayland),
    "kwin-wayland-scale-2": (lambda p: KWinSession(p, scale=2), {}, check_wayland),
    "kwin-x11": (lambda p: KWinSession(p), X11, lambda s, _: check_x11(s, 1)),
    "kwin-two-outputs": (lambda p: KWinSession(p, outputs=2), X11, lambda s, _: check_x11(s, 2)),
    "mutter-x11": (lambda p: MutterSession(p), {}, lambda s, _: check_x11(s, 1)),
    "gnome-x11-scale-2": (lambda p: MutterX11Session(p, 2), {}, lambda s, _: check_x11(s, 1, 2)),
    "mutter-wayland": (lambda p: MutterSession(p, xwayland=False), None,
                       lambda s, _: check_mutter_wayland(s)),
}


def main(program, case, draw_coin):
    check(case in CASES, f"unknown case {case}")
    make_session, settings, checks = CASES[case]
    with make_session(program) as session:
        if settings is None:
            session.start_accessible()
        else:
            session.start(**settings)
        checks(session, draw_coin)


if __name__ == "__main__":
    run_test(main)
