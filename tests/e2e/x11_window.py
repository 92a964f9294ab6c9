# SPDX-License-Identifier: MIT
"""Asks a local X server about one window: its pixels (core GetImage request) and whether it still
exists; asks the window to close, as a window manager does; sends a false notice of its
destruction, as any client may; clicks in it with events sent to it. Standard library only."""

import socket
import struct

_GET_GEOMETRY = 14
_INTERN_ATOM = 16
_SEND_EVENT = 25
_GET_INPUT_FOCUS = 43
_GET_IMAGE = 73
_CLIENT_MESSAGE = 33
_DESTROY_NOTIFY = 17
_STRUCTURE_NOTIFY_MASK = 1 << 17
_BUTTON_PRESS = 4
_BUTTON_RELEASE = 5
_BUTTON1_MASK = 0x100
_Z_PIXMAP = 2
_LSB_FIRST = 0


class Pixels:
    """An RGB picture: `at(x, y)` gives an (r, g, b) tuple."""

    def __init__(self, width, height, bgrx):
        self.width = width
        self.height = height
        self._bgrx = bgrx

    def at(self, x, y):
        i = (y * self.width + x) * 4
        b, g, r = self._bgrx[i : i + 3]
        return (r, g, b)

    def count(self, box, colour):
        """How many pixels of `box` (x, y, w, h) are exactly `colour`."""
        x0, y0, w, h = box
        return sum(self.at(x, y) == colour for y in range(y0, y0 + h) for x in range(x0, x0 + w))

    def share(self, box, colour):
        """The fraction of `box` that is exactly `colour`."""
        return self.count(box, colour) / (box[2] * box[3])

    def columns_with(self, box, colour):
        """The x coordinates inside `box` holding at least one pixel of `colour`."""
        x0, y0, w, h = box
        return [x for x in range(x0, x0 + w)
                if any(self.at(x, y) == colour for y in range(y0, y0 + h))]


def _receive(sock, size):
    data = bytearray()
    while len(data) < size:
        chunk = sock.recv(size - len(data))
        if not chunk:
            raise ConnectionError("the X server closed the connection")
        data += chunk
    return bytes(data)


def _open_socket(display):
    """A socket connected to the local X server of `display` (":N"), where the X library looks for
    it: at the abstract address, else at the file, which another program may have removed while
    the server runs on."""
    path = f"/tmp/.X11-unix/X{display.lstrip(':').split('.')[0]}"
    for address in ("\0" + path, path):
        sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            sock.connect(address)
            return sock
        except OSError as error:
            sock.close()
            failure = error
    raise failure


def _connect(display):
    """An open connection to `display` (":N") and the server's setup data."""
    sock = _open_socket(display)
    try:
        sock.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
        status, _, _, _, length = struct.unpack("<BBHHH", _receive(sock, 8))
        setup = _receive(sock, length * 4)
        if status != 1:
            raise ConnectionError(f"the X server refused the connection: {setup!r}")
    except BaseException:
        sock.close()
        raise
    return sock, setup


def _geometry(sock, window):
    """The window's (width, height), or None when no such window exists."""
    sock.sendall(struct.pack("<BxHI", _GET_GEOMETRY, 2, int(window)))
    reply = _receive(sock, 32)
    return struct.unpack_from("<HH", reply, 16) if reply[0] == 1 else None


