#!/usr/bin/env python3
"""Plays the installed zuppix: loads a game, saves it again, wins it, exits.

The program lies in PREFIX/bin with its files in PREFIX/share/zuppix. Its
scores and saved games must land in the user's data folder, and the installed
files must stay as they were.

    desktop.sh installed.py PREFIX
"""

import hashlib
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import player  # noqa: E402
from player import Failure, check, eventually  # noqa: E402

LEVEL_15 = player.LEVEL_COLORS[14]
LOAD_GAME_BOX = player.box(9480, 7080, 1815, 375)


def digest(folder):
    """Every installed file with its content's hash."""
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, folder)] = hashlib.sha256(f.read()).hexdigest()
    return files


def crlf(*lines):
    return "".join(line + "\r\n" for line in lines).encode()


def seed_saved_game(data):
    """A Master game with 14 levels done, each at one try: level 15 is next."""
    os.makedirs(data)
    with open(os.path.join(data, "filetable.dat"), "wb") as f:
        f.write(crlf("1", '"Pro"'))
    with open(os.path.join(data, "Pro.dat"), "wb") as f:
        f.write(crlf("3,14", *[f"1,{175 * n}" for n in range(1, 15)]))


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


def start(x, prefix, log_path):
    game = player.Game.__new__(player.Game)
    game.x = x
    game.log = open(log_path, "w+")
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    game.process = subprocess.Popen([os.path.join(prefix, "bin", "zuppix")], cwd=os.environ["HOME"], env=env,
                                    stdin=subprocess.DEVNULL, stdout=game.log, stderr=subprocess.STDOUT)
    game.window = None
    game.client = None
    game.wait_shown()
    game.wait_maximised()
    # A window just maximised may not have painted its menu bar yet.
    player.eventually("the client area under the menu bar", game.find_client_area)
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


def scenario(x, prefix, work):
    data = os.path.join(os.environ["HOME"], ".local", "share", "Zuppix")
    installed = digest(prefix)
    seed_saved_game(data)

    game = start(x, prefix, os.path.join(work, "installed.log"))
    try:
        check(os.path.exists(os.path.join(data, "HighScores.dat")), "the first run did not start a top-ten file")
        with open(os.path.join(prefix, "share", "zuppix", "HighScores.dat"), "rb") as f:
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
                   lambda: [] if player.button_shows(game, game.shot(), player.PLAY_BOX, 0x00C000)
                   else ["no green Play button"])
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
        game.click(player.PLAY_BOX)
        play_level_15(game)
        focus(window_named("Zuppix \\(Master Level\\) Top Ten", timeout=10))
        type_text("Ace")
        keys("Return")
        scores = window_named("Zuppix High Scores")
        left, top, _, _ = x.geometry(scores)
        close = player.box(5160, 7320, 1575, 495)
        x.click(left + close[0] + close[2] // 2, top + close[1] + close[3] // 2)
        gone("Zuppix High Scores")
        print("installed: level 15 won, name entered, High Scores closed")

        game.click(player.EXIT_BOX)
        status = game.wait_exit()
        check(status == 0, f"Exit ended zuppix with status {status}")
    except Failure:
        player.keep_screen(x)
        print("zuppix said:\n" + game.output())
        raise
    finally:
        game.kill()

    with open(os.path.join(data, "HighScores.dat"), "rb") as f:
        first = f.read().split(b"\r\n")[0]
    check(first.endswith(b'"Ace",21000'), f"the top-ten file's first line is {first!r}")
    with open(os.path.join(data, "filetable.dat"), "rb") as f:
        check(f.read() == crlf("2", '"Pro"', '"Kept"'), "the table of saved games is not Pro, Kept")
    with open(os.path.join(data, "Kept.dat"), "rb") as f:
        check(f.read() == crlf("3,14", *[f"1,{175 * n}" for n in range(1, 15)]), "Kept.dat is not the loaded game")
    check(digest(prefix) == installed, "the installed files changed")
    print("installed: score and saved game in the user's data folder; installed files untouched")


def main():
    prefix = sys.argv[1]
    x = player.X()
    try:
        scenario(x, prefix, os.environ["ZUPPIX_DESKTOP_WORK"])
    except Failure as failure:
        print(f"installed: FAILED: {failure}")
        return 1
    print("installed: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
