# SPDX-License-Identifier: MIT
"""Presses a control of the running program through AT-SPI, as assistive technology does: for
compositors that take no input from the tests. Run with Debian's Python (it has the AT-SPI
bindings) on the program's session bus, which its accessibility bus hangs off.
Usage: atspi_press.py PID NAME: waits until a showing control named NAME is there, presses it."""

import sys
import time

import pyatspi

PATIENCE_S = 30.0


def showing_named(pid, name):
    """A showing control named `name` in any window of the program `pid`, or None. Qt may
    register the program twice, once with no window."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.get_process_id() != pid:
            continue
        found = pyatspi.findDescendant(application, lambda a: a is not None and a.name == name
                                       and a.getState().contains(pyatspi.STATE_SHOWING))
        if found is not None:
            return found
    return None


def main(pid, name):
    deadline = time.monotonic() + PATIENCE_S
    while (control := showing_named(int(pid), name)) is None:
        if time.monotonic() > deadline:
            sys.exit(f"atspi_press: no control named {name!r} shows")
        time.sleep(0.05)
    action = control.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        sys.exit(f"atspi_press: {name!r} offers {names}, no Press")
    action.doAction(names.index("Press"))


if __name__ == "__main__":
    main(*sys.argv[1:])
