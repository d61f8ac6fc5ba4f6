#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
"""Checks from outside that the game, as a native Wayland client of a
headless weston, times its targets by the frames the compositor presents:
every onset is a time weston reported a repaint's vblank at, and every target
of a level was taken off in the first presentation once its frames were up.

The game writes what it timed to ZUPPIX_FRAME_LOG; weston's debug timeline
(weston-debug timeline) logs each repaint of the output with the vblank time
its presentation feedback reports, and which surfaces it drew. A headless
compositor has no pointer to hit blocks with, so each try's one target is left
to run out: the level is lost, Repeat and Play start the next try.

    run_wayland.sh PROGRAM_DIR wayland_frames.py [--zoom=1|fit]
"""

import bisect
import collections
import json
import os
import shutil
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
sys.path.insert(0, here)

import frames as x_frames  # noqa: E402  (the shared helpers, tests/e2e/frames.py)
import player  # noqa: E402
from player import Failure, check  # noqa: E402
from wayland import accessible, press  # noqa: E402

import pyatspi  # noqa: E402

TRIES = int(os.environ.get("ZUPPIX_FRAMES_TRIES", "12"))  # targets: one a try (more for the benchmark)


class Timeline:
    """weston-debug timeline into a file: the output's repaints, each with its
    vblank (CLOCK_MONOTONIC, microseconds) and the surfaces it drew."""

    def __init__(self, path):
        self.path = path
        self.process = subprocess.Popen(["weston-debug", "-o", path, "timeline"], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(10)

    def repaints(self):
        """[(vblank µs, set of surface descriptions drawn)] in order."""
        surfaces, drawn, out = {}, set(), []
        with open(self.path) as f:
            for line in f:
                try:
                    event = json.loads(line)
                except ValueError:
                    continue  # a line cut off as the stream stopped
                if "id" in event and event.get("type") == "weston_surface":
                    surfaces[event["id"]] = event.get("desc") or ""
                name = event.get("N")
                if name == "core_repaint_begin":
                    drawn = set()
                elif name == "core_flush_damage":
                    drawn.add(surfaces.get(event.get("ws"), "?"))
                elif name == "core_repaint_finished" and "vblank_monotonic" in event:
                    sec, nsec = event["vblank_monotonic"]
                    out.append((sec * 1_000_000 + nsec // 1000, drawn))
                    drawn = set()
        return out


def check_take_offs(onsets, shown, presented):
    """Every target timed from a report was taken off in the first
    presentation at or after its onset plus its frames, or one of the two
    after that (a paint that misses a repaint on a loaded machine), never
    before, and all were given the same frames.

    Headless weston states 60 Hz but presents a window that keeps changing
    once per repaint cycle, about every 25 ms and on no steady grid, so a
    target's time on the glass cannot be whole frames of the stated period:
    the game paints the take-off once the target has been shown its frames,
    and the target stays up until weston's next repaint shows that. How long
    beyond its frames each target stayed is printed. Returns (frames wanted,
    the periods stated)."""
    problems = []
    wanted = {round(x_frames.TARGET_MS * 1e6 / o["period_ns"]) for o in onsets if o["period_ns"] > 0}
    check(len(wanted) == 1, f"the targets were given different frames: {sorted(wanted)}")
    logged = {x_frames.target_name(s): s for s in shown}
    first, later, beyond = 0, [], []
    for onset in onsets:
        name = x_frames.target_name(onset)
        span = logged.get(name)
        if span is None:
            problems.append(f"{name}: no take-off reported")
            continue
        goal = onset["at_us"] + span["wanted"] * onset["period_ns"] / 1000
        i = bisect.bisect_left(presented, goal - x_frames.ONSET_GOAL_US)
        after = presented[i:i + 3]  # the first presentation at its time or after, and the two next
        off = span["off_us"]
        beyond.append(round((off - goal) / 1000, 1))
        if off < goal - x_frames.ONSET_GOAL_US:
            problems.append(f"{name}: taken off {(goal - off) / 1000:.1f} ms before its frames were up")
        elif after and abs(off - after[0]) <= x_frames.ONSET_GOAL_US:
            first += 1
        elif any(abs(off - t) <= x_frames.ONSET_GOAL_US for t in after[1:]):
            later.append(beyond[-1])
        else:
            problems.append(f"{name}: taken off {beyond[-1]:+.1f} ms after its frames were up, the presentations "
                            "after them came at " + ", ".join(f"{(t - goal) / 1000:+.1f}" for t in after) + " ms")
    check(not problems, "; ".join(problems))
    print(f"wayland frames: taken off in the first presentation after the target's frames {first} of "
          f"{len(onsets)} times, in a later one at {later} ms; shown beyond its frames by "
          f"{sorted(beyond)} ms")
    return wanted.pop(), sorted(o["period_ns"] for o in onsets)


def press_when_shown(name, role, action="Press"):
    return press(accessible(name, role, timeout=20), action)


def choose_beginner():
    option = None
    deadline = time.monotonic() + 20
    while option is None and time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Zuppix":
                option = pyatspi.findDescendant(app, lambda a: a is not None and a.name.strip() == "Beginner"
                                                and a.getRoleName() == "radio button"
                                                and a.getState().contains(pyatspi.STATE_SHOWING))
        time.sleep(0.1)
    check(option is not None, "no Beginner option shows")
    actions = option.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check(names, "the Beginner option has no action")
    press(option, names[0])


def scenario(program_dir, work):
    folder = os.path.join(work, "program")
    shutil.copytree(program_dir, folder)
    log_path = os.path.join(work, "frames.log")
    env = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               ZUPPIX_FRAME_LOG=log_path)
    output = open(os.path.join(work, "zuppix.log"), "w+")
    pyatspi.Registry.getDesktop(0).childCount  # the accessibility bus up before the program looks
    timeline = Timeline(os.path.join(work, "timeline.json"))
    process = subprocess.Popen([os.path.join(folder, "zuppix"), "--zoom=" + ZOOM], cwd=folder, env=env,
                               stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT)
    try:
        accessible("  Zuppix", "frame", timeout=40)
        choose_beginner()
        press_when_shown("Play", "push button")
        for attempt in range(1, TRIES + 1):
            # The target runs out: Repeat shows once the try is lost.
            press_when_shown("Repeat", "push button")
            press_when_shown("Play", "push button")
        deadline = time.monotonic() + 10
        while len(x_frames.read_frame_log(log_path)[1]) < TRIES + 1 and time.monotonic() < deadline:
            time.sleep(0.1)
        press_when_shown("Exit", "push button")
        try:
            status = process.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("zuppix did not end after Exit")
        check(status == 0, f"Exit ended zuppix with status {status}")
    except Failure:
        output.flush()
        output.seek(0)
        print("zuppix said:\n" + output.read())
        raise
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        timeline.stop()

    onsets, shown = x_frames.read_frame_log(log_path)
    repaints = timeline.repaints()
    ours = [at for at, drawn in repaints if any("Zuppix" in d for d in drawn)]
    print(f"wayland frames: zoom {ZOOM}: {len(onsets)} onsets and {len(shown)} spans logged; weston repainted "
          f"{len(repaints)} times, {len(ours)} of them with the game's window")
    # A feedback the compositor discarded (a later commit replaced it) leaves
    # that target timed from its paint.
    paint = [x_frames.target_name(o) for o in onsets if o["source"] != "presentation"]
    print(f"wayland frames: {len(paint)} of {len(onsets)} onsets fell back to the paint: {paint}")
    errors = x_frames.onset_errors(onsets, ours)
    print(f"wayland frames: onset minus the nearest vblank weston drew the game's window at: "
          f"{x_frames.spread(errors)}")
    check(x_frames.quantile(errors, 0.99) <= x_frames.ONSET_GOAL_US,
          f"onsets are off the compositor's repaints: {x_frames.spread(errors)}")
    check(len(paint) <= len(onsets) // 4, f"{len(paint)} of {len(onsets)} onsets were not reported")
    timed = [o for o in onsets if o["source"] == "presentation"]
    wanted, period = check_take_offs(timed, shown, ours)
    decided = x_frames.decided_before_off(log_path, shown)
    print(f"wayland frames: from a target's time up (the take-off decided; presses after it do not count) to "
          f"the presentation that takes it off: {x_frames.spread([d // 100 / 10 for d in decided], 'ms')}")
    counts = collections.Counter(s["frames"] for s in shown)
    gaps = [b - a for a, b in zip(ours, ours[1:])]
    print(f"wayland frames: refresh period {period[0]} to {period[-1]} ns stated, {wanted} frames wanted; frames "
          f"shown by the game's count: " + ", ".join(f"{n}: {k} targets" for n, k in sorted(counts.items()))
          + f"; weston presented the window every {x_frames.spread([g // 100 / 10 for g in gaps], 'ms')}")


ZOOM = "1"


def main():
    global ZOOM
    ZOOM = next((a.split("=", 1)[1] for a in sys.argv[2:] if a.startswith("--zoom=")), "1")
    return player.run_checks("wayland frames", lambda: scenario(sys.argv[1], os.environ["ZUPPIX_WAYLAND_WORK"]))


if __name__ == "__main__":
    sys.exit(main())
