#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
"""The peak memory of `zuppix --export-history -` on a long history, against
the same export of an empty history (the program's own idle memory), each in
a copy of the program folder with its data beside it.

    export_memory.py PROGRAM_DIR BENCH_DIR [reactions] [runs]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time


def export_peak(program, folder):
    """Seconds taken and the peak resident memory (MB) of one export to /dev/null."""
    started = time.monotonic()
    with open(os.devnull, "wb") as sink:
        process = subprocess.Popen([program, "--export-history", "-"], cwd=folder, stdout=sink,
                                   stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        raise RuntimeError(f"the export ended with {process.returncode}")
    return time.monotonic() - started, usage.ru_maxrss / 1024


def main():
    program_dir, bench_dir = sys.argv[1], sys.argv[2]
    reactions = int(sys.argv[3]) if len(sys.argv) > 3 else 2_000_000
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    with tempfile.TemporaryDirectory() as work:
        folders = {}
        for name, count in (("idle", 0), ("long", reactions)):
            folder = os.path.join(work, name)
            os.mkdir(folder)
            shutil.copy2(os.path.join(program_dir, "zuppix"), folder)
            if count:
                subprocess.run([os.path.join(bench_dir, "bench_statistics"), "--write", folder, str(count)],
                               check=True, stdout=subprocess.DEVNULL)
            folders[name] = folder
        size = os.path.getsize(os.path.join(folders["long"], "Reactions.v2")) / 1e6
        for run in range(1, runs + 1):
            _, idle = export_peak(os.path.join(folders["idle"], "zuppix"), folders["idle"])
            took, peak = export_peak(os.path.join(folders["long"], "zuppix"), folders["long"])
            over = peak - idle
            print(f"export of {reactions} reactions ({size:.0f} MB), run {run}: {took:.2f} s, "
                  f"peak {peak:.1f} MB against {idle:.1f} MB idle: {over:+.1f} MB "
                  f"(goal <= +16 MB: {'yes' if over <= 16 else 'NO'})")


if __name__ == "__main__":
    main()
