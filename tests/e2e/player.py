#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
"""Plays the real zuppix as a person would.

It sees the screen through the X server's pixels, clicks through XTest and
listens to the sound server's monitor. desktop.sh starts the X server, the
window manager and the sound server and passes their addresses in the
environment.

    desktop.sh player.py PROGRAM_DIR [--zoom=1|fit] [--pause | --german]

Without --zoom the game is started at actual size (--zoom=1), where every
pixel is where the reference layout puts it; at fit the same checks run on the scene as
the game zooms it: the layout below is scaled and centred the way it is.
With --pause it plays the pause instead: focus taken and given back, P, Space
and a click on the board. With --german it plays a game in German instead.
"""

import array
import contextlib
import csv
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import time

# --- Layout, as the window places it: twips, 15 to a pixel, times the zoom -----


def px(twips):
    return (twips + 7) // 15 if twips >= 0 else -((-twips + 7) // 15)


DESIGN = (792, 554)  # the scene: the client area of the design, 11880 x 8310 twips
ZOOM = 1.0  # set once the client area is known


def zoomed(pixels):
    """Design pixels at the zoom, rounded as the game rounds (half away from zero)."""
    v = pixels * ZOOM
    return int(v + 0.5) if v >= 0 else -int(-v + 0.5)


def edge():
    """The width of one ring of a bordered label's edge."""
    return max(1, zoomed(1))


def fit_zoom(client_size):
    return min(client_size[0] / DESIGN[0], client_size[1] / DESIGN[1])


def rgb(bgr):
    """The game writes colours 0xBBGGRR."""
    return (bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF)


LEVEL_COLORS = [rgb(c) for c in (
    0xC0E0FF, 0x80C0FF, 0x0080FF, 0xC0C0FF, 0x8080FF,
    0x0000FF, 0xFFC0FF, 0xFF80FF, 0xFF00FF, 0xFFC0C0,
    0xFF8080, 0xFF0000, 0xC0FFC0, 0x80FF80, 0x00C000)]
BLACK = (0, 0, 0)
WHITE = (0xFF, 0xFF, 0xFF)
GREY = (0x80, 0x80, 0x80)
EDGE = (0xC0, 0xC0, 0xC0)  # the inner bottom-right edge of a bordered label

FRAME = (px(120), px(240))  # fraZuppix in the scene, in design pixels
NORMAL_SIZE = (px(11880), px(8310))


