#!/usr/bin/env python3
"""Measures the real zuppix on a private desktop against the baseline programs:
CPU while every animation runs, start-up time to the window first shown, and
peak memory over a played level.

    desktop.sh measure.py PROGRAM_DIR BENCH_DIR [lightness|startup|memory ...]
"""

import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import player  # noqa: E402  the end-to-end test's eyes and hands

WORK = os.environ["ZUPPIX_DESKTOP_WORK"]
CLEAN_ENV = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}


def cpu_seconds(pid):
    """Time the process has run, from the scheduler's nanosecond count."""
    try:
        with open(f"/proc/{pid}/schedstat") as f:
            return int(f.read().split()[0]) / 1e9
    except OSError:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_rss_mb(pid, field="VmHWM"):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    raise RuntimeError("no " + field)


def launch(command, folder):
    return subprocess.Popen(command, cwd=folder, env=CLEAN_ENV, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop(process):
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def program_copy(program_dir, name):
    folder = os.path.join(WORK, name)
    if not os.path.isdir(folder):
        subprocess.run(["cp", "-r", program_dir, folder], check=True)
    return folder


def wait_window(x, pid, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                             capture_output=True, text=True).stdout.split()
        if out:
            return int(out[0])
        time.sleep(0.05)
    raise RuntimeError("no window")


def verdict(met):
    return "MET" if met else "MISSED"


# --- Lightness ------------------------------------------------------------------

def cpu_share(command, folder, x, seconds):
    process = launch(command, folder)
    try:
        wait_window(x, process.pid)
        time.sleep(3)  # start-up work done, every animation under way
        before, start = cpu_seconds(process.pid), time.monotonic()
        time.sleep(seconds)
        used, elapsed = cpu_seconds(process.pid) - before, time.monotonic() - start
        return 100 * used / elapsed
    finally:
        stop(process)


def lightness(program_dir, bench_dir, x, seconds=20):
    folder = program_copy(program_dir, "lightness")
    game = cpu_share([os.path.join(folder, "zuppix")], folder, x, seconds)
    base = cpu_share([os.path.join(bench_dir, "baseline_label")], WORK, x, seconds)
    ratio = game / base if base > 0 else float("inf")
    print(f"lightness: zuppix {game:.2f} % of one core over {seconds} s with every animation running; "
          f"baseline label window {base:.2f} %; ratio {ratio:.2f} "
          f"(goal: <= 2 % and ratio <= 1.5) {verdict(game <= 2 and ratio <= 1.5)}")


# --- Start-up ---------------------------------------------------------------------

class MapWatch:
    """Sees top-level windows mapped on the root window (the frame, with a window manager)."""

    SUBSTRUCTURE_NOTIFY = 1 << 19
    MAP_NOTIFY = 19

    def __init__(self):
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.xlib.XPending.argtypes = [ctypes.c_void_p]
        self.xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.display = self.xlib.XOpenDisplay(None)
        root = self.xlib.XDefaultRootWindow(self.display)
        self.xlib.XSelectInput(self.display, root, self.SUBSTRUCTURE_NOTIFY)
        self.event = ctypes.create_string_buffer(192)
        self.drain()

    def drain(self):
        while self.xlib.XPending(self.display):
            self.xlib.XNextEvent(self.display, self.event)

    def wait_map(self, timeout=20):
        import select
        fd = self.xlib.XConnectionNumber(self.display)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.xlib.XPending(self.display):
                self.xlib.XNextEvent(self.display, self.event)
                kind = ctypes.c_int.from_buffer(self.event, 0).value
                override_redirect = ctypes.c_int.from_buffer(self.event, 48).value
                if kind == self.MAP_NOTIFY and not override_redirect:
                    return time.monotonic()
            select.select([fd], [], [], 0.05)
        raise RuntimeError("no window was mapped")


def startup_time(command, folder, watch):
    watch.drain()
    start = time.monotonic()
    process = launch(command, folder)
    try:
        return watch.wait_map() - start
    finally:
        stop(process)
        time.sleep(0.3)
        watch.drain()


def startup(program_dir, bench_dir, runs=15):
    watch = MapWatch()
    folder = program_copy(program_dir, "startup")
    game_command, base_command = [os.path.join(folder, "zuppix")], [os.path.join(bench_dir, "baseline_empty")]
    startup_time(game_command, folder, watch)  # warm the caches for both
    startup_time(base_command, WORK, watch)
    game, base = [], []
    for _ in range(runs):
        game.append(startup_time(game_command, folder, watch))
        base.append(startup_time(base_command, WORK, watch))
    g, b = statistics.median(game), statistics.median(base)
    print(f"start-up: zuppix {1000 * g:.0f} ms to the main window shown (median of {runs}, "
          f"{1000 * min(game):.0f}..{1000 * max(game):.0f}); baseline empty window {1000 * b:.0f} ms "
          f"({1000 * min(base):.0f}..{1000 * max(base):.0f}); ratio {g / b:.2f}, of the fastest runs "
          f"{min(game) / min(base):.2f} (goal: ratio <= 1.5) {verdict(g / b <= 1.5)}")


# --- Memory -----------------------------------------------------------------------

def memory(program_dir, bench_dir, x):
    folder = os.path.join(WORK, "memory")
    shutil.rmtree(folder, ignore_errors=True)
    game = player.start(x, program_dir, folder, with_clips=True)
    try:
        game.click(player.MASTER_BOX, dx=8)
        player.eventually("Play", lambda: player.probe_face(game, game.shot(), "Play", player.PLAY_BOX, 0x00C000))
        game.click(player.PLAY_BOX)
        player.play_level_one(game)
        time.sleep(1.5)
        played = peak_rss_mb(game.process.pid)
        print(f"(zuppix resident now {peak_rss_mb(game.process.pid, 'VmRSS'):.1f} MB)")
    finally:
        game.kill()
    process = launch([os.path.join(bench_dir, "baseline_empty")], WORK)
    try:
        wait_window(x, process.pid)
        time.sleep(3)
        base = peak_rss_mb(process.pid)
    finally:
        stop(process)
    print(f"memory: zuppix peak resident {played:.1f} MB over a played level; baseline empty window "
          f"{base:.1f} MB; difference {played - base:+.1f} MB (goal: <= +15 MB) {verdict(played - base <= 15)}")


def main():
    program_dir, bench_dir = (os.path.abspath(p) for p in sys.argv[1:3])
    wanted = sys.argv[3:] or ["lightness", "startup", "memory"]
    x = player.X()
    for name in wanted:
        if name == "lightness":
            lightness(program_dir, bench_dir, x)
        elif name == "startup":
            startup(program_dir, bench_dir)
        elif name == "memory":
            memory(program_dir, bench_dir, x)
        sys.stdout.flush()


if __name__ == "__main__":
    main()
