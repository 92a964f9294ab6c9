# SPDX-License-Identifier: MIT
"""Private headless sessions of real desktops' compositors for the end-to-end tests: KWin
(kwin_wayland --virtual) and Mutter (mutter --headless), each with a session bus of its own,
or Mutter as the window manager of an X server (GNOME on X11) at a scale of its own,
XWayland (but for a Wayland-only Mutter) and at most one copy of the program on it. The X side is
asked as on Xvfb; KWin's own windows are read through its scripting interface on the private bus,
and what it shows of them through its screenshot interface; Mutter's through its debugging log;
the program's controls are pressed through AT-SPI where no input reaches it."""

import itertools
import json
import os
import shutil
import re
import signal
import subprocess
import time

import gi
from PIL import Image

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402  (after the version is chosen)

from harness import PATIENCE_S, Session, _die_with_parent, check, clean_environment, wait_for

SOCKET = "wayland-e2e"
SCREEN = (1024, 768)

# Run as the compositor's session: hands the session's addresses over, then waits.
_SESSION_SCRIPT = """#!/bin/sh
env | grep -E '^(DISPLAY|WAYLAND_DISPLAY|XAUTHORITY|DBUS_SESSION_BUS_ADDRESS)=' > "$0.env.part"
mv "$0.env.part" "$0.env"
exec sleep 100000
"""

# KWin's windows, by the name of KWin 5 and of KWin 6.
_WINDOWS = "(workspace.windowList ? workspace.windowList() : workspace.clientList())"
# A KWin script that prints what KWin knows of each window.
_LIST_WINDOWS = """
var clients = %s, found = [];
for (var i = 0; i < clients.length; ++i) {
    var c = clients[i];
    var f = c.frameGeometry, b = c.bufferGeometry;
    var a = workspace.clientArea(KWin.PlacementArea, c);
    found.push({pid: c.pid, id: String(c.internalId), caption: c.caption,
                frame: [f.x, f.y, f.width, f.height],
                inside: [b.x, b.y, b.width, b.height], maximizable: c.maximizable,
                area: [a.x, a.y, a.width, a.height],
                scale: workspace.windowList ? c.output.devicePixelRatio : null});
}
print("ZEVOVOD-WINDOWS " + JSON.stringify(found));
""" % _WINDOWS
_CLOSE_WINDOWS = """
var clients = %s;
for (var i = 0; i < clients.length; ++i)
    if (clients[i].pid === %%d)
        clients[i].closeWindow();
""" % _WINDOWS


