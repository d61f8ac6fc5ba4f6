#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
"""Checks from outside that the game times its targets by the frames the X
server presents: every onset is a frame report the server sent, and every
target of a level stayed on the glass the same whole number of frames.

The game writes what it timed to ZUPPIX_FRAME_LOG; present_watch, a client of
its own, hears the Present reports of the game's window (the same events, with
the same serial and UST, that the game asked for). A whole Beginner level is
played: each block is clicked at some delay, so that all fifteen targets show
their whole time.

    desktop.sh frames.py PROGRAM_DIR PRESENT_WATCH [--zoom=1|fit]

Also the helpers the other frame checks share (reactions.py, the Wayland
check, bench/measure.py).
"""

import contextlib
import os
import re
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import player as p  # noqa: E402

# A Beginner target's time, and how many there are to a level.
TARGET_MS = 1600
TARGETS = 15
# How long after it shows each block is clicked, in turn: well inside its time.
CLICK_DELAYS_MS = [120, 260, 400, 540, 680]
# How far an onset may be from the report it names, at the 99th percentile.
ONSET_GOAL_US = 1000


class PresentWatch:
    """present_watch on a window: its reports, as they come, in a list of
    dicts (serial, kind, mode, msc, ust, heard)."""

    def __init__(self, program, window):
        self.reports = []
        self.process = subprocess.Popen([program, str(window)], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL, text=True, bufsize=1)
        first = self.process.stdout.readline()
        p.check(first.startswith("ready "), f"present_watch did not start: {first.strip()}")
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        for line in self.process.stdout:
            fields = dict(re.findall(r"(\w+)=(\d+)", line))
            if line.startswith("complete ") and fields:
                self.reports.append({k: int(v) for k, v in fields.items()})

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.thread.join(5)
        return self.reports


def start_watched(x, program_dir, watcher, folder, log_path, zoom="1", with_clips=False):
    """zuppix from a copy of its folder, writing its frame log to log_path,
    and present_watch on its window: (game, watch)."""
    os.environ["ZUPPIX_FRAME_LOG"] = log_path
    try:
        game = p.start(x, program_dir, folder, with_clips=with_clips, zoom=zoom)
    finally:
        del os.environ["ZUPPIX_FRAME_LOG"]
    try:
        return game, PresentWatch(watcher, game.window)
    except BaseException:
        game.kill()
        raise


@contextlib.contextmanager
def watched_game(x, program_dir, watcher, folder, log_path, zoom="1"):
    """zuppix from a copy of its folder, writing its frame log to log_path,
    with present_watch on its window and Beginner chosen: yields (game,
    watch) with Play to click. Exit ends it; a failure keeps the screen and
    says what the game said. watch.reports holds the reports after."""
    game, watch = start_watched(x, program_dir, watcher, folder, log_path, zoom)
    with p.kept_on_failure(x, game, watch):
        p.eventually("the start-up screen", lambda: p.probe_start_up(game, game.shot()))
        game.click(p.OPTIONS()[0][1], dx=8)  # Beginner
        p.eventually("Play after choosing Beginner",
                     lambda: p.probe_face(game, game.shot(), "Play", p.PLAY_BOX(), 0x00C000))
        yield game, watch
        game.click(p.EXIT_BOX())
        p.check(game.wait_exit() == 0, "Exit did not end zuppix with status 0")


def read_frame_log(path, kinds=("onset", "shown")):
    """The game's frame log: a list of dicts (numbers as int) for each kind
    of line asked for (onset, ended, shown)."""
    rows = {kind: [] for kind in kinds}
    if not os.path.exists(path):
        return tuple(rows.values())
    with open(path) as f:
        for line in f:
            kind, _, rest = line.strip().partition(" ")
            if kind in rows:
                fields = dict(re.findall(r"(\w+)=(\S+)", rest))
                rows[kind].append({k: (int(v) if re.fullmatch(r"-?\d+", v) else v) for k, v in fields.items()})
    return tuple(rows.values())


def decided_before_off(path, shown):
    """For each target taken off: from the moment its time was up (the
    take-off decided; a press after it does not count) to the frame that
    took it off, in µs."""
    ended = {target_name(e): e["at_us"] for e in read_frame_log(path, ("ended",))[0]}
    return [s["off_us"] - ended[target_name(s)] for s in shown if target_name(s) in ended]


def quantile(values, q):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * (len(ordered) - 1) + 0.5))]


def spread(values, unit="us"):
    """p50, p99 and max of a list, as a phrase."""
    if not values:
        return "none"
    return (f"p50 {quantile(values, 0.5)} {unit}, p99 {quantile(values, 0.99)} {unit}, max {max(values)} {unit} "
            f"(n={len(values)})")


