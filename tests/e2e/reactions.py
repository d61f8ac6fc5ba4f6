#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
"""Plays the real zuppix from outside with clicks at chosen delays after each
target shows, leaves one target alone, and checks the reaction history the
program exports against the delays measured here.

Some presses reach the program late: it is stopped while the server takes
the press, and goes on a while after. The first target of the run is one of
them, so that a press counts when it was made, not when it was handled, from
the first target on.

A target's time counts from the X server's report of the frame that showed
it. present_watch, a client of its own, hears the server's reports for the
game's window; the game names in its frame log (ZUPPIX_FRAME_LOG) which of
them was the target's, and that report must come after the screen grab that
last showed the board without the block, and soon after the one that first
showed it. The X server stamps a mouse-down with its own CLOCK_MONOTONIC
milliseconds, the clock time.monotonic() reads, so each delay is bounded from
outside: from that report to the moment the press was sent, and to the moment
the server had handled it.

    reactions.py PROGRAM_DIR PRESENT_WATCH
"""

import csv
import io
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import frames  # noqa: E402
import player as p  # noqa: E402

DELAYS_MS = [150, 300, 450, 600, 800, 1000]  # Beginner's level 1 keeps a target up 1600 ms
# Both ends are the server's own times, so only its millisecond stamp's
# rounding is left: it may read the coarse monotonic clock, a tick behind.
SLACK_MS = 1
# The latest a target's frame report may come after the grab that first
# showed its block: Xvfb reports the frame after next at the latest.
REPORT_AFTER_MS = 50
# The targets whose press the program handles late, and how late: longer than the slack.
HELD_UP = {1, 4}
HELD_UP_MS = 80


def board_origin(game):
    return game.at((p.cell_box(0)[0], p.cell_box(0)[1]))


def lit(game, shot):
    return [c for c in range(25) if shot.pixel(*game.at(p.centre(p.cell_box(c)))) == p.LEVEL_COLORS[0]]


def grab_board(game):
    x0, y0 = board_origin(game)
    last = p.cell_box(24)
    x1, y1 = game.at((last[0] + last[2], last[1] + last[3]))
    return game.x.grab(x0, y0, x1 - x0 + 1, y1 - y0 + 1)


def wait_for_target(game, timeout=5.0):
    """(cells, start of the grab before, end of the grab that saw them)."""
    deadline = time.monotonic() + timeout
    before = time.monotonic()
    while time.monotonic() < deadline:
        start = time.monotonic()
        shot = grab_board(game)
        end = time.monotonic()
        cells = lit(game, shot)
        if cells:
            return cells, before, end
        before = start
    raise p.Failure("no target showed")


def wait_board_clear(game, timeout=5.0):
    p.eventually("the board clear", lambda: [f"cells {c} lit"] if (c := lit(game, grab_board(game))) else [],
                 timeout)


def export(folder):
    out = subprocess.run([os.path.join(folder, "zuppix"), "--export-history", "-"], cwd=folder,
                         capture_output=True, timeout=60)
    p.check(out.returncode == 0, f"--export-history ended with {out.returncode}: {out.stderr.decode()}")
    return list(csv.DictReader(io.StringIO(out.stdout.decode(), newline="")))


