# SPDX-License-Identifier: MIT
"""X display numbers of the test's own, whatever displays the machine has in use. An X server
listens on an abstract socket, which lives in the network namespace, and on a socket file in
/tmp/.X11-unix: a server elsewhere on the machine (the user's desktop, a display manager, a
container or a root sharing the network) can hold both, or leave a file behind that another user
cannot replace, and its lock file in /tmp may be out of sight. A compositor that picks its
XWayland display by trying the numbers in turn (weston's) then finds none it can bind. The test
process moves itself into a network namespace and a mount namespace with an empty socket folder
of its own: the servers it starts there, and every X client it starts, see only each other.

Root does so directly; any other user through a user namespace of its own, which the kernel
refuses inside a chroot. Standard library only."""

import ctypes
import os

SOCKET_FOLDER = "/tmp/.X11-unix"

_CLONE_NEWNS = 0x00020000
_CLONE_NEWUSER = 0x10000000
_CLONE_NEWNET = 0x40000000
_MS_RDONLY = 0x1
_MS_REMOUNT = 0x20
_MS_REC = 0x4000
_MS_PRIVATE = 1 << 18

_libc = ctypes.CDLL(None, use_errno=True)


def _reason(call):
    return f"{call}: {os.strerror(ctypes.get_errno())}"


def _write(path, text):
    with open(path, "w") as out:
        out.write(text)


def _mount(source, target, kind, flags, options=None):
    encode = lambda text: None if text is None else text.encode()
    if _libc.mount(encode(source), encode(target), encode(kind), flags, encode(options)) != 0:
        raise OSError(ctypes.get_errno(), _reason(f"mount {target}"))


def enter():
    """Moves this process, and so every process it starts from now on, into X display numbers of
    its own: None once done, else why it cannot (the machine's displays are then used, as they
    are). Call it while the process runs a single thread."""
    os.makedirs(SOCKET_FOLDER, mode=0o1777, exist_ok=True)
    uid, gid = os.getuid(), os.getgid()
    as_root = uid == 0
    if _libc.unshare(_CLONE_NEWNET | _CLONE_NEWNS | (0 if as_root else _CLONE_NEWUSER)) != 0:
        return _reason("unshare" if as_root else "unshare of a user namespace")
    if not as_root:
        _write("/proc/self/setgroups", "deny")
        _write("/proc/self/uid_map", f"0 {uid} 1")
        _write("/proc/self/gid_map", f"0 {gid} 1")
    try:
        # Mounts made here reach no other namespace. In a chroot, whose root is no mount point,
        # this fails: the namespace that made the chroot must keep its mounts private.
        _mount(None, "/", None, _MS_REC | _MS_PRIVATE)
    except OSError:
        pass
    _mount("zevovod-x11", SOCKET_FOLDER, "tmpfs", 0, "mode=1777")
    return None


def freeze_socket_folder():
    """Makes the socket folder of the private displays read-only: the servers already listening
    go on, no new one can make its socket file there."""
    _mount(None, SOCKET_FOLDER, None, _MS_REMOUNT | _MS_RDONLY, "mode=1777")