def target_name(row):
    return f"level {row.get('level')} target {row.get('target')} try {row.get('try')}"


def onset_errors(onsets, times_us):
    """For each onset timed from a report: |onset - the nearest time the
    server reported|, in microseconds."""
    ordered = sorted(times_us)
    errors = []
    for onset in onsets:
        if onset["source"] != "presentation":
            continue
        nearest = min(ordered, key=lambda t: abs(t - onset["at_us"])) if ordered else None
        errors.append(abs(onset["at_us"] - nearest) if nearest is not None else 10**9)
    return errors


def late_report(span, reports, period_ns):
    """How late (µs) the report of a target's last frame reached a client of
    its own, when it came after the next frame had begun: then no client
    could have taken the target off in time; None otherwise."""
    last = span["on_msc"] + span["wanted"] - 1
    heard = [r["heard"] - r["ust"] for r in reports if r.get("msc") == last and "heard" in r]
    if heard and min(heard) > period_ns // 1000:
        return min(heard)
    return None


def late_decision(span, ended_us, reports, period_ns):
    """How late (µs) the game decided the take-off after its target's
    frame before the last was presented, when that left less than half a
    frame to paint before the last frame ended: the game itself was not run
    in time (a loaded machine), and one frame more is no fault of its timing;
    None otherwise."""
    if ended_us is None:
        return None
    last = span["on_msc"] + span["wanted"] - 1
    ust = [r["ust"] for r in reports if r.get("msc") == last]
    presented = ust[0] if ust else span["on_us"] + (span["wanted"] - 1) * period_ns // 1000
    late = ended_us - presented
    return late if late > period_ns // 2000 else None


def check_whole_frames(onsets, shown, target_ms, targets, reports=None, last_of_level=None, ended=None):
    """Every target of each level tried was shown, and each stayed the same
    whole number of frames, the number closest to its time at the refresh
    period the game knew at its onset. Where frames are counted (reports from
    present_watch), a target shown longer is excused when the report of its
    last frame reached a client only after the next frame had begun: the
    machine was too slow for anyone then, and it is said. The target named
    last_of_level, whose take-off is painted only after the level's end has
    changed the rest of the window, may be one frame longer; that is said
    too. Returns (frames, the periods in ns)."""
    problems = []
    p.check(len(onsets) >= targets, f"{len(onsets)} onsets logged, expected at least {targets}")
    periods = sorted(o["period_ns"] for o in onsets)
    p.check(periods[0] > 0, f"an onset names no refresh period: {periods}")
    expected = {target_name(o): round(target_ms * 1e6 / o["period_ns"]) for o in onsets}
    period_of = {target_name(o): o["period_ns"] for o in onsets}
    logged = {target_name(s): s for s in shown}
    for name, wanted in sorted(expected.items()):
        span = logged.get(name)
        if span is None:
            problems.append(f"{name}: no frames reported shown")
        elif span["wanted"] != wanted:
            problems.append(f"{name}: {span['wanted']} frames wanted, {wanted} expected")
        elif span["frames"] != wanted:
            late = late_report(span, reports or [], period_of[name]) \
                if span["frames"] > wanted else None
            slow = late_decision(span, (ended or {}).get(name), reports or [], period_of[name]) \
                if span["frames"] > wanted and late is None else None
            if name == last_of_level and span["frames"] == wanted + 1 and late is None:
                print(f"{name}, the level's last: {span['frames']} frames shown, {wanted} wanted (load average "
                      f"{os.getloadavg()[0]:.1f})")
            elif slow is not None:
                print(f"{name}: {span['frames']} frames shown, {wanted} wanted: the game decided its take-off "
                      f"{slow / 1000:.1f} ms after the frame before its last, too late to paint in time "
                      f"(load average {os.getloadavg()[0]:.1f})")
            elif late is None:
                problems.append(f"{name}: {span['frames']} frames shown, {wanted} wanted")
            else:
                print(f"{name}: {span['frames']} frames shown, {wanted} wanted: the report of its last frame "
                      f"reached a client {late / 1000:.1f} ms after that frame, past the next one's start "
                      f"(load average {os.getloadavg()[0]:.1f})")
    p.check(not problems, "; ".join(problems))
    frames = set(expected.values())
    p.check(len(frames) == 1, f"the targets of one time were given different frames: {sorted(frames)}")
    return frames.pop(), periods