def scenario(x, program_dir, watcher, work):
    folder = os.path.join(work, "reactions")
    log_path = os.path.join(work, "reactions-frames.log")
    with frames.watched_game(x, program_dir, watcher, folder, log_path) as (game, watch):
        game.click(p.PLAY_BOX())

        expected = []
        for target, delay in enumerate(DELAYS_MS, start=1):
            cells, before, seen = wait_for_target(game)
            p.check(len(cells) == 1, f"target {target} has {len(cells)} blocks")
            x.move(*game.at(p.centre(p.cell_box(cells[0]))))
            press_at = seen + delay / 1000
            while time.monotonic() < press_at:
                time.sleep(min(0.002, max(0.0, press_at - time.monotonic())))
            held_up = target in HELD_UP
            if held_up:
                os.kill(game.process.pid, signal.SIGSTOP)
            pressed = time.monotonic()
            x.press()
            x.release()
            x.xlib.XSync(x.display, 0)
            handled = time.monotonic()
            if held_up:
                # The server has stamped the press; the program sees it only once it runs again.
                time.sleep(HELD_UP_MS / 1000)
                os.kill(game.process.pid, signal.SIGCONT)
            expected.append((target, cells[0] + 1, before, seen, pressed, handled))
            wait_board_clear(game)
        # The next target is left alone: a miss, and the level is lost.
        cells, _, _ = wait_for_target(game)
        missed = (len(DELAYS_MS) + 1, cells[0] + 1)
        tries = p.tries_box(1)
        tries_spot = (tries[0] + 3 * p.edge(), tries[1] + tries[3] // 2)  # beside the number
        p.eventually("the level lost", lambda: [] if game.colour(game.shot(), tries_spot) != p.BLACK
                     else ["Tries still black"], timeout=5)

    onsets = {(o["level"], o["target"], o["try"]): o for o in frames.read_frame_log(log_path)[0]}
    heard = sorted(r["ust"] for r in watch.reports)
    rows = export(folder)
    p.check(len(rows) == len(expected) + 1, f"{len(rows)} rows exported, expected {len(expected) + 1}: {rows}")
    games = {row["game"] for row in rows}
    p.check(len(games) == 1, f"one game expected, the rows name {games}")
    errors, lags = [], []
    for row, (target, cell, before, seen, pressed, handled) in zip(rows, expected):
        p.check((row["difficulty"], row["level"], row["try"], row["blocks"]) == ("1", "1", "1", "1"),
                f"row of target {target}: {row}")
        p.check(int(row["target"]) == target and int(row["cell"]) == cell,
                f"row {row} is not target {target} on cell {cell}")
        p.check(row["reaction_ms"] != "", f"target {target} was hit but recorded as a miss")
        onset = onsets.get((1, target, 1))
        p.check(onset is not None and onset["source"] == "presentation",
                f"target {target}: not timed from a frame report: {onset}")
        p.check(onset["at_us"] in heard, f"target {target}: the onset {onset['at_us']} is no report the server sent")
        ust = onset["at_us"]
        lag = (ust - seen * 1e6) / 1000
        p.check(before * 1e6 <= ust and lag <= REPORT_AFTER_MS,
                f"target {target}: its frame was reported {lag:+.1f} ms from the grab that first showed it, "
                f"{(ust - before * 1e6) / 1000:+.1f} ms from the one before")
        lags.append(lag)
        # The server stamps the press in whole milliseconds, at or after it
        # was sent and before the sync returned; the game cuts to whole ms.
        low = (int(pressed * 1000) * 1000 - ust) // 1000
        high = (int(handled * 1000) * 1000 - ust) // 1000
        recorded = int(row["reaction_ms"])
        p.check(low - SLACK_MS <= recorded <= high + SLACK_MS,
                f"target {target}: recorded {recorded} ms, measured from the frame report {low} to {high} ms")
        errors.append(recorded - (low + high) / 2)
    last = rows[-1]
    p.check((int(last["target"]), int(last["cell"])) == missed and last["reaction_ms"] == "",
            f"the target left alone is not recorded as a miss: {last}")
    print("reactions: recorded minus measured from the frame report (middle of the bounds), ms: "
          + ", ".join(f"{e:+.1f}" for e in errors) + f" (slack {SLACK_MS} ms)")
    print("reactions: the target's frame reported after the grab that first showed it, ms: "
          + ", ".join(f"{lag:+.1f}" for lag in lags))
    print(f"reactions: {len(expected)} hits at {DELAYS_MS} ms (targets {sorted(HELD_UP)} handled "
          f"{HELD_UP_MS} ms late) and one miss agree with the export")


def main():
    program_dir, watcher = sys.argv[1], sys.argv[2]
    work = os.environ["ZUPPIX_DESKTOP_WORK"]
    return p.run_checks("reactions", lambda: scenario(p.X(), program_dir, watcher, work))


if __name__ == "__main__":
    sys.exit(main())
