# SPDX-License-Identifier: MIT
"""Passes X11 connections through to a server, each chunk of bytes late by a fixed delay in each
direction, as a slow network link to a remote display does. Standard library only."""

import socket
import threading
import time


class SlowLink:
    """Listens at the abstract X11 address of display `display` (":N"), where the X library
    looks first, and connects each client to the server listening at `upstream`, every chunk
    `delay` seconds late. An X server looking for a free display takes that address for a server
    running, and leaves the display alone."""

    def __init__(self, display, upstream, delay):
        self._upstream = upstream
        self._delay = delay
        self._listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._listener.bind(f"\0/tmp/.X11-unix/X{display.lstrip(':')}")
        self._listener.listen(4)
        threading.Thread(target=self._accept, daemon=True).start()

    def close(self):
        self._listener.close()

    def _accept(self):
        while True:
            try:
                client, _ = self._listener.accept()
            except OSError:
                return
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.connect(self._upstream)
            for source, target in ((client, server), (server, client)):
                threading.Thread(target=self._pass, args=(source, target), daemon=True).start()

    def _pass(self, source, target):
        """Sends on to `target` what comes from `source`, each chunk `delay` seconds after it came;
        a reader thread keeps taking chunks in meanwhile, so chunks keep their order and do not
        add up their delays."""
        chunks, ready = [], threading.Condition()

        def read():
            while True:
                try:
                    data = source.recv(65536)
                except OSError:
                    data = b""
                with ready:
                    chunks.append((time.monotonic() + self._delay, data))
                    ready.notify()
                if not data:
                    return

        threading.Thread(target=read, daemon=True).start()
        while True:
            with ready:
                ready.wait_for(lambda: chunks)
                due, data = chunks.pop(0)
            time.sleep(max(0.0, due - time.monotonic()))
            try:
                if not data:
                    target.shutdown(socket.SHUT_WR)
                    return
                target.sendall(data)
            except OSError:
                return
