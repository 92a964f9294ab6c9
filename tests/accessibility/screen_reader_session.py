# SPDX-License-Identifier: MIT
"""A private desktop with a real screen reader for the end-to-end tests: on top of the harness's
Xvfb and openbox, a D-Bus session bus, the accessibility bus and its registry, speech-dispatcher
speaking French through espeak-ng into a null ALSA sink with its log at level 5, and Orca with its
debug log, in a French locale of its own; then the program. Everything runs on private sockets
and folders and is ended, by process id, however the test ends."""

import os
import pty
import re
import subprocess
import threading
import time
import tty

from gi.repository import Gio, GLib
from harness import (PATIENCE_S, SANITIZED, Session, _die_with_parent, become_subreaper, check,
                     descendants, kill, reap, wait_for)
from speech_service import SpeechLog, configure

LOCALE = "fr_FR.UTF-8"
# How long a change may take to be spoken: Orca and speech-dispatcher are slow to start on a
# loaded machine, but once running they speak within a second.
SPEECH_S = 10.0 if SANITIZED else 5.0

# What Orca says it speaks, in its debug log.
_ORCA_SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?[\[{]|$)", re.MULTILINE)
# Orca's debug log once it has handled a press of the left mouse button (Orca 43, then 48).
_PRESS_TAKEN = re.compile(r"^\^{5} (?:PROCESS|FINISHED \S+) OBJECT EVENT mouse:button:1p \^{5}$",
                          re.MULTILINE | re.IGNORECASE)
# How much of Orca's debug log a failed test shows.
ORCA_LOG_TAIL = 200


class ScreenReaderSession(Session):
    """The harness's session with openbox, plus the screen reader's desktop. Orca starts with the
    session; `start()` then starts the program, which finds the accessibility bus enabled."""

    def __init__(self, program):
        super().__init__(program, window_manager=True)
        self._bus = None
        self._bus_address = None
        self._helpers = []  # started here, in order: ended in reverse
        self._orca = None
        self._orca_log = None
        self._pty = None
        self._speech = SpeechLog(self._folder("logs"))

    # ---- Start and end.

    def _start_servers(self):
        become_subreaper()
        self._make_folders()
        super()._start_servers()
        self._start_session_bus()
        self._start_helper(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           "at-spi-bus-launcher")
        wait_for("the accessibility bus", lambda: self._name_has_owner("org.a11y.Bus"))
        self._start_helper(["speech-dispatcher", "--run-single", "--timeout", "0"],
                           "speech-dispatcher")
        wait_for("speech-dispatcher's socket", lambda: os.path.exists(
            os.path.join(self._folder("runtime"), "speech-dispatcher", "speechd.sock")))
        self._start_orca()

    def _make_folders(self):
        for name in ("home", "config", "data", "cache", "locale", "logs",
                     "bin"):
            os.makedirs(self._folder(name), exist_ok=True)
        os.makedirs(self._folder("runtime"), mode=0o700, exist_ok=True)
        # A French locale of the session's own, as a French desktop has one.
        done = subprocess.run(["localedef", "-i", "fr_FR", "-f", "UTF-8",
                               os.path.join(self._folder("locale"), LOCALE)],
                              capture_output=True, text=True)
        check(done.returncode in (0, 1) and os.path.isdir(
            os.path.join(self._folder("locale"), LOCALE)),
            f"localedef could not make {LOCALE}: {done.stderr.strip()}")
        configure(self._folder("home"), self._folder("config"), self._folder("logs"))
        # Orca will not start while another Orca of the same user runs, which it asks pgrep:
        # this one belongs to the test alone.
        shim = self._folder("bin/pgrep")
        with open(shim, "w") as script:
            script.write("#!/bin/sh\nexit 1\n")
        os.chmod(shim, 0o755)

    def _start_session_bus(self):
        self._bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1",
             f"--address=unix:path={self._folder('runtime')}/bus"],
            env=self.environment(), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=self._log("dbus-daemon"), preexec_fn=_die_with_parent)
        self._helpers.append(self._bus)
        self._bus_address = self._bus.stdout.readline().decode().strip()
        check(self._bus_address, "dbus-daemon did not give its address")

    def _start_orca(self):
        # Orca's debug log goes to a terminal, which Python writes line by line.
        master, slave = pty.openpty()
        tty.setraw(slave)
        self._pty = (master, slave)  # the terminal stays open while Orca may write to it
        self._orca_log = open(self._orca_log_path(), "wb", buffering=0)
        threading.Thread(target=self._copy_orca_log, daemon=True).start()
        path = self._folder("bin") + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin")
        self._orca = self._start_helper(["orca", f"--debug-file={os.ttyname(slave)}"], "orca",
                                        PATH=path)
        # Orca says it started once it listens to the desktop.
        wait_for("Orca to start and speak", self.spoken, timeout=2 * PATIENCE_S)

    def _copy_orca_log(self):
        while True:
            try:
                data = os.read(self._pty[0], 65536)
            except OSError:
                return
            if not data:
                return
            self._orca_log.write(data)

    def _start_helper(self, command, name, **settings):
        process = subprocess.Popen(command, env=self.environment(**settings),
                                   stdin=subprocess.DEVNULL, stdout=self._log(name),
                                   stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)
        self._helpers.append(process)
        return process

    def __exit__(self, kind, error, trace):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        # The helpers and whatever they started in turn (the accessibility bus and its
        # registry, speech-dispatcher's output module, dconf), the latest first.
        for helper in reversed(self._helpers):
            for pid in [*descendants(helper.pid), helper.pid]:
                kill(pid)
            helper.wait()
        reap()
        for end in self._pty or ():
            os.close(end)
        if kind is not None and kind is not SystemExit:
            for name in ("orca", "speech-dispatcher", "at-spi-bus-launcher", "dbus-daemon"):
                self._print_log(name, os.path.join(self._dir.name, name + ".log"))
            tail = "\n".join(self.orca_log().splitlines()[-ORCA_LOG_TAIL:])
            print(f"--- Orca's debug log, its end ---\n{tail}", flush=True)
            print(f"--- spoken ---\n{self.spoken()}", flush=True)
        return super().__exit__(kind, error, trace)

    # ---- Places and environment.

    def _folder(self, name):
        return os.path.join(self._dir.name, name)

    def _log(self, name):
        return open(os.path.join(self._dir.name, name + ".log"), "a")

    def environment(self, **settings):
        home = {
            "HOME": self._folder("home"),
            "XDG_CONFIG_HOME": self._folder("config"),
            "XDG_DATA_HOME": self._folder("data"),
            "XDG_CACHE_HOME": self._folder("cache"),
            "LANG": LOCALE,
            "LOCPATH": self._folder("locale"),
        }
        if self._bus_address:
            home["DBUS_SESSION_BUS_ADDRESS"] = self._bus_address
        return super().environment(**{**home, **settings})

    def start(self, *arguments, **settings):
        return super().start(*arguments, QT_QPA_PLATFORM="xcb", **settings)

    def _name_has_owner(self, name):
        bus = Gio.DBusConnection.new_for_address_sync(
            self._bus_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        try:
            reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner",
                                  GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE,
                                  -1, None)
            return reply.unpack()[0]
        finally:
            bus.close_sync(None)

    def atspi_environment(self):
        """What a process needs to read the desktop through AT-SPI."""
        return {k: self.environment()[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}

    # ---- What was said.

    def spoken(self):
        """Every text the speech engine received so far, in order."""
        return self._speech.spoken()

    def cancels(self):
        """When speech-dispatcher was told to cut short what it was saying, in order."""
        return self._speech.cancels()

    def wait_for_speech(self, since, words, timeout=SPEECH_S):
        """Waits until a text the engine received after the first `since` texts contains
        `words`, and returns it."""

        def find():
            return next((u for u in self.spoken()[since:] if words in u.text), None)

        return wait_for(f"{words!r} to be spoken (spoken since: {self.spoken()[since:]})", find,
                        timeout=timeout, interval=0.05)

    def _orca_log_path(self):
        return os.path.join(self._dir.name, "orca-debug.log")

    def orca_log(self):
        """Orca's debug log so far."""
        with open(self._orca_log_path(), errors="replace") as log:
            return log.read()

    def orca_log_size(self):
        return os.path.getsize(self._orca_log_path())

    def _orca_log_since(self, since):
        with open(self._orca_log_path(), "rb") as log:
            log.seek(since)
            return log.read().decode(errors="replace")

    def orca_said(self, since):
        """What Orca logged it was speaking after the first `since` bytes of its debug log."""
        return _ORCA_SPEECH.findall(self._orca_log_since(since))

    def held_click(self, window, point):
        """A left click at `point` in window coordinates, the button held down until Orca has
        taken the press, as a hand holds it. Orca 43 cuts short what is being said when it takes
        a press, which the desktop reports some time after the press, as it polls the pointer:
        taken after a quicker click, the press would cut short the program's answer to it."""
        x, y = point
        since = self.orca_log_size()
        check(self.tool("xdotool", "mousemove", "--window", window, str(x), str(y), "mousedown",
                        "1") is not None, "xdotool could not press the mouse button")
        try:
            wait_for("Orca to take the press of the mouse button",
                     lambda: _PRESS_TAKEN.search(self._orca_log_since(since)))
        finally:
            check(self.tool("xdotool", "mouseup", "1") is not None,
                  "xdotool could not release the mouse button")

    def press(self, *keys):
        """Presses `keys` one after the other, as a person would."""
        check(self.tool("xdotool", "key", "--delay", "100", *keys) is not None,
              f"xdotool could not press {keys}")

