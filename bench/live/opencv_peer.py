#!/usr/bin/python3
"""The monitor a user would otherwise write: every PERIOD seconds it grabs the game window's pixels
from the X server and looks for the start button's marker in them with OpenCV's template matching.

    opencv_peer.py TITLE MARKER.bmp [--period S] [--tolerance T]

The window is the X window with exactly this title (found once, with xdotool). Each grab is one
XGetImage of the whole window, in this process; the match is cv2.matchTemplate (squared differences)
and cv2.minMaxLoc over all of it, with OpenCV's default threads. The marker counts as found when the
least square sum is within T per channel of every pixel (35, the program's own tolerance for it).
It runs until SIGTERM or SIGINT, then prints what it saw as "key value" lines:
    grabs N / found N / place X,Y N ... (the centres found, window coordinates, how often each)
    least_sqdiff N / window WxH / threads N / grab_ms F / match_ms F
"""
import argparse
import collections
import ctypes
import ctypes.util
import signal
import subprocess
import sys
import time

import cv2
import numpy

Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage: enough to read the pixels and free it with XDestroyImage.
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
        ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
    ]


class WindowGrabber:
    """One connection to the X server; grab() returns the window's pixels as a BGR picture."""

    def __init__(self, window_id):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the X display")
        self.window = window_id
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        if not self.x11.XGetGeometry(self.display, self.window, ctypes.byref(root), ctypes.byref(x),
                                     ctypes.byref(y), ctypes.byref(width), ctypes.byref(height),
                                     ctypes.byref(border), ctypes.byref(depth)):
            raise RuntimeError("cannot read the window's geometry")
        self.width, self.height = width.value, height.value

    def grab(self):
        image = self.x11.XGetImage(self.display, self.window, 0, 0, self.width, self.height, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            fields = image.contents
            if fields.bits_per_pixel != 32:
                raise RuntimeError(f"{fields.bits_per_pixel} bits per pixel, expected 32")
            raw = ctypes.string_at(fields.data, fields.bytes_per_line * fields.height)
            pixels = numpy.frombuffer(raw, numpy.uint8).reshape(fields.height, fields.bytes_per_line // 4, 4)
            return cv2.cvtColor(pixels[:, :fields.width], cv2.COLOR_BGRA2BGR)
        finally:
            self.x11.XDestroyImage(image)

    def close(self):
        self.x11.XCloseDisplay(self.display)


class Stop(Exception):
    pass


def stop(_signal, _frame):
    raise Stop()


def find_window(title):
    found = subprocess.run(["xdotool", "search", "--name", f"^{title}$"], capture_output=True, text=True,
                           timeout=30, check=False).stdout.split()
    if not found:
        raise RuntimeError(f"no window titled {title!r}")
    return int(found[0])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("title")
    parser.add_argument("marker")
    parser.add_argument("--period", type=float, default=0.5)
    parser.add_argument("--tolerance", type=int, default=35)
    options = parser.parse_args()

    marker = cv2.imread(options.marker, cv2.IMREAD_COLOR)
    if marker is None:
        raise RuntimeError(f"cannot read {options.marker}")
    height, width = marker.shape[:2]
    limit = 3.0 * options.tolerance ** 2 * width * height
    grabber = WindowGrabber(find_window(options.title))
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)

    grabs, found, least = 0, 0, None
    places = collections.Counter()
    grab_s, match_s = 0.0, 0.0
    next_grab = time.monotonic()
    try:
        while True:
            started = time.perf_counter()
            picture = grabber.grab()
            grabbed = time.perf_counter()
            scores = cv2.matchTemplate(picture, marker, cv2.TM_SQDIFF)
            low, _, low_at, _ = cv2.minMaxLoc(scores)
            matched = time.perf_counter()
            grabs += 1
            grab_s += grabbed - started
            match_s += matched - grabbed
            least = low if least is None else min(least, low)
            if low <= limit:
                found += 1
                places[(low_at[0] + width // 2, low_at[1] + height // 2)] += 1
            next_grab += options.period
            time.sleep(max(0.0, next_grab - time.monotonic()))
    except Stop:
        pass
    finally:
        grabber.close()
    print(f"grabs {grabs}")
    print(f"found {found}")
    for (x, y), count in places.most_common():
        print(f"place {x},{y} {count}")
    print(f"least_sqdiff {least if least is not None else -1:.0f}")
    print(f"window {grabber.width}x{grabber.height}")
    print(f"marker {width}x{height}")
    print(f"threads {cv2.getNumThreads()}")
    print(f"grab_ms {1000 * grab_s / max(grabs, 1):.2f}")
    print(f"match_ms {1000 * match_s / max(grabs, 1):.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
