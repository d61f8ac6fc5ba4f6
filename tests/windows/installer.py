#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
"""Installs Zuppix with its installer under Wine, plays the installed game,
and uninstalls it again, all silently (/S).

The program goes to Program Files with a Start-menu entry and an uninstall
entry; its scores and saved games go to %APPDATA%\\Zuppix and survive the
uninstall. Run by run_wine.sh, which provides the desktop and the prefix.

    installer.py SETUP_EXE
"""

import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
sys.path.insert(0, os.path.join(here, "..", "install"))

import installed  # noqa: E402
import player  # noqa: E402
from player import Failure, check  # noqa: E402

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zuppix"
PROGRAM_FILES = ["wave2.wav", "wave3.wav", "wave4.wav", "wave5.wav", "wave6.wav", "quackquack.wav",
                 "zuppix.exe", "HighScores.dat", "Uninstall.exe"]


def wine(*args, timeout=300):
    return subprocess.run(["wine", *args], capture_output=True, text=True, timeout=timeout)


def unix_path(windows_path):
    out = subprocess.run(["winepath", "-u", windows_path], capture_output=True, text=True, timeout=60)
    return out.stdout.strip()


def expand(variable):
    """A Windows environment variable as Wine's programs see it."""
    return wine("cmd", "/c", f"echo %{variable}%").stdout.strip()


def registry_value(name):
    out = wine("reg", "query", UNINSTALL_KEY, "/v", name)
    if out.returncode != 0:
        return None
    for line in out.stdout.splitlines():
        parts = line.split(None, 2)
        if parts and parts[0] == name:
            return parts[2].strip() if len(parts) > 2 else ""
    return None


def wait_until(what, condition, timeout=120):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise Failure(what)
        time.sleep(0.2)


def scenario(setup, work, monitor):
    x = player.X()
    program_files = expand("ProgramFiles")
    folder = unix_path(program_files + "\\Zuppix")
    shortcut = unix_path(expand("ProgramData") + "\\Microsoft\\Windows\\Start Menu\\Programs\\Zuppix.lnk")
    data = unix_path(expand("APPDATA") + "\\Zuppix")

    result = wine(setup, "/S")
    check(result.returncode == 0, f"the installer ended with status {result.returncode}: {result.stderr}")
    missing = [name for name in PROGRAM_FILES if not os.path.isfile(os.path.join(folder, name))]
    check(not missing, f"not installed in {folder}: {missing}")
    check(os.path.isfile(shortcut), "no Start-menu entry")
    uninstall = registry_value("UninstallString")
    check(uninstall == f'"{program_files}\\Zuppix\\Uninstall.exe"', f"uninstall entry: {uninstall!r}")
    print(f"installer: installed in {program_files}\\Zuppix with a Start-menu entry and an uninstall entry")

    installed.scenario(x, installed.InProgramFolder(folder, data), work, monitor)
    kept = installed.digest(installed.files_under(data))

    result = wine(os.path.join(folder, "Uninstall.exe"), "/S")
    check(result.returncode == 0, f"the uninstaller ended with status {result.returncode}")
    # The uninstaller runs on from a copy of itself; the folder going is its end.
    wait_until("the uninstaller left the program's folder", lambda: not os.path.exists(folder))
    subprocess.run(["wineserver", "--wait"], timeout=120)
    check(not os.path.exists(shortcut), "the Start-menu entry is still there")
    check(registry_value("UninstallString") is None, "the uninstall entry is still there")
    check(installed.digest(installed.files_under(data)) == kept,
          "uninstalling touched the player's scores or saved games")
    print("installer: uninstalled; scores and saved games kept in %APPDATA%\\Zuppix")


def main():
    return player.run_checks("installer", lambda: scenario(
        sys.argv[1], os.environ["ZUPPIX_DESKTOP_WORK"], os.environ["ZUPPIX_MONITOR"]))


if __name__ == "__main__":
    sys.exit(main())
