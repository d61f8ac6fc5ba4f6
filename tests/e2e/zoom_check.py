#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
"""The game at fit on the screen desktop.sh made, measured from its pixels.

    desktop.sh zoom_check.py PROGRAM_DIR [SCREENSHOT.png]

Finds the frame fraZuppix's outline on the screen, works out from it where the
whole 792 x 554 scene stands, and checks that the scene fills the client area
in its limiting dimension (at least 97 %), is centred (its centre within 2 pixels of the client area's) and is
not cut off. Then chooses Beginner, clicks Play, finds the target's block
where it is shown and clicks it: it must vanish as a hit, the level's first
marker lit and its Tries label still black. Prints the measurements; with
a file name, keeps the screenshot as a PNG.
"""

import os
import struct
import sys
import time
import zlib

import player
from player import BLACK, GREY, LEVEL_COLORS, Failure, Game, X, check, eventually, px

WHITE = (0xFF, 0xFF, 0xFF)
FRAME_DESIGN = (8, 16, 777, 513)  # fraZuppix in the scene, design pixels


def save_png(shot, path):
    rows = b"".join(b"\0" + bytes(v for x in range(shot.x, shot.x + shot.w)
                                  for v in shot.pixel(x, y)) for y in range(shot.y, shot.y + shot.h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", shot.w, shot.h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def outline(shot, client):
    """The frame's outline: (left, top, right, bottom) on the screen, or None."""
    cx, cy, cw, ch = client
    middle = cy + ch // 2
    row = [shot.pixel(x, middle) for x in range(cx, cx + cw)]
    left = next((i for i, p in enumerate(row) if p != BLACK), None)
    right = next((i for i in range(cw - 1, -1, -1) if row[i] != BLACK), None)
    if left is None or row[left] != GREY or row[right] != WHITE:
        return None
    # A column just inside the right edge meets nothing but the outline at the
    # top (grey) and the bottom (white); the banner above is yellow on black.
    column = cx + right - 4 * max(1, round((right - left + 1) / FRAME_DESIGN[2]))
    col = [shot.pixel(column, y) for y in range(cy, cy + ch)]
    top = next((i for i, p in enumerate(col) if p == GREY), None)
    bottom = next((i for i in range(ch - 1, -1, -1) if col[i] == WHITE), None)
    if top is None or bottom is None:
        return None
    return (cx + left, cy + top, cx + right, cy + bottom)


def main():
    program_dir = sys.argv[1]
    keep = sys.argv[2] if len(sys.argv) > 2 else None
    work = os.environ["ZUPPIX_DESKTOP_WORK"]
    scale = os.environ.get("QT_SCALE_FACTOR", "1")
    x = X()
    game = Game(x, program_dir, os.path.join(work, "zoom"), with_clips=False, zoom="fit")
    try:
        game.wait_shown()
        game.wait_maximised()
        eventually("the client area under the menu bar", game.find_client_area)
        wx, wy, ww, wh = game.geometry
        client = (wx, game.client[1], ww, wy + wh - game.client[1])
        cx, cy, cw, ch = client

        found = {}

        def probe_outline():
            shot = x.grab(cx, cy, cw, ch)
            found["outline"] = outline(shot, client)
            found["shot"] = shot
            return [] if found["outline"] else ["no frame outline on the screen"]

        eventually("the frame's outline", probe_outline)
        left, top, right, bottom = found["outline"]
        zoom = (right - left + 1) / FRAME_DESIGN[2]
        scene = (left - cx - FRAME_DESIGN[0] * zoom, bottom + 1 - cy - (FRAME_DESIGN[1] + FRAME_DESIGN[3]) * zoom,
                 792 * zoom, 554 * zoom)
        fill = max(scene[2] / cw, scene[3] / ch)
        # Each margin from the outline edge nearest to it, so that the zoom's
        # rounding (a device pixel or two over the frame's width) counts once.
        design_right = 792 - FRAME_DESIGN[0] - FRAME_DESIGN[2]
        design_bottom = 554 - FRAME_DESIGN[1] - FRAME_DESIGN[3]
        margins = (scene[0], cx + cw - (right + 1) - design_right * zoom,
                   scene[1], cy + ch - (bottom + 1) - design_bottom * zoom)
        print(f"zoom: screen {x.size[0]}x{x.size[1]} at scale {scale}; client area {cw}x{ch} at ({cx}, {cy}); "
              f"frame outline {right - left + 1}x{bottom - top + 1} at ({left - cx}, {top - cy}) "
              f"= {100 * (right - left + 1) / cw:.1f} % x {100 * (bottom - top + 1) / ch:.1f} % of the client area; "
              f"scene {scene[2]:.1f}x{scene[3]:.1f} at ({scene[0]:.1f}, {scene[1]:.1f}), zoom {zoom:.3f} "
              f"(device pixels per design pixel), fills {100 * fill:.1f} % of the limiting dimension; "
              f"margins left {margins[0]:.1f} right {margins[1]:.1f} top {margins[2]:.1f} bottom {margins[3]:.1f}")
        check(fill >= 0.97, f"the scene fills only {100 * fill:.1f} % of the client area")
        check(min(margins) >= -1.5, f"the scene is cut off: margins {margins}")
        # Its centre lies within 2 pixels of the client area's.
        off_centre = ((margins[0] - margins[1]) / 2, (margins[2] - margins[3]) / 2)
        print(f"zoom: the scene's centre is off the client area's by ({off_centre[0]:.1f}, {off_centre[1]:.1f})")
        check(max(abs(v) for v in off_centre) <= 2, f"the scene is not centred: margins {margins}")
        if keep:
            save_png(found["shot"], keep)

        def on_screen(design_x, design_y):
            """A point of the frame, from design pixels, on the screen."""
            return (round(left + design_x * zoom), round(bottom + 1 - (FRAME_DESIGN[3] - design_y) * zoom))

        # Beginner's round indicator, then Play, then the block where it shows.
        x.click(*on_screen(px(9480) + 8, px(5520) + px(375) / 2))
        play = on_screen(px(2400) + px(735) / 2, px(2640) + px(735) / 2)

        def probe_play():
            shot = x.grab(play[0] - 2, play[1] - 2, 5, 5)
            pixel = shot.pixel(*play)
            return [] if pixel[1] > 2 * max(pixel[0], pixel[2]) else [f"Play is not shown (centre {pixel})"]

        eventually("Play after choosing Beginner", probe_play)
        x.click(*play)
        board = (on_screen(px(360), px(600)), on_screen(px(5160), px(5400)))

        def probe_block():
            (x0, y0), (x1, y1) = board
            shot = x.grab(x0, y0, x1 - x0, y1 - y0)
            step = 4  # a block is some 30 pixels across at the smallest zoom
            lit = [(xx, yy) for yy in range(y0, y1, step) for xx in range(x0, x1, step)
                   if shot.pixel(xx, yy) == LEVEL_COLORS[0]]
            if not lit:
                return ["no block shown"]
            xs, ys = [p[0] for p in lit], [p[1] for p in lit]
            found["block"] = (min(xs), min(ys), max(xs), max(ys))
            return []

        # Only a hit lights the level's first marker and leaves the Tries label
        # as it was; a click that misses leaves the target to end by itself,
        # which loses the level: Repeat shows. A loaded machine may now and
        # then see the block too late to hit it, as a player may: then Repeat,
        # Play and again, each try logged.
        marker = on_screen(px(7560) + px(255) / 2, px(720) + px(255) / 2)
        tries = on_screen(px(6000) + 3, px(720) + px(255) / 2)  # beside the number
        repeat = [on_screen(px(3720) + px(1215) * k / 4, px(6360) + px(495) / 4) for k in (1, 2, 3)]
        mauve = player.rgb(0x8080FF)

        def pixels(points):
            xs, ys = [p[0] for p in points], [p[1] for p in points]
            shot = x.grab(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
            return [shot.pixel(*p) for p in points]

        for attempt in range(1, player.TRIES + 1):
            eventually("a target's block", probe_block)
            seen = time.monotonic()
            bx0, by0, bx1, by1 = found["block"]
            hit = ((bx0 + bx1) // 2, (by0 + by1) // 2)
            tries_before = pixels([tries])[0]
            x.click(*hit)
            clicked = time.monotonic()
            outcome = {}

            def probe_outcome():
                block, lit, counted, *faces = pixels([hit, marker, tries] + repeat)
                if all(face == mauve for face in faces):
                    outcome["lost"] = True
                    return []
                wrong = [f"{name} is {got}, expected {want}" for name, got, want in (
                    ("the clicked block", block, BLACK), ("the first marker", lit, LEVEL_COLORS[0]),
                    ("the Tries label", counted, tries_before)) if got != want]
                return wrong

            eventually("the clicked block gone, the first marker lit and Tries as it was, or Repeat",
                       probe_outcome)
            if not outcome:
                break
            print(f"zoom: try {attempt} of at most {player.TRIES}: the level was lost, the click "
                  f"{1000 * (clicked - seen):.0f} ms after the block was seen; load average {os.getloadavg()[0]:.1f}")
            x.click(*repeat[1])
            eventually("Play after Repeat", probe_play)
            x.click(*play)
        else:
            raise Failure(f"no click hit its block in {player.TRIES} tries")
        print(f"zoom: block {bx1 - bx0 + 1}x{by1 - by0 + 1} found at ({bx0}, {by0}), clicked at {hit}: gone, "
              f"the first marker lit, Tries {'black' if tries_before == BLACK else 'as it was'}")
        game.kill()
    except Failure as failure:
        player.keep_screen(x)
        print("zuppix said:\n" + game.output())
        print(f"zoom: FAILED: {failure}")
        game.kill()
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
