# SPDX-License-Identifier: MIT
"""An assistive technology that listens and does nothing more: registers for the events a screen
reader follows, so that the program's AT-SPI bridge sends them, and counts them. Prints
"listening" once registered, and the count of events heard when it is ended (SIGTERM).
Usage: atspi_listener.py   (on the session bus of the program measured)"""

import signal

import pyatspi
from gi.repository import GLib

# The events Orca follows in a window like the program's.
EVENTS = ["focus:", "window:activate", "window:deactivate", "object:announcement",
          "object:children-changed", "object:property-change:accessible-name",
          "object:property-change:accessible-description", "object:state-changed:checked",
          "object:state-changed:focused", "object:state-changed:showing",
          "object:state-changed:sensitive", "object:text-changed", "object:text-caret-moved"]

heard = 0


def count(_event):
    global heard
    heard += 1


def stop():
    print(heard, flush=True)
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
pyatspi.Registry.registerEventListener(count, *EVENTS)
print("listening", flush=True)
pyatspi.Registry.start()
