# SPDX-License-Identifier: MIT
"""A private headless weston for the end-to-end tests: a Wayland display, with XWayland beside it
or not, and at most one copy of the program on it. XWayland's display is one of the test's own,
whatever displays the machine has in use. The X side is asked as on Xvfb; the Wayland side through
weston's debugging interfaces (its scene graph and screenshots), and the program's Wayland
connection goes through a proxy that can ask its window to close."""

import glob
import os
import re
import subprocess
import tempfile

from PIL import Image

import private_x11
import x11_window
from harness import (PATIENCE_S, SCREEN, Inconclusive, Session, _die_with_parent, check,
                     clean_environment, wait_for)
from wayland_proxy import WaylandProxy

SOCKET = "wayland-e2e"
PROXY = "wayland-e2e-proxy"

# One view of weston's scene graph: its role, then its place and the part of it that is opaque,
# which for a window drawn by the program is the window's inside, decorations left out.
_VIEW = re.compile(r"View \d+ \(role (?P<role>[^,]+),.*\n\s+position: \((?P<x0>-?\d+), "
                   r"(?P<y0>-?\d+)\) -> \((?P<x1>-?\d+), (?P<y1>-?\d+)\)\n"
                   r"(?:\s+\[opaque: \((?P<ox0>-?\d+), (?P<oy0>-?\d+)\) -> "
                   r"\((?P<ox1>-?\d+), (?P<oy1>-?\d+)\)\])?")
# An X11 window's view, its frame's shadow included, and its opaque part, the window's inside.
_X11_VIEW = re.compile(r"View \d+ \(role (?:\(null\)|xwayland),.*top-level window '(?P<title>[^']*)'.*\n"
                       r"\s+position: .*\n\s+\[opaque: \((?P<x0>-?\d+), (?P<y0>-?\d+)\) -> "
                       r"\((?P<x1>-?\d+), (?P<y1>-?\d+)\)\]")


class WestonSession(Session):
    """A headless weston of SCREEN's size with XWayland when `xwayland`; `display` is the X
    display, None without XWayland. Leaving the `with` block kills the program and weston."""

    def __init__(self, program, xwayland):
        super().__init__(program)
        self.xwayland = xwayland
        self._weston = None
        self._proxy = None
        self._runtime = None
        self._weston_log = None
        # Why XWayland runs among the machine's displays, if it does.
        self._shared_displays = None

    def _start_servers(self):
        self._start_weston()

    def __exit__(self, kind, error, trace):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self._proxy is not None:
            self._proxy.stop()
        if self._weston is not None:
            self._weston.terminate()
            try:
                self._weston.wait(timeout=PATIENCE_S)
            except subprocess.TimeoutExpired:
                self._weston.kill()
                self._weston.wait()
        if kind not in (None, Inconclusive, SystemExit) and self._weston_log is not None:
            self._print_log("weston", self._weston_log)
        return super().__exit__(kind, error, trace)

    def _start_weston(self):
        self._runtime = runtime = super().environment()["XDG_RUNTIME_DIR"]
        os.chmod(runtime, 0o700)
        self._weston_log = os.path.join(self._dir.name, "weston.log")
        command = ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}",
                   f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", "--use-pixman", "--debug",
                   "--no-config", "--idle-time=0", f"--log={self._weston_log}"]
        if self.xwayland:
            command.append("--xwayland")
            # Weston's XWayland takes the first display number it can bind, and ends weston when
            # it cannot make the socket file of the first one whose abstract socket is free.
            self._shared_displays = private_x11.enter()
        self._weston = subprocess.Popen(
            command, env=clean_environment(XDG_RUNTIME_DIR=runtime), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)
        socket_path = os.path.join(runtime, SOCKET)

        def ready():
            if self._weston.poll() is not None and self._shared_displays:
                raise Inconclusive(f"weston ended with status {self._weston.returncode} among the "
                                   "machine's X displays, which no test can have to itself here "
                                   f"({self._shared_displays})")
            check(self._weston.poll() is None, f"weston ended with status {self._weston.returncode}")
            if not os.path.exists(socket_path):
                return None
            if not self.xwayland:
                return True
            with open(self._weston_log, errors="replace") as log:
                found = re.search(r"xserver listening on display (:\d+)", log.read())
            return found and found.group(1)

        started = wait_for("weston to listen", ready)
        if self.xwayland:
            self.display = started
        self._proxy = WaylandProxy(os.path.join(runtime, PROXY), socket_path)

    def environment(self, **settings):
        """The program's environment: the Wayland display through the proxy, and the X display
        when there is one."""
        return super().environment(**{"WAYLAND_DISPLAY": PROXY, **settings})

    def click(self, window, point):
        """A left click at `point` in an X11 window. Weston's headless XWayland has no pointer:
        moving one, as xdotool does, ends XWayland."""
        x11_window.send_click(self.display, window, point)

    def weston_tool(self, *command, cwd=None):
        """Runs a weston client on the session's Wayland display (not through the proxy) and
        returns its output."""
        done = subprocess.run(command, env=clean_environment(XDG_RUNTIME_DIR=self._runtime,
                                                             WAYLAND_DISPLAY=SOCKET),
                              capture_output=True, text=True, timeout=PATIENCE_S, cwd=cwd)
        check(done.returncode == 0, f"{command[0]} failed: {done.stderr.strip()}")
        return done.stdout

    def toplevels(self):
        """The opaque boxes (x, y, width, height) of the Wayland windows that are not weston's
        own, from its scene graph."""
        boxes = []
        for view in _VIEW.finditer(self.weston_tool("weston-debug", "scene-graph")):
            if view["role"] == "xdg_toplevel" and view["ox0"] is not None:
                x0, y0, x1, y1 = (int(view[k]) for k in ("ox0", "oy0", "ox1", "oy1"))
                boxes.append((x0, y0, x1 - x0, y1 - y0))
        return boxes

    def x11_inside(self, title):
        """The box (x, y, width, height) where weston shows the inside of the X11 window titled
        `title`, from its scene graph, or None. Weston moves the X11 window itself there only
        later, if ever."""
        for view in _X11_VIEW.finditer(self.weston_tool("weston-debug", "scene-graph")):
            if view["title"] == title:
                x0, y0, x1, y1 = (int(view[k]) for k in ("x0", "y0", "x1", "y1"))
                return (x0, y0, x1 - x0, y1 - y0)
        return None

    def native_window(self):
        """The box of the program's one Wayland window, once shown."""

        def find():
            check(self.alive(), f"the program ended with status {self.process.returncode}")
            found = self.toplevels()
            check(len(found) <= 1, f"more than one window: {found}")
            return found[0] if found else None

        return wait_for("the Wayland window to show", find, timeout=PATIENCE_S, interval=0.1)

    def screenshot(self):
        """What weston's screen shows, as a PIL image."""
        with tempfile.TemporaryDirectory(dir=self._dir.name) as folder:
            self.weston_tool("weston-screenshooter", cwd=folder)
            (path,) = glob.glob(os.path.join(folder, "*.png"))
            with Image.open(path) as image:
                return image.convert("RGB")

    def native_pixels(self, box):
        """The pixels of `box` (x, y, w, h) on weston's screen."""
        x, y, w, h = box
        picture = self.screenshot().crop((x, y, x + w, y + h)).convert("RGBX")
        return x11_window.Pixels(w, h, picture.tobytes("raw", "BGRX"))

    def close_native(self):
        """Sends the program's Wayland window its close request and checks that the program ends
        as `quit` does."""
        return self.end(None, "the close request", self._proxy.request_close,
                        lambda: not self._proxy.toplevels())
