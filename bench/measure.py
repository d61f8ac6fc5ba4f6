#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
"""Measures the real zuppix on a private desktop against the baseline programs:
CPU while every animation runs, start-up time to the window first shown and
first painted, peak memory over a played level, and what a player feels: the
time from a mouse-down to the block gone from the screen, and each target on
the glass: the frames it was shown, and its onset against the X server's own
report of that frame (heard by present_watch, built with the benchmarks).

    desktop.sh measure.py PROGRAM_DIR BENCH_DIR [lightness|lightness-fit|startup|memory|feel|feel-fit|glass|glass-fit|libraries|cues ...]

glass plays the targets of feel without its baseline and click timing.

libraries counts the shared libraries each program has loaded once its window
is up and its sound plays; cues times a cue to its first sound on the sound
server's monitor through the game's player and, where bench_cue_latency was
built with it, OpenAL Soft's.
"""

import ctypes
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import frames  # noqa: E402  the frame log and the X server's reports, read as the frame tests read them
import player  # noqa: E402  the end-to-end test's eyes and hands

WORK = os.environ["ZUPPIX_DESKTOP_WORK"]
# Where the programs' output is kept after the desktop and its folder are gone.
LOGS = os.environ.get("ZUPPIX_BENCH_LOGS", os.path.join(os.getcwd(), "bench-logs"))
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


FAILURES = []


def fail(message):
    """A measurement that cannot stand: said now, and the run ends with status 1."""
    print("FAILED: " + message)
    FAILURES.append(message)


# --- Lightness ------------------------------------------------------------------

def cpu_share(command, folder, x, seconds, name):
    """The share of one core the program uses over `seconds` once it has
    settled. It must run through the whole window: its output is kept in
    LOGS/NAME.log, and a program that ended fails the measurement."""
    os.makedirs(LOGS, exist_ok=True)
    log_path = os.path.join(LOGS, name + ".log")
    with open(log_path, "w") as log:
        process = subprocess.Popen(command, cwd=folder, env=CLEAN_ENV, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT)

        def running(when):
            if process.poll() is not None:
                raise RuntimeError(f"{name} ended {when} with status {process.returncode}; "
                                   f"its output is in {log_path}")

        try:
            wait_window(x, process.pid)
            time.sleep(3)  # start-up work done, every animation under way
            running("before the measurement")
            before, start = cpu_seconds(process.pid), time.monotonic()
            while (left := start + seconds - time.monotonic()) > 0:
                time.sleep(min(0.5, left))
                running(f"{time.monotonic() - start:.1f} s into the measurement")
            used, elapsed = cpu_seconds(process.pid) - before, time.monotonic() - start
            running("as the measurement was read")
            return 100 * used / elapsed
        finally:
            stop(process)


def lightness(program_dir, bench_dir, x, zoom="1", seconds=20):
    folder = program_copy(program_dir, "lightness")
    game = cpu_share([os.path.join(folder, "zuppix"), "--zoom=" + zoom], folder, x, seconds,
                     f"lightness-zuppix-zoom-{zoom}")
    base = cpu_share([os.path.join(bench_dir, "baseline_label")], WORK, x, seconds, f"lightness-baseline-zoom-{zoom}")
    ratio = game / base if base > 0 else float("inf")
    print(f"lightness: zuppix at zoom {zoom} on {x.size[0]}x{x.size[1]}: {game:.2f} % of one core over "
          f"{seconds} s with every animation running; baseline label window {base:.2f} %; ratio {ratio:.2f} "
          f"(goal: ratio <= 1.0) {verdict(ratio <= 1.0)}")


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


