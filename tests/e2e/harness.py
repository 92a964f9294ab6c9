# SPDX-License-Identifier: MIT
"""Runs the real program on a private Xvfb for the end-to-end tests: its window, clicks, pixels,
verdicts, and the clean-up of every process a test starts, however the test ends."""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import x11_window

SCREEN = (1024, 768)
OPENBOX_CONFIG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "openbox-rc.xml")
WINDOW_SIZE = (716, 598)

NAVY = (0x00, 0x00, 0x80)
YELLOW = (0xFF, 0xFF, 0x00)
MESSAGE_GREEN = (0x80, 0xFF, 0x80)

# Boxes (x, y, w, h) in window coordinates.
COINS = [(164, 120, 68, 68), (252, 128, 60, 60), (340, 128, 60, 60), (428, 128, 60, 60),
         (516, 136, 52, 52)]
PRICE_LABEL = (508, 312, 81, 41)  # Label2
MESSAGE_LABEL = (148, 432, 377, 45)  # Label4
QUIT_BUTTON = (540, 428, 61, 45)  # Command1

SANITIZED = os.environ.get("ZEVOVOD_E2E_SANITIZED") == "1"
# How long a reaction the user should see at once may take: quitting, failing to start.
PROMPT_S = 1.5 if SANITIZED else 1.0
# How long the process may take to end after the quit click: the sanitizer build looks for leaks
# as it ends, which takes more than a second on a loaded machine.
EXIT_S = 10.0 if SANITIZED else PROMPT_S
# Deadlines for what should happen soon; they only matter when something is broken.
PATIENCE_S = 30.0
# How long the first window may take to map. On a loaded machine and an X server with no window
# manager, Qt 6.4 itself (a bare QWidget as well) maps its first window some thirty seconds late
# in one start in a hundred or so; waiting past that keeps such a start from failing a test about
# something else.
MAP_PATIENCE_S = 60.0

# The message Label4 shows for each verdict, told apart by the width of its text.
BRAVO = "Bravo !"
TRY_AGAIN = "Essaie autrement."
_MESSAGE_WIDTHS = {BRAVO: range(50, 100), TRY_AGAIN: range(140, 220)}  # 72 and 178 here

_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36


class Failure(Exception):
    """A check of the test failed."""


class Inconclusive(Exception):
    """The machine was too slow for this run to show anything."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=PATIENCE_S, interval=0.02):
    """Polls `probe` until it returns a true value, which it returns; fails after `timeout`."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def centre(box):
    x, y, w, h = box
    return (x + w // 2, y + h // 2)


def _die_with_parent():
    # A test killed by CTest's timeout must not leave its Xvfb or its program behind.
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def become_subreaper():
    """Has the processes whose parent ends come to this one (a service that a started program
    starts in turn, say), so that `descendants` finds them and the test ends them by their ids."""
    ctypes.CDLL(None).prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def descendants(pid):
    """The ids of the processes `pid` started, and of those they started, deepest first."""
    found = []
    for task in _tasks(pid):
        try:
            with open(f"/proc/{pid}/task/{task}/children") as children:
                for child in children.read().split():
                    found = descendants(int(child)) + [int(child)] + found
        except OSError:
            pass
    return found


def _tasks(pid):
    try:
        return os.listdir(f"/proc/{pid}/task")
    except OSError:
        return []


def kill(pid):
    """Ends the process `pid` at once, if it still runs."""
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def reap():
    """Collects the processes that came to this one when their parents ended."""
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


# A session bus address that can never be reached. With no address at all, D-Bus would fork the
# program to start a bus of its own (X11 autolaunch), a fork that can hang under the address
# sanitizer; and the machine's own bus, if any, is no part of the test.
NO_SESSION_BUS = "unix:path=/dev/null/no-session-bus"


def clean_environment(**settings):
    """The test's environment without display, locale, session bus or Qt settings of the machine,
    plus `settings`, where None leaves a variable unset."""
    env = {
        k: v
        for k, v in os.environ.items()
        if not k.startswith(("QT_", "LC_", "DISPLAY", "WAYLAND_", "XDG_SESSION", "XDG_CURRENT"))
        and k not in ("LANG", "LANGUAGE", "DBUS_SESSION_BUS_ADDRESS")
    }
    env["LANG"] = "C.UTF-8"
    env["DBUS_SESSION_BUS_ADDRESS"] = NO_SESSION_BUS
    env.update(settings)
    return {k: v for k, v in env.items() if v is not None}


def run_test(body):
    """Runs `body(program, *arguments)` from the command line: status 0 when it passes, 1 when a
    check fails, 77 (a skip for CTest) when every attempt was inconclusive."""
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, lambda number, _: sys.exit(128 + number))
    try:
        body(*sys.argv[1:])
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
        sys.exit(1)
    except Inconclusive as reason:
        print(f"SKIP: {reason}", flush=True)
        sys.exit(77)
    print("PASS", flush=True)