class DesktopSession(Session):
    """A headless compositor started by `command` (its session script appended), whose XWayland,
    if any, is the session's X display; `desktop` is the XDG_CURRENT_DESKTOP the program sees."""

    desktop = None
    # What the compositor's environment adds to the tests' own.
    compositor_settings = {}

    def __init__(self, program):
        super().__init__(program)
        self._compositor = None
        self._addresses = {}
        self._log = None

    def compositor_command(self, session_script):
        raise NotImplementedError

    def write_settings(self, config):
        """Writes the compositor's settings into the folder `config` before it starts."""

    def _start_servers(self):
        runtime = super().environment()["XDG_RUNTIME_DIR"]
        os.chmod(runtime, 0o700)
        # A home of its own: the compositor keeps its settings there, never in the user's.
        home = os.path.join(self._dir.name, "home")
        folders = {name: os.path.join(home, sub) for name, sub in (
            ("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
            ("XDG_STATE_HOME", ".local/state"), ("XDG_CACHE_HOME", ".cache"))}
        for folder in folders.values():
            os.makedirs(folder)
        self.write_settings(folders["XDG_CONFIG_HOME"])
        script = os.path.join(self._dir.name, "session.sh")
        with open(script, "w") as out:
            out.write(_SESSION_SCRIPT)
        os.chmod(script, 0o755)
        self._log = os.path.join(self._dir.name, "compositor.log")
        with open(self._log, "w") as log:
            self._compositor = subprocess.Popen(
                ["dbus-run-session", "--", *self.compositor_command(script)],
                env=clean_environment(XDG_RUNTIME_DIR=runtime, HOME=home, **folders,
                                      **self.compositor_settings),
                stdin=subprocess.DEVNULL,
                stdout=log, stderr=subprocess.STDOUT, preexec_fn=_die_with_parent,
                start_new_session=True)

        def ready():
            check(self._compositor.poll() is None,
                  f"the compositor ended with status {self._compositor.returncode}")
            return os.path.exists(script + ".env")

        wait_for("the compositor's session to start", ready)
        with open(script + ".env") as env:
            self._addresses = dict(line.rstrip("\n").split("=", 1) for line in env if "=" in line)
        self.display = self._addresses.get("DISPLAY")
        # Mutter's XWayland asks for a cookie, which the tests' own X client does not send.
        check(self.display is None or self.tool("xhost", "+local:") is not None,
              "xhost could not open the X display")

    def __exit__(self, kind, error, trace):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self._compositor is not None:
            try:
                os.killpg(self._compositor.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self._compositor.wait()
        if kind not in (None, SystemExit) and self._log is not None:
            self._print_log("compositor", self._log)
        return super().__exit__(kind, error, trace)

    def environment(self, **settings):
        keep = {k: v for k, v in self._addresses.items() if k in ("WAYLAND_DISPLAY", "XAUTHORITY")}
        return super().environment(XDG_CURRENT_DESKTOP=self.desktop, XDG_SESSION_TYPE="wayland",
                                   **keep, **settings)

    def start_accessible(self):
        """Starts the program on the session's bus, its controls published to AT-SPI."""
        return self.start(DBUS_SESSION_BUS_ADDRESS=self.bus_address(),
                          QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def press(self, name):
        """Presses the program's showing control named `name` through AT-SPI (the program must
        have been started by `start_accessible`)."""
        helper = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_press.py")
        # Debian's Python, which has the AT-SPI bindings, whatever python3 comes first on PATH.
        done = subprocess.run(["/usr/bin/python3", helper, str(self.process.pid), name],
                              env=clean_environment(DBUS_SESSION_BUS_ADDRESS=self.bus_address()),
                              capture_output=True, text=True, timeout=2 * PATIENCE_S)
        check(done.returncode == 0, f"pressing {name!r} failed: {done.stderr.strip()}")

    def bus_address(self):
        return self._addresses["DBUS_SESSION_BUS_ADDRESS"]

    def bus_call(self, *arguments):
        """Calls a method on the compositor's session bus with gdbus; returns its output."""
        env = clean_environment(DBUS_SESSION_BUS_ADDRESS=self.bus_address())
        done = subprocess.run(["gdbus", "call", "--session", *arguments], env=env,
                              capture_output=True, text=True, timeout=PATIENCE_S)
        check(done.returncode == 0, f"gdbus failed: {done.stderr.strip()}")
        return done.stdout


class KWinSession(DesktopSession):
    """KWin on `outputs` side-by-side virtual outputs of SCREEN's logical size at `scale` (KWin
    makes each SCREEN times `scale` device pixels). KWin's binary is copied without its file
    capability, which a sandbox may refuse."""

    desktop = "KDE"
    # The screenshot interface answers only programs that KWin's own desktop entries allow.
    compositor_settings = {"KWIN_SCREENSHOT_NO_PERMISSION_CHECKS": "1"}
    _scripts = itertools.count()

    def __init__(self, program, scale=1, outputs=1):
        super().__init__(program)
        self.scale = scale
        self.outputs = outputs

    def write_settings(self, config):
        # KWin 6 takes each output's scale from its own settings, not from --scale.
        outputs = [{"connectorName": f"Virtual-{i}", "scale": self.scale,
                    "mode": {"width": SCREEN[0] * self.scale, "height": SCREEN[1] * self.scale,
                             "refreshRate": 60000}} for i in range(self.outputs)]
        setup = [{"enabled": True, "outputIndex": i, "priority": i,
                  "position": {"x": i * SCREEN[0], "y": 0}} for i in range(self.outputs)]
        with open(os.path.join(config, "kwinoutputconfig.json"), "w") as out:
            json.dump([{"name": "outputs", "data": outputs},
                       {"name": "setups", "data": [{"lidClosed": False, "outputs": setup}]}], out)

    def compositor_command(self, session_script):
        kwin = os.path.join(self._dir.name, "kwin_wayland")
        shutil.copyfile(shutil.which("kwin_wayland"), kwin)
        os.chmod(kwin, 0o755)
        return [kwin, "--virtual", "--xwayland", "--no-lockscreen", "--socket", SOCKET,
                "--width", str(SCREEN[0]), "--height", str(SCREEN[1]), "--scale", str(self.scale),
                "--output-count", str(self.outputs), "--exit-with-session", session_script]

    def _run_script(self, source):
        name = f"zevovod{next(self._scripts)}"
        path = os.path.join(self._dir.name, name + ".js")
        with open(path, "w") as out:
            out.write(source)
        self.bus_call("-d", "org.kde.KWin", "-o", "/Scripting", "-m",
                      "org.kde.kwin.Scripting.loadScript", path, name)
        self.bus_call("-d", "org.kde.KWin", "-o", "/Scripting", "-m", "org.kde.kwin.Scripting.start")

    def kwin_windows(self):
        """What KWin knows of the program's windows: a list of dicts (id, frame, inside, area,
        maximizable, caption, and its output's scale, which only KWin 6 tells), in KWin's
        logical pixels."""
        def lists():
            with open(self._log, errors="replace") as log:
                return [line for line in log if "ZEVOVOD-WINDOWS " in line]

        seen = len(lists())
        self._run_script(_LIST_WINDOWS)
        line = wait_for("KWin's list of windows", lambda: lists()[seen:])[0]
        windows = json.loads(line.split("ZEVOVOD-WINDOWS ", 1)[1])
        return [w for w in windows if w["pid"] == self.process.pid]

    def screenshot(self, window):
        """What KWin shows of `window` (one of `kwin_windows`), its title bar left out, at the
        output's own resolution: a PIL image, and the ratio of its pixels to logical ones; None
        when KWin takes no screenshots (KWin 6 composites without OpenGL where the machine has
        no GPU, and then has no screenshot interface)."""
        bus = Gio.DBusConnection.new_for_address_sync(
            self.bus_address(), Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        reading, writing = os.pipe()
        descriptors = Gio.UnixFDList.new()
        descriptors.append(writing)
        os.close(writing)
        with os.fdopen(reading, "rb") as pipe:
            # KWin answers, then writes the picture to the pipe and closes it.
            try:
                reply, _ = bus.call_with_unix_fd_list_sync(
                    "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
                    "CaptureWindow", GLib.Variant("(sa{sv}h)", (
                        window["id"], {"native-resolution": GLib.Variant("b", True)}, 0)),
                    GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE,
                    int(PATIENCE_S * 1000), descriptors, None)
            except GLib.Error as error:
                if "UnknownObject" in error.message:
                    return None
                raise
            del descriptors
            found = reply.unpack()[0]
            check(found.get("type") == "raw", f"KWin's screenshot: {found}")
            data = pipe.read()
        size = (found["width"], found["height"])
        # QImage::Format_ARGB32 and Format_RGB32: one 32-bit word a pixel, blue first in memory.
        check(found["format"] in (4, 5, 6), f"KWin's screenshot in format {found['format']}")
        picture = Image.frombuffer("RGBA", size, data, "raw", "BGRA", found["stride"], 1)
        return picture.convert("RGB"), found["scale"]

    def close_in_kwin(self):
        """Closes the program's windows as the user does from KWin's title bar, and checks that
        the program ends as `quit` does."""
        return self.end(None, "the close request",
                        lambda: self._run_script(_CLOSE_WINDOWS % self.process.pid),
                        lambda: self.process.poll() is not None)


# Where Mutter puts a window it places: "Placing window W1 (Info)", then the window's rectangle
# after each constraint, the last being "constrain_partially_onscreen" (Mutter 43: "150,45
# +716,598", Mutter 48: "150,45 716x598").
_PLACED = re.compile(r"Placing window (W\d+)[^\n]*\n(?:.*\n)*?.*info->current is (-?\d+),(-?\d+) "
                     r"\+?(\d+)[,x](\d+) after constrain_partially_onscreen")


class MutterSession(DesktopSession):
    """Mutter (GNOME's compositor) on a virtual monitor of SCREEN's size, with XWayland or, when
    `xwayland` is false, as a Wayland-only session, whose placements Mutter writes in its log."""

    desktop = "GNOME"

    def __init__(self, program, xwayland=True):
        super().__init__(program)
        self.xwayland = xwayland
        if not xwayland:
            self.compositor_settings = {"MUTTER_DEBUG": "placement,geometry,window-ops",
                                        "MUTTER_VERBOSE": "1"}

    def compositor_command(self, session_script):
        return ["mutter", "--headless", "--wayland", "--wayland-display", SOCKET,
                *([] if self.xwayland else ["--no-x11"]),
                "--virtual-monitor", f"{SCREEN[0]}x{SCREEN[1]}", "--", session_script]

    def mutter_log(self):
        with open(self._log, errors="replace") as log:
            return log.read()

    def placements(self):
        """Where Mutter has placed each window so far, in order: (name, (x, y, width, height))."""
        return [(found[1], tuple(int(v) for v in found.groups()[1:]))
                for found in _PLACED.finditer(self.mutter_log())]

    def quit_by_press(self):
        """Presses "Quitter" through AT-SPI and checks that the program ends as `quit` does."""
        self.press("Quitter")
        self.check_ends(time.monotonic(), "Quitter was pressed")


class MutterX11Session(Session):
    """GNOME on X11: Mutter as the window manager of a private Xvfb of SCREEN's logical size at
    `scale` (SCREEN times `scale` device pixels), which an XSETTINGS manager tells to Mutter and to
    the program as gnome-settings-daemon does (Gdk/WindowScalingFactor, Xft/DPI)."""

    def __init__(self, program, scale):
        super().__init__(program, screen=tuple(scale * v for v in SCREEN))
        self.scale = scale
        self._helpers = []

    def _start_servers(self):
        self._start_xvfb()
        settings = os.path.join(self._dir.name, "xsettingsd.conf")
        with open(settings, "w") as out:
            out.write(f"Gdk/WindowScalingFactor {self.scale}\nGdk/UnscaledDPI {96 * 1024}\n"
                      f"Xft/DPI {96 * 1024 * self.scale}\n")
        home = os.path.join(self._dir.name, "home")
        os.makedirs(home)
        with open(self._log_path(), "w") as log:
            for command in (["xsettingsd", "-c", settings],
                            ["dbus-run-session", "--", "mutter", "--x11", "--replace",
                             "--sm-disable"]):
                self._helpers.append(subprocess.Popen(
                    command, env=self.environment(HOME=home, XDG_CONFIG_HOME=home),
                    stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                    preexec_fn=_die_with_parent, start_new_session=True))
        wait_for("Mutter to set the work area",
                 lambda: "=" in (self.tool("xprop", "-root", "_NET_WORKAREA") or ""))

    def _log_path(self):
        return os.path.join(self._dir.name, "mutter.log")

    def __exit__(self, kind, error, trace):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        for helper in self._helpers:
            try:
                os.killpg(helper.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            helper.wait()
        if kind not in (None, SystemExit):
            self._print_log("Mutter and the settings manager", self._log_path())
        return super().__exit__(kind, error, trace)
