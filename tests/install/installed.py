#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
"""Plays the installed zuppix: loads a game, saves it again, wins it, exits.

Installed into a prefix, the program lies in PREFIX/games with its files in
PREFIX/share/games/zuppix and runs as the desktop's user. Installed on a whole
system in the folder ROOT (by its Debian package), it runs there through
chroot as the ordinary user USER. The Windows program, installed under
Program Files by its installer, runs under Wine (../windows/installer.py).
Every way it must be heard starting, show maximised, keep its scores and saved
games in the user's data folder and leave the installed files alone.

    desktop.sh installed.py PREFIX
    desktop.sh installed.py --root ROOT --user USER
"""

import argparse
import hashlib
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import player  # noqa: E402
from player import Failure, check, eventually  # noqa: E402

LEVEL_15 = player.LEVEL_COLORS[14]
TOP_TEN = "^Zuppix \\(Beginner Level\\) Top Ten$"
LOAD_GAME_BOX = player.box(9480, 7080, 1815, 375)


def files_under(folder):
    return [os.path.join(parent, name) for parent, _, names in os.walk(folder) for name in names]


def digest(paths):
    """Each file with its content's hash."""
    files = {}
    for path in paths:
        with open(path, "rb") as f:
            files[path] = hashlib.sha256(f.read()).hexdigest()
    return files


class InPrefix:
    """Installed into PREFIX by cmake --install; run as the desktop's user."""

    def __init__(self, prefix):
        self.share = os.path.join(prefix, "share", "games", "zuppix")
        self.home = os.environ["HOME"]
        self.data = os.path.join(self.home, ".local", "share", "Zuppix")
        self.command = [os.path.join(prefix, "games", "zuppix")]
        self.prefix = prefix

    def installed_files(self):
        return files_under(self.prefix)

    def own(self, path):
        pass


class OnSystem:
    """Installed by its package on the system in ROOT; run there as USER."""

    def __init__(self, root, user):
        self.root = root
        self.share = os.path.join(root, "usr", "share", "games", "zuppix")
        with open(os.path.join(root, "etc", "passwd")) as f:
            entry = next(line.split(":") for line in f if line.split(":")[0] == user)
        self.uid, self.gid = int(entry[2]), int(entry[3])
        self.home = root + entry[5]
        self.data = os.path.join(self.home, ".local", "share", "Zuppix")
        runtime = f"/run/user/{self.uid}"
        self.command = ["chroot", f"--userspec={self.uid}:{self.gid}", root, "/usr/bin/env", "-i",
                        f"HOME={entry[5]}", f"USER={user}", "PATH=/usr/local/bin:/usr/bin:/bin:/usr/games",
                        f"XDG_RUNTIME_DIR={runtime}", "DISPLAY=" + os.environ["DISPLAY"],
                        "PULSE_SERVER=unix:/run/zuppix-pulse.sock",
                        "DBUS_SESSION_BUS_ADDRESS=unix:path=/run/no-bus", "zuppix"]
        os.makedirs(root + runtime, mode=0o700, exist_ok=True)
        os.chown(root + runtime, self.uid, self.gid)

    def installed_files(self):
        with open(os.path.join(self.root, "var", "lib", "dpkg", "info", "zuppix.list")) as f:
            paths = [self.root + line.strip() for line in f if line.strip()]
        return [p for p in paths if os.path.isfile(p) and not os.path.islink(p)]

    def own(self, path):
        """What the test makes in the user's home belongs to the user."""
        while path.startswith(self.home) and path != self.home:
            os.chown(path, self.uid, self.gid)
            path = os.path.dirname(path)


class InProgramFolder:
    """The Windows program installed in FOLDER (under Program Files) with its
    files beside it, run under Wine as the desktop's user; its scores and saved
    games belong in DATA, %APPDATA%\\Zuppix."""

    def __init__(self, folder, data):
        self.share = folder
        self.home = os.environ["HOME"]
        self.data = data
        self.command = player.command_for(os.path.join(folder, "zuppix.exe"))
        self.folder = folder

    def installed_files(self):
        return files_under(self.folder)

    def own(self, path):
        pass


def crlf(*lines):
    return "".join(line + "\r\n" for line in lines).encode()


def seed_saved_game(install, data):
    """A Beginner game with 14 levels done, each at one try: level 15 is next.
    Beginner leaves its five blocks up 2.6 s, so a loaded machine still clicks
    them all in time."""
    os.makedirs(data)
    with open(os.path.join(data, "filetable.dat"), "wb") as f:
        f.write(crlf("1", '"Pro"'))
    with open(os.path.join(data, "Pro.dat"), "wb") as f:
        f.write(crlf("1,14", *[f"1,{175 * n}" for n in range(1, 15)]))
    for name in ("filetable.dat", "Pro.dat"):
        install.own(os.path.join(data, name))


def window_named(title, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                             capture_output=True, text=True, timeout=10).stdout.split()
        if out:
            return int(out[0])
        time.sleep(0.05)
    raise Failure(f"no window {title!r}")


def gone(title, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                             capture_output=True, text=True, timeout=10).stdout.split()
        if not out:
            return
        time.sleep(0.05)
    raise Failure(f"the window {title!r} stayed open")


def focus(window):
    """Keys go to the window that has the focus; wait until it is this one."""
    subprocess.run(["xdotool", "windowactivate", "--sync", str(window)], timeout=10)
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        out = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True, timeout=10).stdout
        if out.strip() == str(window):
            return
        time.sleep(0.05)
    raise Failure(f"window {window} did not take the focus")


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True, timeout=20)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, timeout=20)