def _atom(sock, name):
    """The atom named `name`, created if needed."""
    data = name.encode()
    padded = data + b"\0" * (-len(data) % 4)
    sock.sendall(struct.pack("<BBHHxx", _INTERN_ATOM, 0, 2 + len(padded) // 4, len(data)) + padded)
    reply = _receive(sock, 32)
    if reply[0] != 1:
        raise RuntimeError(f"InternAtom {name} failed with X error {reply[1]}")
    return struct.unpack_from("<I", reply, 8)[0]


def _send_event(sock, window, event, mask=0):
    """Sends the 32-byte `event` to the clients that select `mask` on `window` (with no mask, to
    its owner); returns once the server has handled it."""
    sock.sendall(struct.pack("<BBHII", _SEND_EVENT, 0, 11, int(window), mask) + event)
    # A request with a reply, to learn that the event went out or why it did not.
    sock.sendall(struct.pack("<BxH", _GET_INPUT_FOCUS, 1))
    reply = _receive(sock, 32)
    if reply[0] != 1:
        raise RuntimeError(f"SendEvent to {window} failed with X error {reply[1]}")


def request_close(display, window):
    """Sends `window` the close request of the window manager protocol (WM_DELETE_WINDOW), as a
    window manager does when the user closes the window; returns once the server has handled it."""
    sock, _ = _connect(display)
    with sock:
        protocols, delete = _atom(sock, "WM_PROTOCOLS"), _atom(sock, "WM_DELETE_WINDOW")
        event = struct.pack("<BBHII5I", _CLIENT_MESSAGE, 32, 0, int(window), protocols, delete, 0,
                            0, 0, 0)
        _send_event(sock, window, event)


def send_destroy_notify(display, window):
    """Sends the clients that watch `window` a DestroyNotify event about it, as any client may,
    while the window itself stays as it is."""
    sock, _ = _connect(display)
    with sock:
        event = struct.pack("<BxHII20x", _DESTROY_NOTIFY, 0, int(window), int(window))
        _send_event(sock, window, event, _STRUCTURE_NOTIFY_MASK)


def _formats_at(setup):
    """Where the pixel formats start in the server's setup data; the screens follow them."""
    vendor_length = struct.unpack_from("<H", setup, 16)[0]
    return 32 + (vendor_length + 3) // 4 * 4


def root(display):
    """The id of the root window of `display`'s first screen."""
    sock, setup = _connect(display)
    with sock:
        return struct.unpack_from("<I", setup, _formats_at(setup) + 8 * setup[21])[0]


def send_click(display, window, point):
    """A left click at `point` in `window`'s coordinates, as button events sent to the window:
    for an X server with no pointer to move (an XWayland whose compositor has no input seat)."""
    x, y = point
    sock, _ = _connect(display)
    with sock:
        # time, root, event window, child, root x and y, event x and y, state, same screen
        for kind, state in ((_BUTTON_PRESS, 0), (_BUTTON_RELEASE, _BUTTON1_MASK)):
            _send_event(sock, window, struct.pack("<BBHIIIIhhhhHBx", kind, 1, 0, 0, 0,
                                                  int(window), 0, x, y, x, y, state, 1))


def exists(display, window):
    sock, _ = _connect(display)
    with sock:
        return _geometry(sock, window) is not None


def grab(display, window):
    """The pixels of `window` (an id) on `display`; the window must be mapped.

    Only the layout of a 24-bit Xvfb screen on a little-endian machine is supported: 32 bits per
    pixel, least significant byte first."""
    sock, setup = _connect(display)
    with sock:
        format_count, byte_order = struct.unpack_from("<BB", setup, 21)
        formats_at = _formats_at(setup)
        bits_per_pixel = dict(struct.unpack_from("<BB", setup, formats_at + 8 * i)
                              for i in range(format_count))

        size = _geometry(sock, window)
        if size is None:
            raise RuntimeError(f"no window {window}")
        sock.sendall(struct.pack("<BBHIhhHHI", _GET_IMAGE, _Z_PIXMAP, 5, int(window), 0, 0,
                                 *size, 0xFFFFFFFF))
        reply = _receive(sock, 32)
        if reply[0] != 1:
            raise RuntimeError(f"GetImage failed with X error {reply[1]}")
        depth = reply[1]
        data = _receive(sock, struct.unpack_from("<I", reply, 4)[0] * 4)
        if bits_per_pixel.get(depth) != 32 or byte_order != _LSB_FIRST:
            raise RuntimeError(f"unsupported pixel layout: depth {depth}, {bits_per_pixel}")
        return Pixels(*size, data)
