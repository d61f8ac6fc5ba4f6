#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
"""Runs the real zuppix as a native Wayland client of a headless weston.

It sees the output through weston-screenshooter and presses buttons and menu
items through the accessibility interface (AT-SPI), since a headless
compositor has no input devices. run_wayland.sh starts weston and the session
bus.

    run_wayland.sh PROGRAM_DIR
"""

import glob
import os
import shutil
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import player  # noqa: E402
from player import Failure, check, eventually  # noqa: E402

import pyatspi  # noqa: E402
from PIL import Image  # noqa: E402

BACKGROUND = (0x33, 0x66, 0x99)  # weston's background, set by run_wayland.sh


def screenshot(work):
    """The compositor's whole output as a player.Screen."""
    folder = os.path.join(work, "shots")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=20,
                   stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    path = glob.glob(os.path.join(folder, "*.png"))[0]
    with Image.open(path) as image:
        w, h = image.size
        return player.Screen(0, 0, w, h, image.convert("RGBX").tobytes("raw", "BGRX"), w * 4)


def find(name, role, showing=True):
    """One look for the (showing) object of the running zuppix with this name
    and role; None when there is none."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Zuppix":
            continue
        if role == "application" and name == "Zuppix":
            return app
        found = pyatspi.findDescendant(
            app, lambda a: a is not None and a.name == name and a.getRoleName() == role
            and (not showing or a.getState().contains(pyatspi.STATE_SHOWING)))
        if found is not None:
            return found
    return None


def accessible(name, role, timeout=20, showing=True):
    """The (showing) object of the running zuppix with this name and role."""
    deadline = time.monotonic() + timeout
    while True:
        found = find(name, role, showing)
        if found is not None:
            return found
        if time.monotonic() > deadline:
            break
        time.sleep(0.1)
    windows = [(w.getRoleName(), w.name) for app in pyatspi.Registry.getDesktop(0)
               if app is not None and app.name == "Zuppix" for w in app if w is not None]
    raise Failure(f"no {role} {name!r} shows; the windows are {windows}")


def gone(name, role, timeout=10):
    eventually(f"the {role} {name!r} gone", lambda: [] if find(name, role) is None else ["it still shows"], timeout)


def press(obj, action):
    """Runs an accessible action without waiting for it: a menu item that
    opens a modal window answers only when that window closes."""
    actions = obj.queryAction()
    index = next((i for i in range(actions.nActions) if actions.getName(i) == action), None)
    check(index is not None, f"{obj.name!r} has no action {action}")
    thread = threading.Thread(target=lambda: actions.doAction(index), daemon=True)
    thread.start()
    return thread


def probe_shown(game, work):
    """Maximised: the window covers the output and is larger than its normal
    size. Then the board as laid out, from the client area's origin found by
    its grid lines."""
    shot = screenshot(work)
    uncovered = sum(1 for y in range(0, shot.h, 8) for x in range(0, shot.w, 8) if shot.pixel(x, y) == BACKGROUND)
    if uncovered:
        return [f"the compositor's background shows at {uncovered} sampled points: not maximised"]
    # Below the title bar Qt draws and the menu bar, the black client area.
    column = shot.w - 8
    top = next((y for y in range(10, 200) if shot.pixel(column, y) == player.BLACK), None)
    if top is None:
        return ["no black client area below the menu bar"]
    for left in range(0, 16):
        game.client = (left, top)
        if not player.probe_origin(game, shot):
            break
    else:
        return [f"no grid lines where the layout puts them below y {top}"]
    problems = player.probe_start_up(game, shot)
    if problems:
        shot.save_ppm(os.path.join(os.getcwd(), "wayland-failure.ppm"))
    return problems


def scenario(program_dir, work):
    folder = os.path.join(work, "program")
    shutil.copytree(program_dir, folder)
    env = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    log = open(os.path.join(work, "zuppix.log"), "w+")
    # Asking for the desktop starts the accessibility bus and its registry,
    # so they are up before the program looks for them.
    pyatspi.Registry.getDesktop(0).childCount
    # Actual size: each control is checked where the reference layout puts it.
    process = subprocess.Popen([os.path.join(folder, "zuppix"), "--zoom=1"], cwd=folder, env=env,
                               stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
    game = player.Game.__new__(player.Game)
    game.x, game.client, game.process = None, None, process
    game.zoom, game.scene = "1", (0, 0)
    try:
        main = accessible("  Zuppix", "frame", timeout=40)
        check(process.poll() is None, f"zuppix ended at start-up with status {process.returncode}")
        size = main.queryComponent().getSize()
        check(size[0] > player.NORMAL_SIZE[0] and size[1] > player.NORMAL_SIZE[1],
              f"the main window is {size}, no larger than its normal size")
        eventually("the maximised main window", lambda: probe_shown(game, work), timeout=10)
        print(f"wayland: main window maximised ({size[0]} x {size[1]}), client area at {game.client};"
              " grid lines, level labels and black staircase in place")

        opening = press(accessible("High Scores", "menu item", showing=False), "Press")
        scores = accessible("Zuppix High Scores", "dialog")
        check(scores.queryComponent().getSize()[0] > 0, "the High Scores window has no size")
        print("wayland: High Scores window shows")
        press(pyatspi.findDescendant(scores, lambda a: a is not None and a.name == "Close"
                                     and a.getRoleName() == "push button"), "Press")
        gone("Zuppix High Scores", "dialog")
        opening.join(10)
        check(not opening.is_alive(), "High Scores closed, but the menu item's action has not returned")
        print("wayland: High Scores closed")

        press(accessible("Exit", "push button"), "Press")
        try:
            status = process.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("zuppix did not end after Exit")
        check(status == 0, f"Exit ended zuppix with status {status}")
        print("wayland: Exit ended the process with status 0")
    except Failure:
        log.flush()
        log.seek(0)
        print("zuppix said:\n" + log.read())
        raise
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    return player.run_checks("wayland", lambda: scenario(sys.argv[1], os.environ["ZUPPIX_WAYLAND_WORK"]))


if __name__ == "__main__":
    sys.exit(main())
