# SPDX-License-Identifier: MIT
"""Reads X window properties as window managers and taskbars see them, through xprop."""

import ast

from harness import check


def read(session, name, window=None):
    """The value of the property `name` of `window` (an id; the root window when None): the
    text of a text property, else a list of atom names, numbers or window ids (as ints); None
    when the window has no such property."""
    target = ("-root",) if window is None else ("-id", str(window))
    output = session.tool("xprop", "-notype", *target, name)
    check(output is not None, f"xprop could not read {name} of window {window}")
    line = output.strip()
    if line.startswith(f"{name}: window id # "):
        return [int(item, 16) for item in line.split("#", 1)[1].split(",")]
    if not line.startswith(f"{name} ="):
        return None  # "not found.", "no such atom on any window."
    value = line.split("=", 1)[1].strip()
    if value.startswith('"'):
        return ast.literal_eval(value)
    return [item.strip() for item in value.split(",") if item.strip()]


def work_area(session):
    """The screen's available area (x, y, width, height) as the window manager sets it, or the
    whole screen when there is none."""
    area = read(session, "_NET_WORKAREA")
    return tuple(int(v) for v in area[:4]) if area else (0, 0) + tuple(session.screen)


def frame_extents(session, window):
    """The window manager's frame around `window`: (left, right, top, bottom), zeros with none."""
    extents = read(session, "_NET_FRAME_EXTENTS", window)
    return tuple(int(v) for v in extents) if extents else (0, 0, 0, 0)