class PaintWatch:
    """Sees a maximised window's first complete paint: a one-pixel column near
    the right edge of the work area, from its top to its bottom (the menu bar,
    if any, and the background), turns into what the program shows once it has
    settled. Qt flushes a window's first frame in one piece, so that column
    shows the whole window painted."""

    def __init__(self, x):
        self.x = x
        area = player.numbers(player.xprop(None, "_NET_WORKAREA").get("_NET_WORKAREA", ""))[:4]
        self.column = (area[0] + area[2] - 10, area[1], 1, area[3])

    def shot(self):
        return self.x.grab(*self.column).data

    def learn(self, command, folder, watch):
        """What the column shows once the program has settled."""
        process = launch(command, folder)
        try:
            watch.wait_map()
            time.sleep(2)
            return self.shot()
        finally:
            stop(process)
            time.sleep(0.3)
            watch.drain()


def startup_time(command, folder, watch, paint, settled):
    """Seconds to the first top-level window mapped and to its first complete paint."""
    watch.drain()
    if paint.shot() == settled:
        raise RuntimeError("the screen shows the settled window before it starts")
    start = time.monotonic()
    process = launch(command, folder)
    try:
        mapped = watch.wait_map() - start
        deadline = time.monotonic() + 20
        while paint.shot() != settled:
            if time.monotonic() > deadline:
                raise RuntimeError("the window never painted as it settles")
            time.sleep(0.0005)
        return mapped, time.monotonic() - start
    finally:
        stop(process)
        time.sleep(0.3)
        watch.drain()


def remember_zoom(zoom):
    """Leaves the zoom in the game's settings as a player's last choice."""
    config = os.environ.get("XDG_CONFIG_HOME") or os.path.join(os.environ["HOME"], ".config")
    os.makedirs(os.path.join(config, "Zuppix"), exist_ok=True)
    with open(os.path.join(config, "Zuppix", "Zuppix.conf"), "w") as settings:
        settings.write(f"[General]\nzoom={zoom}\n")


def startup(program_dir, bench_dir, x, runs=15):
    watch = MapWatch()
    paint = PaintWatch(x)
    folder = program_copy(program_dir, "startup")
    # Started as a player starts it, from a menu with no arguments, at the
    # zoom chosen last: actual size, so that it paints the same on any screen.
    remember_zoom("1")
    # The empty window is the goal's baseline; a window with one line of text
    # shows what text alone costs (the font configuration read, one font).
    programs = (("zuppix", [os.path.join(folder, "zuppix")], folder),
                ("baseline empty window", [os.path.join(bench_dir, "baseline_empty")], WORK),
                ("baseline window with one label", [os.path.join(bench_dir, "baseline_label")], WORK))
    settled = [paint.learn(command, where, watch) for _, command, where in programs]  # also warms the caches
    times = [[] for _ in programs]
    for _ in range(runs):
        for i, (_, command, where) in enumerate(programs):
            times[i].append(startup_time(command, where, watch, paint, settled[i]))
    for which, label, goal in ((0, "first map", None), (1, "first complete paint", 1.3)):
        medians = [statistics.median(t[which] for t in program) for program in times]
        game = times[0]
        line = (f"start-up to the {label}: zuppix {1000 * medians[0]:.0f} ms (median of {runs}, "
                f"{1000 * min(t[which] for t in game):.0f}..{1000 * max(t[which] for t in game):.0f}); "
                f"{programs[1][0]} {1000 * medians[1]:.0f} ms; ratio {medians[0] / medians[1]:.2f}")
        print(line + (f" (goal: ratio <= {goal}) {verdict(medians[0] / medians[1] <= goal)}" if goal else ""))
        print(f"    {programs[2][0]} {1000 * medians[2]:.0f} ms: {medians[2] / medians[1]:.2f} x the empty window; "
              f"zuppix {medians[0] / medians[2]:.2f} x it")


# --- What a player feels: click to vanish and target on the glass -------------------