def play_level(game, reactions):
    """Beginner level 1 from Play to its end, each block clicked at the next
    delay; returns when Continue shows."""
    for target in range(1, TARGETS + 1):
        cells, _, seen = reactions.wait_for_target(game)
        p.check(len(cells) == 1, f"target {target} has {len(cells)} blocks")
        game.x.move(*game.at(p.centre(p.cell_box(cells[0]))))
        press_at = seen + CLICK_DELAYS_MS[(target - 1) % len(CLICK_DELAYS_MS)] / 1000
        while time.monotonic() < press_at:
            time.sleep(min(0.002, max(0.0, press_at - time.monotonic())))
        game.x.press()
        game.x.release()
        game.x.xlib.XSync(game.x.display, 0)
        reactions.wait_board_clear(game)
    p.eventually("Continue after the level", lambda: p.probe_face(game, game.shot(), "Continue",
                                                                  p.PROCEED_BOX(), p.MAUVE), timeout=5)


def scenario(x, program_dir, watcher, work, zoom):
    import reactions  # the board's helpers; imported here, where the module path is set
    log_path = os.path.join(work, "frames.log")
    with watched_game(x, program_dir, watcher, os.path.join(work, "frames"), log_path, zoom) as (game, watch):
        game.click(p.PLAY_BOX())
        play_level(game, reactions)
        # The last target's take-off frame is reported a frame or two after it.
        p.eventually("the last target's frames reported",
                     lambda: [] if len(read_frame_log(log_path)[1]) >= TARGETS else ["not yet"], timeout=2)
    reports = watch.reports

    onsets, shown = read_frame_log(log_path)
    print(f"frames: zoom {zoom}: {len(onsets)} onsets and {len(shown)} spans logged, {len(reports)} reports heard")
    paint = [target_name(o) for o in onsets if o["source"] != "presentation"]
    p.check(not paint, f"onsets timed from the paint, not a report: {paint}")
    errors = onset_errors(onsets, [r["ust"] for r in reports])
    print(f"frames: onset minus the UST the server reported (nearest): {spread(errors)}")
    p.check(quantile(errors, 0.99) <= ONSET_GOAL_US, f"onsets are off the reports: {spread(errors)}")
    ended = {target_name(e): e["at_us"] for e in read_frame_log(log_path, ("ended",))[0]}
    wanted, period = check_whole_frames(onsets, shown, TARGET_MS, TARGETS, reports,
                                        last_of_level=f"level 1 target {TARGETS} try 1", ended=ended)

    # The frames counted again from the server's own frame counter: the
    # report at the onset and the one at the take-off.
    msc_of = {}
    for r in reports:
        msc_of.setdefault(r["ust"], set()).add(r["msc"])
    counted, same_as_next, longer = [], 0, 0
    next_onset = {o["at_us"]: n for o, n in zip(onsets, onsets[1:])}
    for s in shown:
        on, off = msc_of.get(s["on_us"], set()), msc_of.get(s["off_us"], set())
        p.check(on == {s["on_msc"]} and off == {s["off_msc"]},
                f"{target_name(s)}: logged frames {s['on_msc']}..{s['off_msc']}, the server reported "
                f"{sorted(on)}..{sorted(off)} at those times")
        counted.append(s["off_msc"] - s["on_msc"])
        longer += s["frames"] != wanted
        following = next_onset.get(s["on_us"])
        if following is not None:
            after = msc_of.get(following["at_us"], set())
            p.check(after and min(after) >= s["off_msc"],
                    f"{target_name(s)}: the next target showed in frame {sorted(after)}, before it was taken off "
                    f"in {s['off_msc']}")
            same_as_next += min(after) == s["off_msc"]
    p.check(counted == [s["frames"] for s in shown], f"frames by the server's counter: {counted}, by the game's "
            f"log: {[s['frames'] for s in shown]}")
    print(f"frames: refresh period {period[0]} to {period[-1]} ns as the game learnt it; {len(shown) - longer} of "
          f"{len(shown)} targets of {TARGET_MS} ms shown {wanted} frames by the game's log and by the server's "
          f"counter, {longer} a frame longer (said above); the next target showed in the take-off frame "
          f"{same_as_next} of {len(shown) - 1} times")


def main():
    program_dir, watcher = sys.argv[1], sys.argv[2]
    zoom = next((a.split("=", 1)[1] for a in sys.argv[3:] if a.startswith("--zoom=")), "1")
    work = os.environ["ZUPPIX_DESKTOP_WORK"]
    return p.run_checks("frames", lambda: scenario(p.X(), program_dir, watcher, work, zoom))


if __name__ == "__main__":
    sys.exit(main())