class Session:
    """A private Xvfb of `screen` pixels, with openbox as its window manager when
    `window_manager` is true, else none, and at most one copy of the program on it. Leaving the
    `with` block kills them all."""

    def __init__(self, program, screen=SCREEN, window_manager=False):
        self.program = program
        self.screen = screen
        self.display = None
        self.process = None
        self._xvfb = None
        self.window_manager = window_manager
        self._openbox = None
        self._screen_size = None
        self._dir = tempfile.TemporaryDirectory(prefix="zevovod-e2e-")
        self._program_log = os.path.join(self._dir.name, "program.log")

    def __enter__(self):
        try:
            self._start_servers()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def _start_servers(self):
        """Starts the display server, and the window manager when asked for."""
        self._start_xvfb()
        if self.window_manager:
            self._start_openbox()

    def __exit__(self, kind, error, trace):
        if self._screen_size is not None:
            self._screen_size.close()
        for process in (self.process, self._openbox, self._xvfb):
            if process is not None and process.poll() is None:
                process.kill()
            if process is not None:
                process.wait()
        if kind is not None and kind not in (Inconclusive, SystemExit):
            self._print_log("program", self._program_log)
            self._print_log("Xvfb", os.path.join(self._dir.name, "xvfb.log"))
            self._print_log("openbox", os.path.join(self._dir.name, "openbox.log"))
        self._dir.cleanup()
        return False

    @staticmethod
    def _print_log(name, path):
        if os.path.exists(path):
            with open(path, errors="replace") as log:
                text = log.read().strip()
            if text:
                print(f"--- {name} output ---\n{text}", flush=True)

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        with open(os.path.join(self._dir.name, "xvfb.log"), "w") as log:
            self._xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 f"{self.screen[0]}x{self.screen[1]}x24", "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                preexec_fn=_die_with_parent)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + PATIENCE_S
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([pipe], [], [], max(0.0, deadline - time.monotonic()))
                chunk = pipe.read(16) if ready else b""
                check(chunk, "Xvfb did not report its display number")
                number += chunk
        self.display = ":" + number.decode().strip()

    def _start_openbox(self):
        self._openbox_config = os.path.join(self._dir.name, "openbox-rc.xml")
        shutil.copyfile(OPENBOX_CONFIG, self._openbox_config)
        with open(os.path.join(self._dir.name, "openbox.log"), "w") as log:
            self._openbox = subprocess.Popen(
                ["openbox", "--sm-disable", "--config-file", self._openbox_config],
                env=self.environment(), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                preexec_fn=_die_with_parent)
        # The program reads the screen's work area as it starts.
        wait_for("openbox to set the work area",
                 lambda: "=" in (self.tool("xprop", "-root", "_NET_WORKAREA") or ""))

    def keep_free(self, top, left):
        """Has openbox keep strips of `top` and `left` pixels free, as panels would, which shrinks
        the screen's available area; returns once the area has changed."""
        with open(self._openbox_config) as config:
            text = config.read()
        text = re.sub(r"<top>\d+</top>", f"<top>{top}</top>", text)
        text = re.sub(r"<left>\d+</left>", f"<left>{left}</left>", text)
        with open(self._openbox_config, "w") as config:
            config.write(text)
        check(self.tool("openbox", "--reconfigure") is not None, "openbox did not reconfigure")
        wait_for("openbox to shrink the work area",
                 lambda: f"= {left}, {top}," in (self.tool("xprop", "-root", "_NET_WORKAREA") or ""))

    def resize_screen(self, width, height):
        """Changes the screen's size through RandR, as a user changing the resolution does; it
        keeps that size until the session ends."""
        from randr import ScreenSize  # loads Xlib and its RandR library: only for these tests

        self._screen_size = ScreenSize(self.display, width, height)
        self.screen = (width, height)

    def environment(self, **settings):
        runtime = os.path.join(self._dir.name, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        return clean_environment(**{"DISPLAY": self.display, "XDG_RUNTIME_DIR": runtime,
                                    **settings})

    def start(self, *arguments, **settings):
        """Starts the program with `arguments` and the environment `settings` on top of a clean
        one."""
        with open(self._program_log, "a") as log:
            self.process = subprocess.Popen([self.program, *arguments],
                                            env=self.environment(**settings),
                                            stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                            preexec_fn=_die_with_parent)
        return self.process

    def tool(self, *command):
        """Runs an X11 command-line tool on the session's display and returns its output."""
        done = subprocess.run(command, env=self.environment(), capture_output=True, text=True,
                              timeout=PATIENCE_S)
        return done.stdout if done.returncode == 0 else None

    def output(self):
        """Everything the programs started so far wrote on their standard output and error."""
        with open(self._program_log, errors="replace") as log:
            return log.read()

    def alive(self):
        return self.process.poll() is None

    def stop_server(self):
        """Ends the X server under the program, as when the session ends or the server crashes."""
        self._xvfb.kill()
        self._xvfb.wait()

    def pause_server(self):
        """Stops the X server without ending it: it still accepts connections, and answers none,
        as a hung server does. Leaving the `with` block kills it all the same."""
        self._xvfb.send_signal(signal.SIGSTOP)

    def main_window(self):
        """The program's visible window, once mapped."""

        def find():
            check(self.alive(), f"the program ended with status {self.process.returncode}")
            found = self.tool("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid))
            return found.split()[0] if found else None

        return wait_for("the window to map", find, timeout=MAP_PATIENCE_S, interval=0.05)

    def geometry(self, window):
        """The window's (x, y, width, height) on the screen, from xwininfo."""
        info = self.tool("xwininfo", "-id", window)
        check(info, "xwininfo could not read the window")
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return tuple(int(fields[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                               "Width", "Height"))

    def click(self, window, point):
        """A left click at `point` in window coordinates."""
        x, y = point
        check(self.tool("xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1")
              is not None, "xdotool could not click")

    def grab(self, window):
        return x11_window.grab(self.display, window)

    def wait_for_picture(self, window, what, predicate, timeout=PATIENCE_S):
        """Grabs the window until `predicate(pixels)` holds, and returns those pixels."""

        def probe():
            pixels = self.grab(window)
            return pixels if predicate(pixels) else None

        return wait_for(what, probe, timeout)

    def wait_until_drawn(self, window):
        """Waits for the first paint: the whole purse on the navy play area."""
        self.wait_for_picture(window, "the purse to be drawn", purse_full)

    def quit(self, window):
        """Clicks the quit button and checks that the program ends at once with status 0: its
        window destroyed within PROMPT_S, the process gone within EXIT_S. Returns when the click
        was sent and when the window was gone."""
        return self.end(window, "the quit click", lambda: self.click(window, centre(QUIT_BUTTON)))

    def close(self, window):
        """Asks the window to close, as a window manager does for the user, and checks that the
        program ends as `quit` does."""
        return self.end(window, "the close request",
                        lambda: x11_window.request_close(self.display, window))

    def end(self, window, what, request, gone=None):
        """Runs `request` and checks that the program ends as `quit` does; `gone` tells when the
        window is destroyed (by default, when the X window `window` no longer exists)."""
        gone = gone or (lambda: not x11_window.exists(self.display, window))
        requested_at = time.monotonic()
        request()
        wait_for("the window to be destroyed", gone, interval=0.01)
        gone_at = time.monotonic()
        self.check_ends(requested_at, what)
        check(gone_at - requested_at <= PROMPT_S,
              f"the window was destroyed {gone_at - requested_at:.2f} s after {what}")
        return requested_at, gone_at

    def destroy(self, window):
        """Destroys the window from outside, with no close request (`xdotool windowclose`), and
        checks that the program then ends with status 0 within EXIT_S. Returns when the window
        was destroyed."""
        destroyed_at = time.monotonic()
        check(self.tool("xdotool", "windowclose", window) is not None,
              "xdotool could not destroy the window")
        self.check_ends(destroyed_at, "its window was destroyed")
        return destroyed_at

    def check_ends(self, since, cause):
        """Checks that the program ends with status 0 within EXIT_S of `since`, when `cause`
        happened."""
        try:
            status = self.process.wait(timeout=PATIENCE_S)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program still ran {PATIENCE_S:.0f} s after {cause}")
        ended_at = time.monotonic()
        check(status == 0, f"the program ended with status {status}")
        check(ended_at - since <= EXIT_S, f"the process ended {ended_at - since:.2f} s after {cause}")


def coin_shown(pixels, index):
    return pixels.share(COINS[index], NAVY) < 0.5


def coin_gone(pixels, index):
    return pixels.share(COINS[index], NAVY) > 0.98


def purse_full(pixels):
    return all(coin_shown(pixels, i) for i in range(len(COINS)))


def verdict(pixels):
    """The message of the verdict on show (BRAVO or TRY_AGAIN), or None when there is none."""
    columns = pixels.columns_with(MESSAGE_LABEL, MESSAGE_GREEN)
    if not columns:
        return None
    width = columns[-1] - columns[0] + 1
    for message, widths in _MESSAGE_WIDTHS.items():
        if width in widths:
            return message
    raise Failure(f"Label4 shows a message {width} pixels wide, neither of the verdicts")