class Board:
    """The 25 cells of the board on the screen, seen through their centre pixels;
    a block is a cell in level 3's colour (the Play button is another green)."""

    BLOCK = player.LEVEL_COLORS[2]

    def __init__(self, x, origin):
        self.x = x
        self.centres = [(origin[0] + cx, origin[1] + cy)
                        for cx, cy in (player.centre(player.cell_box(i)) for i in range(25))]

    def lit(self):
        cells = []
        for row in range(5):
            left, y = self.centres[row * 5]
            shot = self.x.grab(left, y, self.centres[row * 5 + 4][0] - left + 1, 1)
            cells += [row * 5 + c for c in range(5) if shot.pixel(*self.centres[row * 5 + c]) == self.BLOCK]
        return cells

    def shows(self, cell):
        return self.x.grab(*self.centres[cell], 1, 1).pixel(*self.centres[cell]) == self.BLOCK


def watch_and_click(x, board, target_ms, clicks, leave=None, recover=None):
    """Waits for each target's first pixel, presses its first block through XTest
    and times the press to the block's pixels gone. Returns the deviations of the
    time from one target's first pixel to the next one's from target_ms, the
    click-to-vanish latencies in ms, and how many presses were dropped.

    Every press whose block vanished before the block's own end counts, however
    slow. One whose block stayed to its own end (within END_MS of target_ms
    after its first pixel) was dropped: reported, never a latency; recover()
    then starts the targets again from the first, where a dropped press ends
    them. leave(n) says
    whether the n-th target is left alone; it returns a step to run while that
    target times out."""
    deviations, latencies = [], []
    previous, n, dropped = None, 0, 0
    while len(latencies) < clicks:
        deadline = time.monotonic() + 10
        while True:
            lit = board.lit()
            now = time.monotonic()
            if lit:
                break
            if now > deadline:
                raise RuntimeError("no target showed for 10 s")
        if previous is not None:
            deviations.append(1000 * (now - previous) - target_ms)
        previous, n = now, n + 1
        step = leave(n) if leave else None
        if step:
            step()
            previous = None
            continue
        cell = lit[0]
        x.move(*board.centres[cell])
        time.sleep(0.05)  # whatever the pointer's arrival does is over before the press
        pressed = time.monotonic()
        x.press()
        while board.shows(cell):
            if time.monotonic() - pressed > 2:
                raise RuntimeError(f"cell {cell} did not vanish on mouse-down")
        gone = time.monotonic()
        x.release()
        if 1000 * (gone - previous) >= target_ms - END_MS:
            # Gone at its own end, not on the press: nothing to time, and the
            # next target's time does not start from this one.
            dropped, previous = dropped + 1, None
            print(f"(press {len(latencies) + dropped} dropped: pressed {1000 * (pressed - now):.0f} ms after "
                  f"the block showed, gone {1000 * (gone - now):.0f} ms after)")
            if recover:
                recover()
                n = 0  # the targets start again from the first
            continue
        latencies.append(1000 * (gone - pressed))
        while board.lit():  # any other block of the target, and the block under the pointer
            if time.monotonic() - previous > 5:
                raise RuntimeError("the board did not empty")
    return deviations, latencies, dropped


# A block still shown this close to its time, after its first pixel, went at
# its own end; the ends themselves keep to their time within a few ms.
END_MS = 20
# The share of dropped presses that fails a click-to-vanish run: its p99
# would otherwise describe presses that were not all counted.
MOST_DROPPED = 0.01