def start(x, install, log_path):
    game = player.Game.__new__(player.Game)
    game.x = x
    game.log = open(log_path, "w+")
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    # Actual size: this checks the installation, not the zoom.
    game.zoom = "1"
    game.scene = (0, 0)
    game.process = subprocess.Popen(install.command + ["--zoom=1"], cwd=install.home, env=env,
                                    stdin=subprocess.DEVNULL, stdout=game.log, stderr=subprocess.STDOUT)
    game.window = None
    game.client = None
    game.wait_shown()
    game.wait_maximised()
    # A window just maximised may not be painted yet.
    eventually("the client area under the menu bar",
               lambda: game.find_client_area() or player.probe_origin(game, game.shot()))
    return game


def play_level_15(game, timeout=10):
    """Clicks the five blocks of the one target as soon as they all show."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        shot = game.shot()
        lit = [c for c in range(25) if game.colour(shot, player.centre(player.cell_box(c))) == LEVEL_15]
        if len(lit) == 5:
            for cell in lit:
                game.click(player.cell_box(cell))
            return
        time.sleep(0.01)
    raise Failure("the target of level 15 did not show")


def top_ten_shows():
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TOP_TEN],
                         capture_output=True, text=True, timeout=10).stdout.split()
    return [] if out else ["no Top Ten window"]


def scenario(x, install, work, monitor):
    data = install.data
    installed = digest(install.installed_files())
    check(installed, "no installed files found")
    seed_saved_game(install, data)

    recorder = player.Recorder(monitor, os.path.join(work, "installed.raw"))
    game = start(x, install, os.path.join(work, "installed.log"))
    with player.kept_on_failure(x, game, recorder):
        eventually("the start-up clip", lambda: [] if recorder.loud(0) else ["not heard"], timeout=10)
        print(f"installed: start-up clip heard (peak {recorder.peak(0)}), window maximised at {game.geometry}")
        check(os.path.exists(os.path.join(data, "HighScores.dat")), "the first run did not start a top-ten file")
        with open(os.path.join(install.share, "HighScores.dat"), "rb") as f:
            default_scores = f.read()
        with open(os.path.join(data, "HighScores.dat"), "rb") as f:
            check(f.read() == default_scores, "the first run's top-ten file is not the default one")
        print("installed: first run started from the default top-ten tables in the user's data folder")

        # Load the saved game: pick it in the list, then File, Exit.
        game.click(LOAD_GAME_BOX)
        focus(window_named("Zuppix File Handler"))
        keys("Down", "space")  # onto the first name, and pick it
        time.sleep(0.3)
        keys("alt+f", "x")
        gone("Zuppix File Handler")
        eventually("Play after the load",
                   lambda: player.probe_face(game, game.shot(), "Play", player.PLAY_BOX(), 0x00C000))
        print("installed: game loaded at level 15")

        # Save it again under a new name.
        focus(game.window)
        keys("alt+g", "s")
        focus(window_named("Zuppix File Handler"))
        keys("Tab")
        type_text("Kept")
        keys("alt+f", "x")
        gone("Zuppix File Handler")
        check(os.path.exists(os.path.join(data, "Kept.dat")), "the save did not reach the user's data folder")
        print("installed: game saved as Kept")

        # Win level 15 and enter a name.
        game.click(player.PLAY_BOX())
        tries = player.play_until_won("installed", game, lambda: play_level_15(game), top_ten_shows)
        focus(window_named("Zuppix \\(Beginner Level\\) Top Ten", timeout=10))
        type_text("Ace")
        keys("Return")
        scores = window_named("Zuppix High Scores")
        left, top, _, _ = x.geometry(scores)
        close = player.box(5160, 7320, 1575, 495)
        x.click(left + close[0] + close[2] // 2, top + close[1] + close[3] // 2)
        gone("Zuppix High Scores")
        print("installed: level 15 won, name entered, High Scores closed")

        game.click(player.EXIT_BOX())
        status = game.wait_exit()
        check(status == 0, f"Exit ended zuppix with status {status}")

    with open(os.path.join(data, "HighScores.dat"), "rb") as f:
        first = f.read().split(b"\r\n")[0]
    # Each try past the first lowers level 15's bonus by 75.
    score = 21000 - 75 * (tries - 1)
    check(first.startswith(b'"Ace",%d,' % score), f"the top-ten file's first line is {first!r}, expected a score of {score}")
    with open(os.path.join(data, "filetable.dat"), "rb") as f:
        check(f.read() == crlf("2", '"Pro"', '"Kept"'), "the table of saved games is not Pro, Kept")
    with open(os.path.join(data, "Kept.dat"), "rb") as f:
        check(f.read() == crlf("1,14", *[f"1,{175 * n}" for n in range(1, 15)]), "Kept.dat is not the loaded game")
    check(digest(install.installed_files()) == installed, "the installed files changed")
    print("installed: score and saved game in the user's data folder; installed files untouched")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("prefix", nargs="?")
    parser.add_argument("--root")
    parser.add_argument("--user")
    args = parser.parse_args()
    if bool(args.prefix) == bool(args.root) or bool(args.root) != bool(args.user):
        parser.error("give PREFIX, or --root and --user")
    install = InPrefix(args.prefix) if args.prefix else OnSystem(args.root, args.user)
    return player.run_checks("installed", lambda: scenario(
        player.X(), install, os.environ["ZUPPIX_DESKTOP_WORK"], os.environ["ZUPPIX_MONITOR"]))


if __name__ == "__main__":
    sys.exit(main())