def ladder_top(index):
    return 720 + 960 * (index // 3) + 240 * (index % 3)


def marker_left(target):
    return 7560 + 1320 * ((target - 1) // 5) + 240 * ((target - 1) % 5)


def box(x, y, w, h):
    """A control's box in frame pixels, from its twips; each edge rounded on its own."""
    left, top = zoomed(px(x)), zoomed(px(y))
    return (left, top, zoomed(px(x) + px(w)) - left, zoomed(px(y) + px(h)) - top)


def point(x, y):
    """A point of the frame, from design pixels."""
    return (zoomed(x), zoomed(y))


def cell_box(index):
    return box(480 + 960 * (index % 5), 720 + 960 * (index // 5), 735, 735)


def level_box(level):
    return box(6600, ladder_top(level - 1), 855, 255)


def tries_box(level):
    return box(6000, ladder_top(level - 1), 495, 255)


def score_box(level):
    return box(5400, ladder_top(level - 1), 615, 255)


def marker_box(level, target):
    return box(marker_left(target), ladder_top(level - 1), 255, 255)


# Boxes at the zoom in force.
def PLAY_BOX(): return box(2400, 2640, 735, 735)
def DUCK_BOX(): return box(5160, 5400, 1575, 1845)
def PROCEED_BOX(): return box(2160, 5760, 1215, 495)
def REPEAT_BOX(): return box(3720, 6360, 1215, 495)
def EXIT_BOX(): return box(2160, 6360, 1215, 495)
def HELP_BOX(): return box(2160, 6960, 1215, 495)
def LOAD_GAME_BOX(): return box(9480, 7080, 1815, 375)
def MASTER_BOX(): return box(9480, 6480, 1215, 375)
def BEGINNER_BOX(): return box(9480, 5520, 1455, 375)
def MESSAGE_BOX(): return box(9480, 3840, 1935, 1215)  # lblLoser: "Too Slow!", the pause, the win


def OPTIONS():
    return [("Beginner", box(9480, 5520, 1455, 375), rgb(0xC0C0FF)),
            ("Intermediate", box(9480, 6000, 1815, 375), rgb(0x8080FF)),
            ("Master", MASTER_BOX(), rgb(0x0000FF))]


# The Tab stops of the choosing state, in the window's keyboard order.
def TAB_BUTTONS():
    return {"Exit": (EXIT_BOX(), 0x0000FF), "Help": (HELP_BOX(), 0x8080FF),
            "Load Saved Game": (LOAD_GAME_BOX(), 0x8080FF)}


TAB_ORDER = ["Exit", "Beginner", "Intermediate", "Master", "Help", "Load Saved Game"]

# The High Scores window, in design pixels of its client area: the heading over
# the three lists. The window has a zoom of its own (the main window's, reduced
# to fit the screen), read from its width.
HIGH_SCORES_WIDTH = px(11880)
HIGH_SCORES_HEADING = (px(3600), px(2880), px(4815), px(375))
HIGH_SCORES_LIST_LEFTS = (px(3600), px(4080), px(7440))
HIGH_SCORES_CLOSE = (px(5160), px(7320), px(1575), px(495))


def centre(b):
    return (b[0] + b[2] // 2, b[1] + b[3] // 2)


# --- The X server: pixels and clicks -------------------------------------------


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
    ]


class Screen:
    """One picture of part of the screen, in root coordinates."""

    def __init__(self, x, y, w, h, data, stride):
        self.x, self.y, self.w, self.h = x, y, w, h
        self.data, self.stride = data, stride

    def pixel(self, x, y):
        if not (self.x <= x < self.x + self.w and self.y <= y < self.y + self.h):
            raise ValueError(f"pixel {x},{y} is outside the picture")
        i = (y - self.y) * self.stride + (x - self.x) * 4
        return (self.data[i + 2], self.data[i + 1], self.data[i])

    def save_ppm(self, path):
        with open(path, "wb") as f:
            f.write(b"P6 %d %d 255\n" % (self.w, self.h))
            for y in range(self.y, self.y + self.h):
                f.write(bytes(c for x in range(self.x, self.x + self.w) for c in self.pixel(x, y)))


class X:
    def __init__(self):
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        c = ctypes
        self.xlib.XOpenDisplay.restype = c.c_void_p
        self.xlib.XOpenDisplay.argtypes = [c.c_char_p]
        self.xlib.XDefaultRootWindow.restype = c.c_ulong
        self.xlib.XDefaultRootWindow.argtypes = [c.c_void_p]
        self.xlib.XGetImage.restype = c.POINTER(XImage)
        self.xlib.XGetImage.argtypes = [c.c_void_p, c.c_ulong, c.c_int, c.c_int, c.c_uint, c.c_uint,
                                        c.c_ulong, c.c_int]
        self.xlib.XDestroyImage.argtypes = [c.POINTER(XImage)]
        self.xlib.XGetGeometry.argtypes = [c.c_void_p, c.c_ulong, c.POINTER(c.c_ulong)] + \
            [c.POINTER(c.c_int)] * 2 + [c.POINTER(c.c_uint)] * 4
        self.xlib.XTranslateCoordinates.argtypes = [c.c_void_p, c.c_ulong, c.c_ulong, c.c_int, c.c_int,
                                                    c.POINTER(c.c_int), c.POINTER(c.c_int),
                                                    c.POINTER(c.c_ulong)]
        self.xlib.XFlush.argtypes = [c.c_void_p]
        self.xlib.XSync.argtypes = [c.c_void_p, c.c_int]
        self.xtst.XTestFakeMotionEvent.argtypes = [c.c_void_p, c.c_int, c.c_int, c.c_int, c.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [c.c_void_p, c.c_uint, c.c_int, c.c_ulong]
        self.display = self.xlib.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("e2e: cannot open the X display " + os.environ.get("DISPLAY", "(unset)"))
        self.root = self.xlib.XDefaultRootWindow(self.display)
        g = self.geometry(self.root)
        self.size = (g[2], g[3])

    def geometry(self, window):
        """(x, y, width, height) of a window's inside, x and y on the screen."""
        c = ctypes
        root, x, y = c.c_ulong(), c.c_int(), c.c_int()
        w, h, border, depth = c.c_uint(), c.c_uint(), c.c_uint(), c.c_uint()
        self.xlib.XGetGeometry(self.display, window, c.byref(root), c.byref(x), c.byref(y),
                               c.byref(w), c.byref(h), c.byref(border), c.byref(depth))
        ax, ay, child = c.c_int(), c.c_int(), c.c_ulong()
        self.xlib.XTranslateCoordinates(self.display, window, self.root, 0, 0,
                                        c.byref(ax), c.byref(ay), c.byref(child))
        return (ax.value, ay.value, w.value, h.value)

    def grab(self, x, y, w, h):
        x, y = max(0, x), max(0, y)
        w, h = min(w, self.size[0] - x), min(h, self.size[1] - y)
        image = self.xlib.XGetImage(self.display, self.root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            im = image.contents
            if im.bits_per_pixel != 32 or im.red_mask != 0xFF0000 or im.byte_order != 0:
                raise RuntimeError("the X server is not the 24-bit TrueColor screen run_e2e.sh starts")
            data = ctypes.string_at(im.data, im.bytes_per_line * h)
            return Screen(x, y, w, h, data, im.bytes_per_line)
        finally:
            self.xlib.XDestroyImage(image)

    def window_named(self, pattern):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                             capture_output=True, text=True, timeout=10).stdout.split()
        return int(out[0]) if out else None

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.xlib.XFlush(self.display)

    def press(self, down=True):
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1 if down else 0, 0)
        self.xlib.XFlush(self.display)

    def release(self):
        self.press(False)

    def click(self, x, y):
        self.move(x, y)
        time.sleep(0.01)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 0, 0)
        self.xlib.XSync(self.display, 0)


def xprop(window, *names):
    target = ["-root"] if window is None else ["-id", str(window)]
    out = subprocess.run(["xprop", *target, *names], capture_output=True, text=True, timeout=10).stdout
    values = {}
    for line in out.splitlines():
        name, _, value = line.partition("=")
        values[name.split("(")[0].strip()] = value.strip()
    return values


def numbers(text):
    return [int(v) for v in text.replace(",", " ").split()]


class Bells:
    """The X server's bell (the system beep), heard as XKB's bell notifications
    on a connection of its own."""

    XKB_USE_CORE_KBD = 0x100
    XKB_BELL_NOTIFY = 8
    XKB_BELL_NOTIFY_MASK = 1 << 8

    def __init__(self, x):
        c = ctypes
        self.xlib = x.xlib
        self.xlib.XkbQueryExtension.argtypes = [c.c_void_p] + [c.POINTER(c.c_int)] * 5
        self.xlib.XkbSelectEvents.argtypes = [c.c_void_p, c.c_uint, c.c_ulong, c.c_ulong]
        self.xlib.XPending.argtypes = [c.c_void_p]
        self.xlib.XNextEvent.argtypes = [c.c_void_p, c.c_void_p]
        self.xlib.XCloseDisplay.argtypes = [c.c_void_p]
        self.display = self.xlib.XOpenDisplay(None)
        opcode, event, error, major, minor = (c.c_int() for _ in range(5))
        major.value, minor.value = 1, 0
        if not self.xlib.XkbQueryExtension(self.display, c.byref(opcode), c.byref(event), c.byref(error),
                                           c.byref(major), c.byref(minor)):
            raise SystemExit("e2e: the X server has no XKB, so its bell cannot be heard")
        self.event_base = event.value
        self.xlib.XkbSelectEvents(self.display, self.XKB_USE_CORE_KBD, self.XKB_BELL_NOTIFY_MASK,
                                  self.XKB_BELL_NOTIFY_MASK)
        self.xlib.XSync(self.display, 0)
        self.event = (c.c_long * 24)()  # an XEvent

    def rung(self):
        """How many bells rang since the last call."""
        count = 0
        while self.xlib.XPending(self.display):
            self.xlib.XNextEvent(self.display, self.event)
            raw = ctypes.cast(self.event, ctypes.POINTER(ctypes.c_int))
            # XkbAnyEvent: type, serial, send_event, display, time, then xkb_type.
            if raw[0] == self.event_base and raw[10] == self.XKB_BELL_NOTIFY:
                count += 1
        return count

    def close(self):
        self.xlib.XCloseDisplay(self.display)


# --- The sound server's monitor ------------------------------------------------

RATE = 44100
QUIET = 8  # a null sink's monitor is exactly 0 with nothing playing


class Recorder:
    """Records the null sink's monitor to a file; positions are sample counts."""

    def __init__(self, source, path):
        self.path = path
        self.file = open(path, "wb")
        self.process = subprocess.Popen(
            ["parec", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
             "--latency-msec=20", "-d", source], stdout=self.file, stderr=subprocess.PIPE)
        deadline = time.monotonic() + 10
        while self.position() == 0:  # the monitor streams zeros from the start
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise SystemExit("e2e: parec did not start: " + self.process.stderr.read().decode())
            time.sleep(0.02)

    def position(self):
        return os.path.getsize(self.path) // 2

    def samples(self, start, end=None):
        with open(self.path, "rb") as f:
            f.seek(start * 2)
            data = f.read() if end is None else f.read((end - start) * 2)
        a = array.array("h")
        a.frombytes(data[: len(data) // 2 * 2])
        return a

    def peak(self, start, end=None):
        return max((abs(v) for v in self.samples(start, end)), default=0)

    def loud(self, start, end=None):
        """Heard: a clear peak and at least 20 ms of samples well above silence."""
        a = self.samples(start, end)
        return max((abs(v) for v in a), default=0) >= 1000 and sum(1 for v in a if abs(v) > 100) >= RATE // 50

    def wait_quiet(self, seconds=0.4, timeout=8):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            end = self.position()
            if end > seconds * RATE and self.peak(end - int(seconds * RATE), end) <= QUIET:
                return end
            time.sleep(0.05)
        raise AssertionError("the sound did not stop")

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.file.close()


# --- The game -------------------------------------------------------------------


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def eventually(what, probe, timeout=5.0):
    """Repeats probe until it returns no problems; a late repaint is no fault."""
    deadline = time.monotonic() + timeout
    while True:
        problems = probe()
        if not problems:
            return
        if time.monotonic() > deadline:
            raise Failure(what + ":\n  " + "\n  ".join(problems[:20]))
        time.sleep(0.05)


def command_for(program):
    """The command that runs a program: a Windows build runs under Wine."""
    return ["wine", program] if program.endswith(".exe") else [program]


class Game:
    """A copy of the program folder and the zuppix running from it."""

    def __init__(self, x, program_dir, folder, with_clips, zoom="1", language=None, prepare=None, args=()):
        self.x = x
        self.zoom = zoom
        shutil.copytree(program_dir, folder)
        if not with_clips:
            for name in os.listdir(folder):
                if name.endswith(".wav"):
                    os.remove(os.path.join(folder, name))
        if prepare:
            prepare(folder)
        self.log = open(folder + ".log", "w+")
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)  # the headless tests' setting; here the X server is real
        if language:
            env["LANGUAGE"] = language
        program = os.path.join(folder, "zuppix.exe" if os.path.exists(os.path.join(folder, "zuppix.exe")) else "zuppix")
        self.folder, self.program = folder, program
        self.process = subprocess.Popen(command_for(program) + ["--zoom=" + zoom, *args], cwd=folder, env=env,
                                        stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT)
        self.window = None
        self.scene = (0, 0)
        self.client = None  # top left of the window's client area, below the menu bar

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def visible_windows(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                             capture_output=True, text=True, timeout=10).stdout
        return [int(w) for w in out.split()]

    def wait_shown(self, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            check(self.process.poll() is None, f"zuppix ended at start-up with status {self.process.returncode}")
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^  Zuppix$"],
                                 capture_output=True, text=True, timeout=10).stdout.split()
            if out:
                self.window = int(out[0])
                return
            time.sleep(0.05)
        raise Failure("the main window did not show")

    def wait_maximised(self, timeout=10):
        """Maximised means the window manager says so and the frame fills the work area."""
        deadline = time.monotonic() + timeout
        while True:
            props = xprop(self.window, "_NET_WM_STATE", "_NET_FRAME_EXTENTS")
            area = numbers(xprop(None, "_NET_WORKAREA").get("_NET_WORKAREA", ""))[:4]
            state = props.get("_NET_WM_STATE", "")
            extents = numbers(props.get("_NET_FRAME_EXTENTS", "")) or [0, 0, 0, 0]
            x, y, w, h = self.x.geometry(self.window)
            outer = (x - extents[0], y - extents[2], w + extents[0] + extents[1], h + extents[2] + extents[3])
            maximised = ("_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state
                         and list(outer) == area)
            if maximised:
                check(w > NORMAL_SIZE[0] and h > NORMAL_SIZE[1], "the maximised window is no larger than normal")
                self.geometry = (x, y, w, h)
                return
            if time.monotonic() > deadline:
                raise Failure(f"the window is not maximised: state [{state}], frame {outer}, work area {area}")
            time.sleep(0.05)

    def find_client_area(self):
        """The menu bar's height, measured: below it the black client area starts.
        Returns what is wrong; a window just maximised may not be painted yet."""
        x, y, w, h = self.geometry
        column = x + w - 3  # right of the banner's path and of the frame
        shot = self.x.grab(column, y, 1, 80)
        top = next((yy for yy in range(y, y + 80) if shot.pixel(column, yy) == BLACK), None)
        if top is None or top - y < 10:
            return [f"no menu bar above a black client area (black from {top}, window top {y})"]
        self.client = (x, top)
        # Where the game puts its scene: at fit scaled to the client area and
        # centred in it, at actual size at the top left.
        global ZOOM
        size = (w, y + h - top)
        ZOOM = fit_zoom(size) if self.zoom == "fit" else float(self.zoom)
        shown = (zoomed(DESIGN[0]), zoomed(DESIGN[1]))
        self.scene = ((size[0] - shown[0]) // 2, (size[1] - shown[1]) // 2) if self.zoom == "fit" else (0, 0)
        return []

    def at(self, point):
        """A point of the frame on the screen."""
        return (self.client[0] + self.scene[0] + zoomed(FRAME[0]) + point[0],
                self.client[1] + self.scene[1] + zoomed(FRAME[1]) + point[1])

    def shot(self):
        x, y = self.at((0, 0))
        return self.x.grab(x, y, zoomed(px(11655)) + 1, zoomed(px(7695)) + 1)

    def colour(self, shot, point):
        return shot.pixel(*self.at(point))

    def click(self, b, dx=None):
        spot = centre(b) if dx is None else (b[0] + zoomed(dx), b[1] + b[3] // 2)
        self.x.click(*self.at(spot))

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("zuppix did not end")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


# --- What a person sees --------------------------------------------------------


def probe_origin(game, shot):
    """The board's grey grid lines where the layout puts them: the origin is right."""
    problems = []
    left, top = point(px(360), px(3000))
    across, down = point(px(2760), px(600))
    for spot, expected in (((left, top), GREY), ((left - 1, top), BLACK),
                           ((across, down), GREY), ((across, down - 1), BLACK),
                           (point(px(5160), px(1000)), GREY)):
        got = game.colour(shot, spot)
        if got != expected:
            problems.append(f"grid line pixel {spot}: {got}, expected {expected}")
    return problems


def probe_start_up(game, shot):
    problems = probe_origin(game, shot)
    for cell in range(25):
        got = game.colour(shot, centre(cell_box(cell)))
        if got != BLACK:
            problems.append(f"board cell {cell} shows {got} before play")
    for level in range(1, 16):
        lx, ly, lw, lh = level_box(level)
        got = game.colour(shot, (lx + 3 * edge(), ly + lh // 2))
        if got != LEVEL_COLORS[level - 1]:
            problems.append(f"Level {level} label is {got}, expected {LEVEL_COLORS[level - 1]}")
        for name, b in (("Tries", tries_box(level)), ("Score", score_box(level))):
            got = game.colour(shot, (b[0] + 3 * edge(), b[1] + b[3] // 2))
            if got != BLACK:
                problems.append(f"{name} label of level {level} is {got}, expected black")
        # The black staircase: level n shows markers 1..16 - n, bordered; the rest are hidden.
        for target in range(1, 16):
            mx, my, mw, mh = marker_box(level, target)
            rim = game.colour(shot, (mx + mw - 2 * edge(), my + mh // 2))
            if target <= 16 - level:
                # Neighbours share their border line: the right and bottom
                # edges show only where no marker follows.
                right = target == 16 - level or target % 5 == 0
                below = target == 16 - level or level % 3 == 0
                problems += [f"marker {level}/{target}: {p}"
                             for p in probe_border(game, shot, (mx, my, mw, mh), BLACK, right, below)]
            elif rim == EDGE:
                problems.append(f"marker {level}/{target} shows; the staircase leaves it out")
    return problems


def probe_border(game, shot, b, fill, right_shows=True, bottom_shows=True):
    """A bordered label: the sunken edge, two rings each edge() wide, on all four sides
    of its whole box, the fill inside. A neighbour drawn over the last columns or
    rows covers that outer edge."""
    x0, y0, w, h = b
    e = edge()
    x1, y1 = x0 + w, y0 + h  # just past the box

    def area(xs, ys):
        return [(x, y) for y in ys for x in xs]

    rings = (
        ("outer top", area(range(x0, x1 - e), range(y0, y0 + e)), GREY),
        ("outer left", area(range(x0, x0 + e), range(y0, y1 - e)), GREY),
        ("outer bottom", area(range(x0 + e, x1), range(y1 - e, y1)) if bottom_shows else [], WHITE),
        ("outer right", area(range(x1 - e, x1), range(y0 + e, y1)) if right_shows else [], WHITE),
        ("inner top", area(range(x0 + e, x1 - 2 * e), range(y0 + e, y0 + 2 * e)), BLACK),
        ("inner left", area(range(x0 + e, x0 + 2 * e), range(y0 + e, y1 - 2 * e)), BLACK),
        ("inner bottom", area(range(x0 + 2 * e, x1 - e), range(y1 - 2 * e, y1 - e)), EDGE),
        ("inner right", area(range(x1 - 2 * e, x1 - e), range(y0 + 2 * e, y1 - e)), EDGE),
        ("inside", [(x0 + 2 * e, y0 + 2 * e), (x0 + w // 2, y0 + h // 2), (x1 - 2 * e - 1, y1 - 2 * e - 1)], fill),
    )
    problems = []
    for name, points, expected in rings:
        wrong = {game.colour(shot, p) for p in points} - {expected}
        if wrong:
            problems.append(f"{name} edge shows {sorted(wrong)}, expected {expected}")
    return problems


def probe_face(game, shot, name, b, colour):
    """A button's face above its caption is exactly its colour, flat, inside its edge
    (and inside a focus mark's dotted frame); edges and marks are edge() wide."""
    x0, y0, w, h = b
    e = edge()
    seen = {game.colour(shot, (x, y)) for x in range(x0 + 5 * e, x0 + w - 5 * e) for y in range(y0 + 5 * e, y0 + 8 * e)}
    problems = [] if seen == {rgb(colour)} else [f"{name}'s face shows {sorted(seen)}, expected {rgb(colour)}"]
    # The raised edge: dark at the bottom, a shadow inside the right edge (one
    # ring further in while a black focus frame surrounds the button).
    middle = y0 + h // 2
    bottom = game.colour(shot, (x0 + w // 2, y0 + h - 1))
    shadow = [game.colour(shot, (x0 + w - k, middle)) for k in (e + 1, 2 * e + 1)]
    if bottom != BLACK or GREY not in shadow:
        problems.append(f"{name}'s edge shows {bottom} at the bottom and {shadow} inside the right, "
                        f"expected black and a grey shadow")
    return problems


def dotted(game, shot, b, colour):
    """A focus mark: a row of the box dotted in colour, every other dot (edge() wide) over at least 8."""
    x0, y0, w, h = b
    e = edge()
    for y in range(y0, y0 + h):
        row = [game.colour(shot, (x, y)) for x in range(x0, x0 + w)]
        for start in range(0, len(row) - 16 * e):
            if all(row[start + 2 * e * k] == colour and row[start + 2 * e * k + e] != colour for k in range(8)):
                return True
    return False


def focused(game, shot):
    """The names of the Tab stops of the choosing state that show a focus mark."""
    names = [name for name, b, colour in OPTIONS() if dotted(game, shot, b, colour)]
    for name, (b, _) in TAB_BUTTONS().items():
        if game.colour(shot, (b[0], b[1] + b[3] // 2)) == BLACK and dotted(game, shot, b, BLACK):
            names.append(name)
    return names


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True, timeout=10)


def check_tab_order(game):
    """Tab moves the focus mark through every Tab stop, each option on its own."""
    visited = []
    # Where the focus is before the first Tab: on a loaded machine the first
    # picture after it may still show that, which is no move.
    before = focused(game, game.shot())
    current = before[0] if len(before) == 1 else None
    for _ in range(len(TAB_ORDER)):
        key("Tab")
        state = {}

        def moved():
            state["now"] = focused(game, game.shot())
            if len(state["now"]) == 1 and state["now"][0] != current:
                return []
            return [f"focus marks on {state['now']} after Tab from {current}"]

        eventually("the focus after Tab", moved)
        current = state["now"][0]
        visited.append(current)
    start = TAB_ORDER.index(visited[0])
    expected = TAB_ORDER[start:] + TAB_ORDER[:start]
    check(visited == expected, f"Tab visited {visited}, expected {expected}")
    return visited


def scaled(b, zoom):
    """A box of design pixels at a zoom, each edge rounded on its own."""
    def r(v):
        return int(v * zoom + 0.5)
    left, top = r(b[0]), r(b[1])
    return (left, top, r(b[0] + b[2]) - left, r(b[1] + b[3]) - top)


def heading_words(x, window, zoom):
    """The High Scores heading's words: where each one's ink starts, in client pixels."""
    wx, wy, _, _ = x.geometry(window)
    hx, hy, hw, hh = scaled(HIGH_SCORES_HEADING, zoom)
    e = max(1, int(zoom + 0.5))
    shot = x.grab(wx + hx, wy + hy, hw, hh)
    background = rgb(0x000080)
    starts, last = [], None
    for col in range(hx + 3 * e, hx + hw - 3 * e):  # inside the label's edge
        ink = any(sum(abs(a - b) for a, b in zip(shot.pixel(wx + col, wy + y), background)) > 96
                  for y in range(hy + 3 * e, hy + hh - 3 * e))
        if ink:
            if last is None or col - last > 4 * e:
                starts.append(col)
            last = col
    return starts


def check_high_scores_heading(game):
    """Opened from the menu by its access keys, each heading word starts over its list."""
    key("alt+g")
    key("h")
    state = {}

    def opened():
        state["window"] = game.x.window_named("^Zuppix High Scores$")
        return [] if state["window"] else ["no High Scores window"]

    eventually("the High Scores window", opened)
    window = state["window"]

    def probe_heading():
        # Read each time: a window just mapped may not have its zoomed size yet.
        state["zoom"] = zoom = game.x.geometry(window)[2] / HIGH_SCORES_WIDTH
        state["lefts"] = lefts = [int(left * zoom + 0.5) for left in HIGH_SCORES_LIST_LEFTS]
        slack = 2 * max(1, int(zoom + 0.5))
        state["words"] = words = heading_words(game.x, window, zoom)
        if len(words) != 3:
            return [f"the heading shows {len(words)} words at {words}"]
        rank, name, score = words
        problems = []
        if abs(score - lefts[2]) > slack:
            problems.append(f"\"Score\" starts at {score}, its list at {lefts[2]}")
        if not lefts[1] - slack <= name < lefts[2]:
            problems.append(f"\"Name\" starts at {name}, not over its list ({lefts[1]}..{lefts[2]})")
        if not lefts[0] - slack <= rank < lefts[1]:
            problems.append(f"\"Rank\" starts at {rank}, not over its list ({lefts[0]}..{lefts[1]})")
        return problems

    eventually("the High Scores heading over its lists", probe_heading)
    wx, wy, _, _ = game.x.geometry(window)
    close = centre(scaled(HIGH_SCORES_CLOSE, state["zoom"]))
    game.x.click(wx + close[0], wy + close[1])
    eventually("High Scores closed", lambda: ["still open"] if game.x.window_named("^Zuppix High Scores$") else [])
    return state["words"], state["lefts"]


# --- Reading the ladder's numbers ------------------------------------------------


def glyphs(game, shot, b, background):
    """The glyphs of a bordered label's black text, left to right: columns of ink, 0 to 1."""
    key = max(range(3), key=lambda k: background[k])
    x0, y0, w, h = b
    t = edge()
    rows = range(y0 + 2 * t, y0 + h - 2 * t)
    found, current = [], []
    for x in range(x0 + 2 * t, x0 + w - t):
        ink = tuple(max(0.0, 1 - game.colour(shot, (x, y))[key] / background[key]) for y in rows) \
            if x < x0 + w - 2 * t else ()
        if max(ink, default=0) > 0.5:
            current.append(ink)
        elif current:
            found.append(current)
            current = []
    return found


def digit_templates(game, shot):
    """Digits as the game itself draws them, on the level labels: Level 1 .. 9 and 10."""
    return {str(level % 10): glyphs(game, shot, level_box(level), LEVEL_COLORS[level - 1])[-1]
            for level in range(1, 11)}


def shifted(glyph, shift):
    """A glyph moved right by a fraction of a pixel, its ink spread linearly."""
    whole, part = int(shift // 1), shift % 1
    height = len(glyph[0])
    columns = [(0.0,) * height] + list(glyph) + [(0.0,) * height]
    moved = [tuple((1 - part) * p + part * q for p, q in zip(columns[i], columns[i - 1])) if i else columns[0]
             for i in range(len(columns))] + [tuple(part * p for p in columns[-1])]
    return whole - 1, moved


def distance(a, b):
    """Ink that differs with b at its best place near a: text lands on fractional pixels."""
    best = None
    for step in range(-8, 9):
        offset, moved = shifted(b, step / 4)
        total = 0.0
        for i in range(min(0, offset), max(len(a), offset + len(moved))):
            ca = a[i] if 0 <= i < len(a) else None
            cb = moved[i - offset] if 0 <= i - offset < len(moved) else None
            if ca is None and cb is None:
                continue
            ca = ca or (0.0,) * len(cb)
            cb = cb or (0.0,) * len(ca)
            total += sum(abs(p - q) for p, q in zip(ca, cb))
        best = total if best is None else min(best, total)
    return best


def read_number(game, shot, b, background, templates):
    """The digits of a label, each the template it is clearly nearest to, or '?'."""
    text = ""
    for glyph in glyphs(game, shot, b, background):
        ranked = sorted(templates, key=lambda d: distance(glyph, templates[d]))
        first, second = (distance(glyph, templates[d]) for d in ranked[:2])
        text += ranked[0] if first < 0.6 * second else "?"
    return text


def tries_shown(game, shot, level):
    """A try of the level is counted: its tries label has left black."""
    b = tries_box(level)
    return game.colour(shot, (b[0] + 3 * edge(), b[1] + b[3] // 2)) != BLACK


def probe_level_done(game, level, tries, score=None):
    """The level shows its tries and score (unless None), every marker lit, and Continue.
    The digit templates come from the level labels, whose colours read 1 to 9
    well on any level's colour but not always 0."""
    shot = game.shot()
    colour = LEVEL_COLORS[level - 1]
    problems = []
    templates = digit_templates(game, shot)
    for name, b, expected in (("Tries", tries_box(level), tries), ("Score", score_box(level), score)):
        bg = game.colour(shot, (b[0] + 3 * edge(), b[1] + b[3] // 2))
        if bg != colour:
            problems.append(f"{name} label is {bg}, expected the level's colour {colour}")
            continue
        if expected is None:
            continue
        text = read_number(game, shot, b, colour, templates)
        if text != expected:
            problems.append(f"{name} label reads {text!r}, expected {expected!r}")
    for target in range(1, 17 - level):
        got = game.colour(shot, centre(marker_box(level, target)))
        if got != colour:
            problems.append(f"marker of target {target} is {got}, expected the level's colour")
    problems += probe_face(game, shot, "Continue", PROCEED_BOX(), 0x8080FF)
    if problems:
        shot.save_ppm(os.path.join(os.getcwd(), "e2e-level-done.ppm"))
    return problems


def score_for(level, tries):
    """A completed level's score: its points, and a bonus that each try lowers."""
    return 100 * level + (5 * level * (16 - tries) if tries < 16 else 0)


# --- The scenarios ---------------------------------------------------------------


def keep_screen(x):
    """What the screen showed when a check failed, beside the test's output."""
    path = os.path.join(os.getcwd(), "e2e-failure.ppm")
    x.grab(0, 0, *x.size).save_ppm(path)
    print(f"e2e: the screen is in {path}")


@contextlib.contextmanager
def kept_on_failure(x, game, *also_stopped):
    """A scenario's steps on a started game: a failed check keeps the screen
    and prints what the program said; whatever happens, the game is killed
    and each of also_stopped (a recorder, a watcher) is stopped."""
    try:
        yield
    except Failure:
        keep_screen(x)
        print("zuppix said:\n" + game.output())
        raise
    finally:
        game.kill()
        for each in also_stopped:
            each.stop()


def start(x, program_dir, folder, with_clips, zoom, language=None, prepare=None, args=()):
    game = Game(x, program_dir, folder, with_clips, zoom, language, prepare, args)
    game.wait_shown()
    game.wait_maximised()
    eventually("the client area under the menu bar",
               lambda: game.find_client_area() or probe_origin(game, game.shot()))
    return game


# A loaded machine may now and then be too slow for a target's real time, as a
# player may be: then the player repeats the level, at most this many tries in
# all, each one logged.
TRIES = 4
MAUVE = 0x8080FF  # the face of Continue and of Repeat


def face_shows(game, shot, b, colour):
    """A few points of a button's face in its colour: cheap enough for every frame."""
    x0, y0, w, h = b
    return all(game.colour(shot, (x0 + w * k // 4, y0 + h // 4)) == rgb(colour) for k in (1, 2, 3))


def level_ended(game, shot):
    """Continue (won) or Repeat (a target's time ran out) shows."""
    return face_shows(game, shot, PROCEED_BOX(), MAUVE) or face_shows(game, shot, REPEAT_BOX(), MAUVE)


def play_until_won(name, game, play_once, won, tries=TRIES):
    """Plays a level as a player does: play_once clicks its targets; when a
    target's time ran out (Repeat shows), Repeat, Play and again, at most
    `tries` times. `won` is a probe that finds nothing wrong once the level is
    won. Returns how many tries it took."""
    lost = lambda: probe_face(game, game.shot(), "Repeat", REPEAT_BOX(), MAUVE)  # noqa: E731
    for attempt in range(1, tries + 1):
        started = time.monotonic()
        play_once()
        deadline = time.monotonic() + 10
        while True:
            outcome = "won" if not won() else "too slow" if not lost() else None
            if outcome or time.monotonic() > deadline:
                break
            time.sleep(0.05)
        print(f"{name}: try {attempt} of at most {tries}: {outcome or 'no end seen'} after "
              f"{time.monotonic() - started:.1f} s, load average {os.getloadavg()[0]:.1f}")
        if outcome == "won":
            return attempt
        check(outcome, f"try {attempt} ended neither won nor with Repeat")
        game.click(REPEAT_BOX())
        eventually("Play after Repeat", lambda: probe_face(game, game.shot(), "Play", PLAY_BOX(), 0x00C000))
        game.click(PLAY_BOX())
    raise Failure(f"the level was not won in {tries} tries")


def play_level_one(game, deadline_seconds=40):
    return play_level(game, 1, deadline_seconds)


def play_level(game, level, deadline_seconds=40):
    """Hits every block as it shows until the level is over, won or lost; returns the targets hit."""
    colour = LEVEL_COLORS[level - 1]
    last_click = {}
    hits = 0
    deadline = time.monotonic() + deadline_seconds
    while time.monotonic() < deadline:
        shot = game.shot()
        if level_ended(game, shot):
            return hits
        for cell in range(25):
            if game.colour(shot, centre(cell_box(cell))) == colour:
                now = time.monotonic()
                if now - last_click.get(cell, 0) > 0.2:  # not the same block twice
                    game.click(cell_box(cell))
                    last_click[cell] = now
                    hits += 1
        time.sleep(0.005)
    raise Failure(f"level {level} did not end in time")


def scenario_play(x, program_dir, work, monitor, zoom):
    print(f"e2e: run with the clips at zoom {zoom}: start-up clip, layout, Master, level 1, Exit")
    recorder = Recorder(monitor, os.path.join(work, "play.raw"))
    game = start(x, program_dir, os.path.join(work, "play"), with_clips=True, zoom=zoom)
    with kept_on_failure(x, game, recorder):
        shown = recorder.position()
        eventually("the start-up clip", lambda: [] if recorder.loud(0) else ["not heard"], timeout=10)
        print(f"e2e: start-up clip heard (peak {recorder.peak(0)}), window maximised at {game.geometry}, "
              f"scene at {game.scene} zoomed {ZOOM:.3f}")

        eventually("the start-up screen", lambda: probe_start_up(game, game.shot()))
        print("e2e: board, ladder and black staircase as laid out")

        quiet = recorder.wait_quiet()
        check(quiet > shown, "no quiet before choosing")
        game.click(MASTER_BOX(), dx=8)  # on the option's round indicator
        eventually("Play after choosing Master", lambda: probe_face(game, game.shot(), "Play", PLAY_BOX(), 0x00C000))
        eventually("the difficulty clip after choosing Master",
                   lambda: [] if recorder.loud(quiet) else ["not heard"], timeout=10)
        print(f"e2e: difficulty clip heard (peak {recorder.peak(quiet)})")

        game.click(PLAY_BOX())
        hits = []
        tries = play_until_won("e2e", game, lambda: hits.append(play_level_one(game)),
                               lambda: probe_face(game, game.shot(), "Continue", PROCEED_BOX(), MAUVE))
        done = recorder.position()

        eventually("level 1 completed", lambda: probe_level_done(game, 1, str(tries), str(score_for(1, tries))))
        print(f"e2e: level 1 completed with {hits[-1]} hits: Tries {tries}, Score {score_for(1, tries)}, "
              "markers coloured, Continue shows")
        eventually("the level-completed clip", lambda: [] if recorder.loud(done - RATE // 2) else ["not heard"],
                   timeout=10)

        game.click(EXIT_BOX())
        status = game.wait_exit()
        check(status == 0, f"Exit ended zuppix with status {status}")
        print("e2e: Exit ended the process with status 0")

        # What was played is in the history: every target of every try of
        # level 1, the last try's all hit. To a file: under Wine the program
        # has no console to write to.
        out = subprocess.run(command_for(game.program) + ["--export-history", "history.csv"], cwd=game.folder,
                             stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
        check(out.returncode == 0, f"--export-history ended with {out.returncode}: {out.stderr.decode(errors='replace')}")
        with open(os.path.join(game.folder, "history.csv"), newline="") as f:
            rows = list(csv.DictReader(f))
        last = [r for r in rows if r["try"] == str(tries)]
        check(all((r["difficulty"], r["level"], r["blocks"]) == ("3", "1", "1") for r in rows),
              f"rows other than Master's level 1: {rows}")
        check(len(last) == 15 and all(r["reaction_ms"] != "" for r in last)
              and sorted(int(r["target"]) for r in last) == list(range(1, 16)),
              f"try {tries} is not 15 targets hit: {last}")
        print(f"e2e: the history exports {len(rows)} rows, try {tries} its 15 targets hit")


def scenario_silent(x, program_dir, work, monitor, zoom):
    print(f"e2e: run without the clips at zoom {zoom}: starts, plays silently, Exit")
    recorder = Recorder(monitor, os.path.join(work, "silent.raw"))
    # The sound server plays a clip to its end, also after the run that asked for it has ended.
    heard_from = recorder.wait_quiet()
    game = start(x, program_dir, os.path.join(work, "silent"), with_clips=False, zoom=zoom)
    with kept_on_failure(x, game, recorder):
        eventually("the start-up screen", lambda: probe_start_up(game, game.shot()))
        time.sleep(2.0)
        windows = game.visible_windows()
        check(windows == [game.window], f"a window beside the main one shows: {windows}")

        def probe_faces():
            shot = game.shot()
            return [p for name, (b, colour) in TAB_BUTTONS().items() for p in probe_face(game, shot, name, b, colour)]

        eventually("Exit, Help and Load Saved Game in their colours", probe_faces)
        print("e2e: Exit, Help and Load Saved Game faces exactly in their colours, with their edges")
        visited = check_tab_order(game)
        print(f"e2e: Tab visits {visited}")
        words, lefts = check_high_scores_heading(game)
        print(f"e2e: High Scores heading words start at {words}, lists at {lefts}")

        game.click(MASTER_BOX(), dx=8)
        eventually("Play after choosing Master", lambda: probe_face(game, game.shot(), "Play", PLAY_BOX(), 0x00C000))
        print("e2e: Play's face exactly in its colour")
        game.click(PLAY_BOX())

        def probe_target():
            shot = game.shot()
            lit = [c for c in range(25) if game.colour(shot, centre(cell_box(c))) == LEVEL_COLORS[0]]
            if len(lit) != 1:
                return [f"{len(lit)} blocks in the level's colour, expected 1"]
            return [f"block {lit[0]}: {p}" for p in probe_border(game, shot, cell_box(lit[0]), LEVEL_COLORS[0])]

        eventually("a target after Play, its block bordered on all four sides", probe_target)
        print("e2e: the block's sunken edge on all four sides")
        time.sleep(1.0)
        check(game.process.poll() is None, "zuppix ended while playing")
        peak = recorder.peak(heard_from)
        check(peak <= QUIET, f"sound without the clips: peak {peak}")
        game.click(EXIT_BOX())
        status = game.wait_exit()
        check(status == 0, f"Exit ended zuppix with status {status}")
        print("e2e: silent run started, played a target and ended with status 0")


def exit_by_button(game):
    game.click(EXIT_BOX())
    status = game.wait_exit()
    check(status == 0, f"Exit ended zuppix with status {status}")


def scenario_no_sound(x, program_dir, work, monitor, zoom):
    print(f"e2e: run with --no-sound at zoom {zoom}: silent; Game > Sound turns it on, Ctrl+M off")
    recorder = Recorder(monitor, os.path.join(work, "nosound.raw"))
    heard_from = recorder.wait_quiet()
    game = start(x, program_dir, os.path.join(work, "nosound"), with_clips=True, zoom=zoom, args=["--no-sound"])
    with kept_on_failure(x, game, recorder):
        eventually("the start-up screen", lambda: probe_start_up(game, game.shot()))
        game.click(MASTER_BOX(), dx=8)
        eventually("Play after choosing Master", lambda: probe_face(game, game.shot(), "Play", PLAY_BOX(), 0x00C000))
        # The start-up and difficulty clips would sound by now.
        time.sleep(1.0)
        peak = recorder.peak(heard_from)
        check(peak <= QUIET, f"sound with --no-sound: peak {peak}")
        print("e2e: no start-up or difficulty clip with --no-sound")

        key("alt+g")
        time.sleep(0.3)
        key("o")  # S&ound
        time.sleep(0.3)
        before = recorder.position()
        game.click(DUCK_BOX())
        eventually("the duck clip after Game > Sound", lambda: [] if recorder.loud(before) else ["not heard"],
                   timeout=10)
        print(f"e2e: Game > Sound on: the duck heard (peak {recorder.peak(before)})")

        key("ctrl+m")
        quiet = recorder.wait_quiet()
        game.click(DUCK_BOX())
        time.sleep(1.0)
        peak = recorder.peak(quiet)
        check(peak <= QUIET, f"the duck heard after Ctrl+M turned the sound off: peak {peak}")
        print("e2e: Ctrl+M off: the duck silent")
        exit_by_button(game)

        # The choice is remembered: the next run starts silent; Ctrl+M turns
        # the sound on again (and leaves it on for the runs that follow).
        game = start(x, program_dir, os.path.join(work, "nosound2"), with_clips=True, zoom=zoom)
        started = recorder.position()
        eventually("the start-up screen", lambda: probe_start_up(game, game.shot()))
        time.sleep(1.0)
        peak = recorder.peak(started)
        check(peak <= QUIET, f"the sound left off came back on at start-up: peak {peak}")
        key("ctrl+m")
        time.sleep(0.3)
        before = recorder.position()
        game.click(DUCK_BOX())
        eventually("the duck clip after Ctrl+M", lambda: [] if recorder.loud(before) else ["not heard"], timeout=10)
        print("e2e: the next run started silent as left; Ctrl+M on: the duck heard")
        exit_by_button(game)


def lit_cells(game, shot, level):
    colour = LEVEL_COLORS[level - 1]
    return [c for c in range(25) if game.colour(shot, centre(cell_box(c))) == colour]


def markers_lit(game, shot, level):
    colour = LEVEL_COLORS[level - 1]
    return sum(1 for t in range(1, 17 - level) if game.colour(shot, centre(marker_box(level, t))) == colour)


def message_shows(game, shot):
    """Red text in the message area, where "Too Slow!" stands."""
    x0, y0, w, h = MESSAGE_BOX()
    red = rgb(0x0000FF)
    return any(game.colour(shot, (x, y)) == red for y in range(y0, y0 + h) for x in range(x0, x0 + w))


def probe_paused(game, level, cleared):
    """Paused: no block, no try, no marker lit since, no Repeat, and the message shows."""
    shot = game.shot()
    problems = []
    lit = lit_cells(game, shot, level)
    if lit:
        problems.append(f"blocks on the board at {lit}")
    if tries_shown(game, shot, level):
        problems.append(f"a try of level {level} was counted")
    if markers_lit(game, shot, level) != cleared:
        problems.append(f"{markers_lit(game, shot, level)} markers lit, expected the {cleared} cleared before")
    if not probe_face(game, shot, "Repeat", REPEAT_BOX(), 0x8080FF):
        problems.append("Repeat shows: the target counted as missed")
    if not message_shows(game, shot):
        problems.append("no message in the message area")
    return problems


def play_until_target(game, level, cleared, deadline_seconds=40):
    """Hits blocks until `cleared` targets of the level are done and the next is
    up, and returns with that one on the board, not hit."""
    last_click = {}
    deadline = time.monotonic() + deadline_seconds
    while time.monotonic() < deadline:
        shot = game.shot()
        lit = lit_cells(game, shot, level)
        done = markers_lit(game, shot, level)
        check(done <= cleared, f"{done} targets of level {level} done, expected to stop at {cleared}")
        check(not tries_shown(game, shot, level), f"level {level} ended before target {cleared + 1}")
        if lit and done == cleared:
            return
        for cell in lit:
            now = time.monotonic()
            if now - last_click.get(cell, 0) > 0.2:
                game.click(cell_box(cell))
                last_click[cell] = now
        time.sleep(0.005)
    raise Failure(f"target {cleared + 1} of level {level} did not come")


def active_window():
    out = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True, timeout=10).stdout
    return int(out) if out.strip() else None


def stays_paused(game, level, cleared, seconds):
    """Paused now and for the whole of the given time."""
    eventually(f"paused at level {level}", lambda: probe_paused(game, level, cleared))
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        problems = probe_paused(game, level, cleared)
        check(not problems, f"the pause at level {level} did not hold:\n  " + "\n  ".join(problems))
        time.sleep(0.05)


def resumes(game, bells, level, resume, what):
    """After resume(): the message goes, nothing for three seconds, then the beep and a target."""
    bells.rung()
    resume()
    sent = time.monotonic()
    message_gone = bell = shown = None
    while time.monotonic() - sent < 8 and shown is None:
        shot = game.shot()
        now = time.monotonic()
        if bells.rung() and bell is None:
            bell = now
        if message_gone is None and not message_shows(game, shot):
            message_gone = now
        if lit_cells(game, shot, level):
            shown = now
        time.sleep(0.01)
    check(shown is not None, f"no target within 8 s of {what}")
    while bell is None and time.monotonic() - shown < 1.0:
        if bells.rung():
            bell = time.monotonic()
        time.sleep(0.01)
    check(message_gone is not None and message_gone - sent < 1.0, f"the paused message stayed after {what}")
    check(2.7 <= shown - sent <= 4.5, f"the target came {shown - sent:.2f} s after {what}, expected 3 s")
    check(bell is not None and abs(bell - shown) < 0.5, f"no beep with the target after {what} (bell at {bell})")
    print(f"e2e: {what} resumed: message gone, target {shown - sent:.2f} s later with the beep")


def scenario_pause(x, program_dir, work, zoom):
    print(f"e2e: the pause at zoom {zoom}: another window, P, How To Play, Space, High Scores, a click")
    bells = Bells(x)
    # Another program's window, up before the game so that taking the focus
    # later is quick: a Beginner target stays up 1.6 s.
    other = subprocess.Popen(["xmessage", "-title", "Another window", "-geometry", "+1000+900", "Another window"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        eventually("the other window", lambda: [] if x.window_named("^Another window$") else ["not shown"], 20)
        other_window = x.window_named("^Another window$")
        game = start(x, program_dir, os.path.join(work, "pause"), with_clips=False, zoom=zoom)
        subprocess.run(["xdotool", "windowactivate", "--sync", str(game.window)], check=True, timeout=10)
        eventually("the start-up screen", lambda: probe_start_up(game, game.shot()))
        game.click(BEGINNER_BOX(), dx=8)
        eventually("Play after choosing Beginner", lambda: probe_face(game, game.shot(), "Play", PLAY_BOX(), 0x00C000))
        game.click(PLAY_BOX())

        # Another window takes the focus while target 3 is up.
        play_until_target(game, 1, 2)
        subprocess.run(["xdotool", "windowactivate", str(other_window)], check=True, timeout=10)
        stays_paused(game, 1, 2, 2.5)  # longer than the target's time
        print("e2e: another window took the focus: paused, no try counted, no Too Slow!")

        # The click that brings the window back neither hits nor resumes.
        game.click(cell_box(12))
        eventually("the game active again", lambda: [] if active_window() == game.window else ["not active"])
        stays_paused(game, 1, 2, 1.5)
        other.terminate()
        other.wait(10)
        print("e2e: the click that gave the focus back did not resume")

        resumes(game, bells, 1, lambda: key("p"), "P")
        # On a loaded machine a target may be missed, as a player may miss
        # one: each try counts then, and only those.
        tries = play_until_won("e2e", game, lambda: play_level(game, 1),
                               lambda: probe_face(game, game.shot(), "Continue", PROCEED_BOX(), MAUVE))
        eventually("level 1 completed, the pause counting no try",
                   lambda: probe_level_done(game, 1, str(tries), str(score_for(1, tries))))
        print(f"e2e: level 1 completed: Tries {tries}, Score {score_for(1, tries)}")

        # Our own windows: How To Play from the Help button, then Space.
        game.click(PROCEED_BOX())
        play_until_target(game, 2, 1)
        game.click(HELP_BOX())
        eventually("How To Play", lambda: [] if x.window_named("^How To Play Zuppix$") else ["not open"])
        time.sleep(2.0)  # longer than the target's time
        key("alt+F4")
        eventually("How To Play closed", lambda: ["still open"] if x.window_named("^How To Play Zuppix$") else [])
        stays_paused(game, 2, 1, 0.5)
        print("e2e: How To Play during a target: paused, no try counted")
        resumes(game, bells, 2, lambda: key("space"), "Space")

        # High Scores from the menu, then a click on the board.
        play_until_target(game, 2, 3)
        key("alt+g")
        key("h")
        eventually("High Scores", lambda: [] if x.window_named("^Zuppix High Scores$") else ["not open"])
        time.sleep(2.0)
        key("alt+F4")
        eventually("High Scores closed", lambda: ["still open"] if x.window_named("^Zuppix High Scores$") else [])
        stays_paused(game, 2, 3, 1.0)
        print("e2e: High Scores during a target: paused, no try counted")
        resumes(game, bells, 2, lambda: game.click(cell_box(0)), "a click on the board")
        tries = play_until_won("e2e", game, lambda: play_level(game, 2),
                               lambda: probe_face(game, game.shot(), "Continue", PROCEED_BOX(), MAUVE))
        eventually("level 2 completed, the pauses counting no try", lambda: probe_level_done(game, 2, str(tries)))
        print(f"e2e: level 2 completed: Tries {tries}")

        game.click(EXIT_BOX())
        status = game.wait_exit()
        check(status == 0, f"Exit ended zuppix with status {status}")
    except Failure:
        keep_screen(x)
        if game:
            print("zuppix said:\n" + game.output())
        raise
    finally:
        if game:
            game.kill()
        if other.poll() is None:
            other.kill()
            other.wait()
        bells.close()


def write_saved_game(folder, name, difficulty, levels):
    """The only saved game, in the program folder the game keeps its files in:
    the given levels done, each in one try."""
    with open(os.path.join(folder, "filetable.dat"), "wb") as f:
        f.write(b'1\r\n"%s"\r\n' % name.encode())
    with open(os.path.join(folder, name + ".dat"), "wb") as f:
        f.write(b"%d,%d\r\n" % (difficulty, levels))
        for level in range(1, levels + 1):
            f.write(b"1,%d\r\n" % score_for(level, 1))


def menu(opener, entry):
    """A menu entry by its access keys, once the menu is open."""
    key(opener)
    time.sleep(0.3)
    key(entry)


def other_window(game, pattern):
    """A window of the game's other than the main one, by its title."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.process.pid), "--name", pattern],
                         capture_output=True, text=True, timeout=10).stdout.split()
    found = [int(w) for w in out if int(w) != game.window]
    return found[0] if found else None


def opens_and_closes(game, what, pattern, close):
    eventually(what, lambda: [] if other_window(game, pattern) else ["not open"])
    close()
    eventually(f"{what} closed", lambda: ["still open"] if other_window(game, pattern) else [])


def hit_until_over(game, level, over, deadline_seconds=20):
    """Hits the level's blocks as they show until over() finds, while no block
    shows, that the target's time is over."""
    colour = LEVEL_COLORS[level - 1]
    last_click = {}
    deadline = time.monotonic() + deadline_seconds
    while time.monotonic() < deadline:
        shot = game.shot()
        lit = [c for c in range(25) if game.colour(shot, centre(cell_box(c))) == colour]
        for cell in lit:
            now = time.monotonic()
            if now - last_click.get(cell, 0) > 0.2:
                game.click(cell_box(cell))
                last_click[cell] = now
        if not lit and over(shot):
            return
        time.sleep(0.005)
    raise Failure(f"level {level} did not end in time")


def play_last_level(game, prompt):
    """Wins level 15, a Repeat after each miss; over when the name prompt comes."""
    prompted = lambda: other_window(game, prompt)  # noqa: E731
    return play_until_won(
        "e2e", game,
        lambda: hit_until_over(game, 15, lambda shot: prompted() or face_shows(game, shot, REPEAT_BOX(), MAUVE)),
        lambda: [] if prompted() else ["no name prompt"])


def scenario_german(x, program_dir, work, zoom):
    """The game in German, as a German player runs it: its menus by their
    German access keys, a message, a saved game loaded and its last level
    won, the name prompt and the High Scores window by their German titles."""
    print(f"e2e: a game in German (LANGUAGE=de) at zoom {zoom}")
    program = os.path.join(program_dir, "zuppix")
    out = subprocess.run([program, "--help"], env=dict(os.environ, LANGUAGE="de"), capture_output=True,
                         text=True, timeout=60)
    check("Zuppix, ein Spiel für schnelle Reaktionen." in out.stdout, f"--help is not in German:\n{out.stdout}")
    print("e2e: --help speaks German")

    game = start(x, program_dir, os.path.join(work, "german"), with_clips=False, zoom=zoom, language="de",
                 prepare=lambda folder: write_saved_game(folder, "Schnell", 1, 14))
    with kept_on_failure(x, game):
        eventually("the start-up screen", lambda: probe_start_up(game, game.shot()))
        menu("alt+s", "e")  # Spiel, Bestenliste
        opens_and_closes(game, "Zuppix-Bestenliste from the Spiel menu", "^Zuppix-Bestenliste$",
                         lambda: key("alt+F4"))
        print("e2e: Spiel > Bestenliste opened the High Scores window as Zuppix-Bestenliste")

        menu("alt+s", "s")  # Spiel, Spiel speichern: no difficulty chosen yet
        opens_and_closes(game, "the message that saving needs a difficulty", "^Zuppix$", lambda: key("Return"))
        print("e2e: Spiel > Spiel speichern before a difficulty says so in a message box")

        menu("alt+s", "l")  # Spiel, Spiel laden
        eventually("Zuppix-Spielstände", lambda: [] if other_window(game, "^Zuppix-Spielst") else ["not open"])
        key("Home")  # the list has the focus: Schnell, its only entry
        key("space")
        time.sleep(0.3)
        menu("alt+d", "b")  # Datei, Beenden: loads the game picked
        eventually("the file window closed", lambda: ["still open"] if other_window(game, "^Zuppix-Spielst") else [])
        eventually("Play after loading", lambda: probe_face(game, game.shot(), "Play", PLAY_BOX(), 0x00C000))
        print("e2e: Spiel > Spiel laden, Datei > Beenden loaded Schnell with 14 levels done")

        game.click(PLAY_BOX())
        prompt = "^Zuppix . Top Ten [(]Anf"
        tries = play_last_level(game, prompt)
        print(f"e2e: level 15 won in {tries} tries; the name prompt is titled Zuppix – Top Ten (Anfänger)")
        subprocess.run(["xdotool", "type", "--delay", "50", "Ada"], check=True, timeout=30)
        key("Return")
        opens_and_closes(game, "Zuppix-Bestenliste after the won game", "^Zuppix-Bestenliste$",
                         lambda: key("alt+F4"))
        with open(os.path.join(game.folder, "HighScores.dat"), "rb") as f:
            scores = f.read()
        check(b'"Ada"' in scores, f"Ada is not in the top ten: {scores[:200]!r}")
        print("e2e: Ada entered the top ten, and Zuppix-Bestenliste showed it")

        game.click(EXIT_BOX())
        status = game.wait_exit()
        check(status == 0, f"Exit ended zuppix with status {status}")


def run_checks(name, scenario):
    """Runs the scenario; says how it went and returns the exit status. A time
    limit's TERM still ends the game and what the scenario started."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        scenario()
    except Failure as failure:
        print(f"{name}: FAILED: {failure}")
        return 1
    print(f"{name}: all checks passed")
    return 0


def main():
    program_dir = sys.argv[1]
    zoom = next((a.split("=", 1)[1] for a in sys.argv[2:] if a.startswith("--zoom=")), "1")
    work, monitor = os.environ["ZUPPIX_DESKTOP_WORK"], os.environ["ZUPPIX_MONITOR"]

    def scenarios():
        x = X()
        if "--pause" in sys.argv[2:]:
            scenario_pause(x, program_dir, work, zoom)
            return
        if "--german" in sys.argv[2:]:
            scenario_german(x, program_dir, work, zoom)
            return
        scenario_play(x, program_dir, work, monitor, zoom)
        scenario_silent(x, program_dir, work, monitor, zoom)
        scenario_no_sound(x, program_dir, work, monitor, zoom)

    return run_checks("e2e", scenarios)


if __name__ == "__main__":
    sys.exit(main())