def quantiles(samples, absolute=False):
    values = sorted(abs(v) for v in samples) if absolute else sorted(samples)
    return statistics.median(samples), values[max(0, -(-99 * len(values) // 100) - 1)]


def seed_level_three(folder):
    """A saved Master game with levels 1 and 2 done: loading it makes level 3 (800 ms) next."""
    def crlf(*lines):
        return "".join(line + "\r\n" for line in lines).encode()
    with open(os.path.join(folder, "filetable.dat"), "wb") as f:
        f.write(crlf("1", '"Three"'))
    with open(os.path.join(folder, "Three.dat"), "wb") as f:
        f.write(crlf("3,2", "1,175", "1,350"))


def play_level_three(program_dir, bench_dir, x, zoom, clicks, folder_name):
    """zuppix with a saved game loaded at Master level 3 (800 ms targets),
    each target's block clicked; its last target is left to time out each
    time, and Repeat and Play start the level again. Returns what
    watch_and_click does and the glass: the game's frame log and the X
    server's reports for its window."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "install"))
    import installed  # noqa: E402  the installed-program test's keyboard helpers

    folder = os.path.join(WORK, folder_name)
    shutil.rmtree(folder, ignore_errors=True)
    log_path = folder + "-frames.log"
    game, watch = frames.start_watched(x, program_dir, os.path.join(bench_dir, "..", "tests", "present_watch"),
                                       folder, log_path, zoom, with_clips=True)
    try:
        seed_level_three(folder)
        game.click(player.LOAD_GAME_BOX())
        installed.focus(installed.window_named("Zuppix File Handler"))
        installed.keys("Down", "space")
        time.sleep(0.3)
        installed.keys("alt+f", "x")
        installed.gone("Zuppix File Handler")
        player.eventually("Play", lambda: player.probe_face(game, game.shot(), "Play", player.PLAY_BOX(), 0x00C000))
        game.click(player.PLAY_BOX())

        def replay():
            time.sleep(1.0)  # the target times out: the level is failed
            game.click(player.REPEAT_BOX())
            player.eventually("Play after Repeat",
                              lambda: player.probe_face(game, game.shot(), "Play", player.PLAY_BOX(), 0x00C000))
            game.click(player.PLAY_BOX())

        board = Board(x, game.at((0, 0)))
        played = watch_and_click(x, board, 800, clicks, recover=replay,
                                 leave=lambda n: replay if n % 13 == 0 else None)
        time.sleep(0.5)  # the last take-off's frame reported
    finally:
        game.kill()
        reports = watch.stop()
    return played, frames.read_frame_log(log_path, ("onset", "shown", "ended")), reports


def glass_figures(where, log, reports):
    """Target on the glass: the frames each target was shown, and each onset
    against the X server's report of its frame."""
    onsets, shown, ended = log
    ended = {frames.target_name(e): e["at_us"] for e in ended}
    decided = [s["off_us"] - ended[frames.target_name(s)] for s in shown if frames.target_name(s) in ended]
    timed = [o for o in onsets if o["source"] == "presentation"]
    errors = frames.onset_errors(timed, [r["ust"] for r in reports])
    counts = {}
    for span in shown:
        counts[span["frames"]] = counts.get(span["frames"], 0) + 1
    wanted = sorted({span["wanted"] for span in shown})
    short = sum(1 for span in shown if span["frames"] < span["wanted"])
    longer = [span for span in shown if span["frames"] > span["wanted"]]
    period = timed[0]["period_ns"] if timed else 16_666_666
    late = sum(1 for span in longer if frames.late_report(span, reports, period) is not None)
    print(f"target on the glass {where}: {len(timed)} of {len(onsets)} onsets from a frame report; onset minus "
          f"the server's report {frames.spread(errors)}; frames shown (wanted {wanted}): "
          + ", ".join(f"{n}: {k}" for n, k in sorted(counts.items()))
          + f" over {len(shown)} targets, {short} short, {len(longer)} longer ({late} of them after the report of "
          f"their last frame reached an outside client past the next frame's start) (goal: every target the "
          f"frames wanted, onsets p99 <= 1 ms) "
          + verdict(bool(shown) and counts.keys() == set(wanted) and len(wanted) == 1 and len(timed) == len(onsets)
                    and frames.quantile(errors, 0.99) <= 1000))
    for onset in onsets:
        if onset["source"] != "presentation":
            print(f"  timed from the paint: {frames.target_name(onset)} at {onset['at_us']} us")
    print(f"target on the glass {where}: from a target's time up (the take-off decided; presses after it do not "
          f"count) to the frame that takes it off: {frames.spread([d // 100 / 10 for d in decided], 'ms')}")
    # The take-off is decided once the report of the target's last frame
    # comes; a press after that, while the last frame still shows, is late.
    heard, ust = {}, {}
    for r in reports:
        heard.setdefault(r["msc"], r["heard"])
        ust.setdefault(r["msc"], r["ust"])
    for span in longer:
        last = span["on_msc"] + span["wanted"] - 1
        name = frames.target_name(span)
        if last in ust and name in ended:
            print(f"  {name}: {span['frames']} frames; its time was up {(ended[name] - ust[last]) / 1000:.1f} ms "
                  f"after the report of its last frame, which reached a client after "
                  f"{(heard[last] - ust[last]) / 1000:.1f} ms")
    blind = [span["off_us"] - heard[span["off_msc"] - 1] for span in shown if span["off_msc"] - 1 in heard]
    print(f"target on the glass {where}: from the report of a target's last frame reaching a client to the "
          f"frame that takes it off (presses there are too late): {frames.spread([b // 100 / 10 for b in blind], 'ms')}")


def glass(program_dir, bench_dir, x, zoom="1", clicks=int(os.environ.get("ZUPPIX_BENCH_CLICKS", "200"))):
    _, log, reports = play_level_three(program_dir, bench_dir, x, zoom, clicks, "glass")
    glass_figures(f"at zoom {zoom} on {x.size[0]}x{x.size[1]}", log, reports)


def feel(program_dir, bench_dir, x, zoom="1", clicks=int(os.environ.get("ZUPPIX_BENCH_CLICKS", "200"))):
    # The baseline: a bare Qt window, its block at the board's places every 800 ms.
    process = launch([os.path.join(bench_dir, "baseline_click")] + (["--fit"] if zoom == "fit" else []), WORK)
    try:
        window = wait_window(x, process.pid)
        # Maximised (a large screen takes longer) and painted.
        player.eventually("the baseline window maximised", lambda: [] if x.geometry(window)[2] >= 0.9 * x.size[0] else ["not yet"])
        time.sleep(1.5)
        gx, gy, gw, gh = x.geometry(window)
        player.ZOOM = player.fit_zoom((gw, gh)) if zoom == "fit" else 1.0
        board = Board(x, (gx + player.zoomed(player.FRAME[0]), gy + player.zoomed(player.FRAME[1])))
        _, base_lat, base_dropped = watch_and_click(x, board, 800, clicks)
    finally:
        stop(process)

    (_, game_lat, game_dropped), log, reports = play_level_three(program_dir, bench_dir, x, zoom, clicks, "feel")

    (bm, b99), (gm, g99) = quantiles(base_lat), quantiles(game_lat)
    where = f"at zoom {zoom} on {x.size[0]}x{x.size[1]}"
    shares = {name: dropped / (dropped + len(lat))
              for name, dropped, lat in (("zuppix", game_dropped, game_lat), ("baseline", base_dropped, base_lat))}
    print(f"click to vanish {where}: zuppix median {gm:.2f} ms, p99 {g99:.2f} ms over {len(game_lat)} clicks, "
          f"{game_dropped} more dropped; baseline window median {bm:.2f} ms, p99 {b99:.2f} ms over "
          f"{len(base_lat)}, {base_dropped} more dropped; ratios {gm / bm:.2f} and {g99 / b99:.2f} "
          f"(goal: both <= 1.2) {verdict(gm / bm <= 1.2 and g99 / b99 <= 1.2)}")
    for name, share in shares.items():
        if share > MOST_DROPPED:
            fail(f"click to vanish {where}: {name} dropped {100 * share:.1f} % of the presses "
                 f"(at most {100 * MOST_DROPPED:.0f} %): the latencies above leave them out")
    glass_figures(where, log, reports)


# --- Memory -----------------------------------------------------------------------

def memory(program_dir, bench_dir, x):
    folder = os.path.join(WORK, "memory")
    shutil.rmtree(folder, ignore_errors=True)
    game = player.start(x, program_dir, folder, with_clips=True, zoom="1")
    try:
        game.click(player.MASTER_BOX(), dx=8)
        player.eventually("Play", lambda: player.probe_face(game, game.shot(), "Play", player.PLAY_BOX(), 0x00C000))
        game.click(player.PLAY_BOX())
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
          f"{base:.1f} MB; difference {played - base:+.1f} MB (goal: <= +12 MB) {verdict(played - base <= 12)}")


# --- Sound ---------------------------------------------------------------------------

def loaded_libraries(pid):
    with open(f"/proc/{pid}/maps") as f:
        return {line.split()[-1] for line in f if ".so" in line.rsplit("/", 1)[-1]}


def libraries(program_dir, bench_dir, x):
    folder = program_copy(program_dir, "libraries")
    counts, loaded = {}, {}
    for name, command, where in (("zuppix", [os.path.join(folder, "zuppix"), "--zoom=1"], folder),
                                 ("baseline empty window", [os.path.join(bench_dir, "baseline_empty")], WORK)):
        process = launch(command, where)
        try:
            wait_window(x, process.pid)
            time.sleep(3)  # the sound is up and the start-up clip played
            loaded[name] = loaded_libraries(process.pid)
            counts[name] = len(loaded[name])
        finally:
            stop(process)
    extra = sorted(os.path.basename(path) for path in loaded["zuppix"] - loaded["baseline empty window"])
    print(f"shared libraries loaded: zuppix {counts['zuppix']}, baseline empty window "
          f"{counts['baseline empty window']}; zuppix's own: {' '.join(extra)}")


def cues(program_dir, bench_dir, x, count=int(os.environ.get("ZUPPIX_BENCH_CUES", "50"))):
    for player_name in ("ours", "openal"):
        out = subprocess.run([os.path.join(bench_dir, "bench_cue_latency"), player_name, program_dir, str(count)],
                             env=CLEAN_ENV, capture_output=True, text=True, timeout=600)
        line = (out.stdout.strip() or out.stderr.strip()).splitlines()[-1:] or ["no output"]
        if "usage:" in line[0]:
            print(f"cue to sound, {player_name}: not built (ZUPPIX_BENCH_SOUND_RIVALS)")
            continue
        print(line[0])
        found = re.search(r"median ([\d.]+) ms, p99 ([\d.]+) ms", line[0])
        # A cue the game's player misses fails the run; the others' misses are what they are.
        if not found or (out.returncode != 0 and player_name == "ours"):
            fail(f"cues: {player_name}: {line[0]}")



def main():
    program_dir, bench_dir = (os.path.abspath(p) for p in sys.argv[1:3])
    wanted = sys.argv[3:] or ["lightness", "startup", "memory", "feel"]
    x = player.X()
    runs = {"lightness": lambda: lightness(program_dir, bench_dir, x),
            "lightness-fit": lambda: lightness(program_dir, bench_dir, x, zoom="fit"),
            "startup": lambda: startup(program_dir, bench_dir, x),
            "memory": lambda: memory(program_dir, bench_dir, x),
            "feel": lambda: feel(program_dir, bench_dir, x),
            "feel-fit": lambda: feel(program_dir, bench_dir, x, zoom="fit"),
            "glass": lambda: glass(program_dir, bench_dir, x),
            "glass-fit": lambda: glass(program_dir, bench_dir, x, zoom="fit"),
            "libraries": lambda: libraries(program_dir, bench_dir, x),
            "cues": lambda: cues(program_dir, bench_dir, x)}
    for name in wanted:
        try:
            runs[name]()
        except (RuntimeError, player.Failure) as error:
            fail(f"{name}: {error}")
        sys.stdout.flush()
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
