# SPDX-License-Identifier: MIT
"""Changes the size of an Xvfb screen through RandR, as a user changing the resolution does.

Xvfb (21.1) takes no smaller framebuffer than its output's mode (`xrandr --fb` is refused), and a
mode added with `xrandr --newmode` is gone when xrandr disconnects, before `--addmode` can use it.
So one connection creates the mode, puts it on the output, sets the screen's size, and stays open:
the server drops the mode, and the screen takes its first size again, once it closes."""

import ctypes

from harness import check

_X11 = ctypes.CDLL("libX11.so.6")
_XRANDR = ctypes.CDLL("libXrandr.so.2")
_SUCCESS = 0
_REFRESH_HZ = 60
_MM_PER_INCH = 25.4
_DPI = 96


class _ModeInfo(ctypes.Structure):
    _fields_ = [("id", ctypes.c_ulong), ("width", ctypes.c_uint), ("height", ctypes.c_uint),
                ("dotClock", ctypes.c_ulong), ("hSyncStart", ctypes.c_uint),
                ("hSyncEnd", ctypes.c_uint), ("hTotal", ctypes.c_uint), ("hSkew", ctypes.c_uint),
                ("vSyncStart", ctypes.c_uint), ("vSyncEnd", ctypes.c_uint),
                ("vTotal", ctypes.c_uint), ("name", ctypes.c_char_p),
                ("nameLength", ctypes.c_uint), ("modeFlags", ctypes.c_ulong)]


class _Resources(ctypes.Structure):
    _fields_ = [("timestamp", ctypes.c_ulong), ("configTimestamp", ctypes.c_ulong),
                ("ncrtc", ctypes.c_int), ("crtcs", ctypes.POINTER(ctypes.c_ulong)),
                ("noutput", ctypes.c_int), ("outputs", ctypes.POINTER(ctypes.c_ulong)),
                ("nmode", ctypes.c_int), ("modes", ctypes.POINTER(_ModeInfo))]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_errors = []
# Xlib's own handler would end the test at the first X error.
_on_error = _ERROR_HANDLER(lambda display, event: _errors.append(event) or 0)

_X11.XOpenDisplay.restype = ctypes.c_void_p
_X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_X11.XDefaultRootWindow.restype = ctypes.c_ulong
_X11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_X11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_X11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_X11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_XRANDR.XRRGetScreenResources.restype = ctypes.POINTER(_Resources)
_XRANDR.XRRGetScreenResources.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_XRANDR.XRRFreeScreenResources.argtypes = [ctypes.POINTER(_Resources)]
_XRANDR.XRRCreateMode.restype = ctypes.c_ulong
_XRANDR.XRRCreateMode.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_ModeInfo)]
_XRANDR.XRRAddOutputMode.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
_XRANDR.XRRSetCrtcConfig.argtypes = [
    ctypes.c_void_p, ctypes.POINTER(_Resources), ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
    ctypes.c_int, ctypes.c_ulong, ctypes.c_ushort, ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
_XRANDR.XRRSetScreenSize.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                     ctypes.c_int, ctypes.c_int, ctypes.c_int]
_ROTATE_0 = 1


class ScreenSize:
    """Holds `display`'s first screen at `width` × `height` pixels until `close`."""

    def __init__(self, display, width, height):
        _X11.XSetErrorHandler(_on_error)
        self._display = _X11.XOpenDisplay(display.encode())
        check(self._display, f"cannot open {display} to change its size")
        root = _X11.XDefaultRootWindow(self._display)
        resources = _XRANDR.XRRGetScreenResources(self._display, root)
        output, crtc = resources.contents.outputs[0], resources.contents.crtcs[0]
        name = f"{width}x{height}".encode()
        # Xvfb has no timings to meet: the mode needs only its size.
        info = _ModeInfo(0, width, height, _REFRESH_HZ * width * height, width, width, width, 0,
                         height, height, height, name, len(name), 0)
        mode = _XRANDR.XRRCreateMode(self._display, root, ctypes.byref(info))
        _XRANDR.XRRAddOutputMode(self._display, output, mode)
        outputs = (ctypes.c_ulong * 1)(output)
        status = _XRANDR.XRRSetCrtcConfig(self._display, resources, crtc, 0, 0, 0, mode,
                                          _ROTATE_0, outputs, 1)
        _XRANDR.XRRFreeScreenResources(resources)
        millimetres = [round(pixels * _MM_PER_INCH / _DPI) for pixels in (width, height)]
        _XRANDR.XRRSetScreenSize(self._display, root, width, height, *millimetres)
        _X11.XSync(self._display, 0)
        check(status == _SUCCESS and not _errors,
              f"RandR refused {width} × {height}: status {status}, {len(_errors)} X errors")

    def close(self):
        if self._display:
            _X11.XCloseDisplay(self._display)
            self._display = None
