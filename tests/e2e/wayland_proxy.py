# SPDX-License-Identifier: MIT
"""Passes one client's Wayland connection through to the compositor, and can send the client the
close request of its top-level windows (xdg_toplevel.close), as a compositor does when the user
closes a window: a headless compositor has no seat to click a close button with. Standard library
only."""

import os
import select
import socket
import struct
import threading

_HEADER = struct.Struct("=II")  # object id; message size << 16 | opcode
_DISPLAY_ID = 1
_GET_REGISTRY = 1  # wl_display request
_BIND = 0  # wl_registry request
_GET_XDG_SURFACE = 2  # xdg_wm_base request
_DESTROY = 0  # xdg_surface and xdg_toplevel request
_GET_TOPLEVEL = 1  # xdg_surface request
_CLOSE = 1  # xdg_toplevel event
_MAX_FDS = 64  # more than the Wayland library sends at once


def _messages(buffer):
    """The complete messages at the start of `buffer`, as (object, opcode, arguments), and the
    length they take."""
    found, at = [], 0
    while len(buffer) - at >= _HEADER.size:
        target, word = _HEADER.unpack_from(buffer, at)
        size = word >> 16
        if size < _HEADER.size or len(buffer) - at < size:
            break
        found.append((target, word & 0xFFFF, bytes(buffer[at + _HEADER.size : at + size])))
        at += size
    return found, at


class WaylandProxy:
    """Listens on `path` for one client and connects it to the compositor at `upstream`."""

    def __init__(self, path, upstream):
        self.path = path
        self._upstream = upstream
        self._listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._listener.bind(path)
        self._listener.listen(1)
        self._wake_read, self._wake_write = os.pipe()
        self._lock = threading.Lock()
        self._closing = False
        self._stopping = False
        # Object ids the client created, by kind, to find its top-level windows.
        self._registries, self._wm_bases, self._xdg_surfaces = set(), set(), set()
        self._toplevels = set()
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def toplevels(self):
        """The client's top-level windows that exist."""
        with self._lock:
            return set(self._toplevels)

    def request_close(self):
        """Sends every top-level window of the client its close request."""
        with self._lock:
            self._closing = True
        os.write(self._wake_write, b"x")

    def stop(self):
        with self._lock:
            self._stopping = True
        os.write(self._wake_write, b"x")
        self._thread.join(timeout=5)
        self._listener.close()
        os.close(self._wake_read)
        os.close(self._wake_write)

    def _woken(self):
        os.read(self._wake_read, 64)
        with self._lock:
            closing, self._closing = self._closing, False
            return closing, self._stopping

    def _run(self):
        ready, _, _ = select.select([self._listener, self._wake_read], [], [])
        if self._listener not in ready:
            return
        client, _ = self._listener.accept()
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        with client, server:
            server.connect(self._upstream)
            self._pass(client, server)

    def _pass(self, client, server):
        requests, events, event_fds = bytearray(), bytearray(), []
        while True:
            ready, _, _ = select.select([client, server, self._wake_read], [], [])
            if self._wake_read in ready:
                closing, stopping = self._woken()
                if stopping:
                    return
                if closing:
                    # Between two whole events: `events` holds at most the start of the next.
                    for toplevel in self.toplevels():
                        client.sendall(_HEADER.pack(toplevel, _HEADER.size << 16 | _CLOSE))
            if client in ready:
                data = self._forward(client, server)
                if data is None:
                    return
                requests += data
                found, used = _messages(requests)
                del requests[:used]
                self._track(found)
            if server in ready:
                # Events go on whole, so that a close request can go in between; file
                # descriptors may go ahead of the event that carries them, never after it.
                data, fds, _, _ = socket.recv_fds(server, 65536, _MAX_FDS)
                if not data:
                    return
                events += data
                event_fds += fds
                _, used = _messages(events)
                if used:
                    self._send(client, bytes(events[:used]), event_fds)
                    del events[:used]
                    event_fds = []

    def _forward(self, source, destination):
        data, fds, _, _ = socket.recv_fds(source, 65536, _MAX_FDS)
        if not data:
            return None
        self._send(destination, data, fds)
        return data

    @staticmethod
    def _send(destination, data, fds):
        try:
            sent = socket.send_fds(destination, [data], fds) if fds else 0
            destination.sendall(data[sent:])
        finally:
            for fd in fds:
                os.close(fd)

    def _track(self, requests):
        with self._lock:
            for target, opcode, arguments in requests:
                if target == _DISPLAY_ID and opcode == _GET_REGISTRY:
                    self._registries.add(struct.unpack_from("=I", arguments)[0])
                elif target in self._registries and opcode == _BIND:
                    length = struct.unpack_from("=I", arguments, 4)[0]
                    interface = arguments[8 : 8 + length - 1]
                    new_id = struct.unpack_from("=I", arguments, 8 + (length + 3) // 4 * 4 + 4)[0]
                    if interface == b"xdg_wm_base":
                        self._wm_bases.add(new_id)
                elif target in self._wm_bases and opcode == _GET_XDG_SURFACE:
                    self._xdg_surfaces.add(struct.unpack_from("=I", arguments)[0])
                elif target in self._xdg_surfaces and opcode == _GET_TOPLEVEL:
                    self._toplevels.add(struct.unpack_from("=I", arguments)[0])
                elif target in self._xdg_surfaces and opcode == _DESTROY:
                    self._xdg_surfaces.discard(target)
                elif target in self._toplevels and opcode == _DESTROY:
                    self._toplevels.discard(target)
