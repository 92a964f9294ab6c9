# SPDX-License-Identifier: MIT
"""A session bus of a test's own, with the desktop's accessibility service on it when asked for:
dbus-daemon on a private socket, at-spi-bus-launcher and the accessibility bus and registry it
starts. Any of them can be stopped (SIGSTOP) to stand for a bus that takes connections and never
answers. Leaving the `with` block kills them all, whatever they started included."""

import os
import signal
import subprocess

from harness import _die_with_parent, check, wait_for

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def descendants(pid):
    """The ids of the processes `pid` started, and of those they started."""
    found = []
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return found
    for task in tasks:
        try:
            with open(f"/proc/{pid}/task/{task}/children") as children:
                for child in map(int, children.read().split()):
                    found += [child, *descendants(child)]
        except OSError:
            pass
    return found


def signal_all(pids, number):
    for pid in pids:
        try:
            os.kill(pid, number)
        except ProcessLookupError:
            pass


class DesktopBus:
    """The session bus at `folder`/bus, started with `environment`; with the accessibility service
    when `accessibility` is true."""

    def __init__(self, folder, environment, accessibility=False):
        self.folder = folder
        self.address = None
        self._environment = environment
        self._accessibility = accessibility
        self._daemon = None
        self._launcher = None
        self._log = open(os.path.join(folder, "desktop-bus.log"), "a")

    def __enter__(self):
        try:
            self._daemon = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--print-address=1",
                 f"--address=unix:path={self.folder}/bus"],
                env=self._environment, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                stderr=self._log, preexec_fn=_die_with_parent)
            self.address = self._daemon.stdout.readline().decode().strip()
            check(self.address, "dbus-daemon did not give its address")
            if self._accessibility:
                self._launcher = subprocess.Popen(
                    [LAUNCHER, "--launch-immediately"],
                    env={**self._environment, "DBUS_SESSION_BUS_ADDRESS": self.address},
                    stdin=subprocess.DEVNULL, stdout=self._log, stderr=self._log,
                    preexec_fn=_die_with_parent)
                wait_for("the accessibility bus", lambda: self.has_owner("org.a11y.Bus"))
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, kind, error, trace):
        for process in (self._launcher, self._daemon):
            if process is not None:
                pids = [*descendants(process.pid), process.pid]
                signal_all(pids, signal.SIGKILL)
                signal_all(pids, signal.SIGCONT)
                process.wait()
        self._log.close()
        return False

    def has_owner(self, name):
        """Whether `name` is taken on the bus, asked with the D-Bus library's own tool."""
        done = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
            env={**self._environment, "DBUS_SESSION_BUS_ADDRESS": self.address},
            capture_output=True, text=True, timeout=10)
        return done.returncode == 0 and "boolean true" in done.stdout

    def stop(self):
        """Stops the session bus, with nothing it started."""
        signal_all([self._daemon.pid], signal.SIGSTOP)

    def stop_launcher(self):
        """Stops the accessibility service's launcher, which answers for it on the session bus."""
        signal_all([self._launcher.pid], signal.SIGSTOP)

    def stop_accessibility(self):
        """Stops the whole accessibility service: the launcher, its bus and the registry."""
        signal_all([self._launcher.pid, *descendants(self._launcher.pid)], signal.SIGSTOP)
