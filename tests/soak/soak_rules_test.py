#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The random play's own rules: what counts as a failure by exit code, and an
install folder whose writable data is its own, so that a run cannot edit the
tree it plays from (the way editor of the cheat configuration saves city.map)."""
import os
import shutil
import stat
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import soak  # noqa: E402

LOG = ('<table><tr class="info"><td>info</td><td class="t">WinApp. OK.</td><td></td><td>0</td></tr></table>\n')
failures = []


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}: {got!r}, expected {expected!r}")


def fake_game(folder, code):
    """A stand-in for the game: writes a clean log into the working folder and exits with the code."""
    path = os.path.join(folder, "fake_game.sh")
    with open(path, "w") as f:
        f.write(f'#!/bin/sh\nprintf \'%s\' \'{LOG}\' > "$RW_WORKDIR/log.html"\nexit {code}\n')
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return path


def main():
    work = tempfile.mkdtemp(prefix="rw_soak_test")
    try:
        # Exit codes: 0 and 3 (a script line that failed) pass; 4 is a save the game could not write.
        for code, kind in [(0, None), (3, None), (4, "save failed (exit 4)"), (1, "exit 1"), (134, "exit 134")]:
            run = tempfile.mkdtemp(dir=work)
            got, _ = soak.play(fake_game(work, code), run, ["1 wait-log x"], 10, 30)
            check(f"exit code {code}", got, kind)

        # The install's Maps are a copy: a write there leaves the tree's map as it was.
        folder = tempfile.mkdtemp(dir=work)
        soak.install(folder)
        tree_map = os.path.join(ROOT, "DataLoc", "Maps", "city.map")
        with open(tree_map, "rb") as f:
            before = f.read()
        maps = os.path.join(folder, "DataLoc", "Maps")
        check("DataLoc/Maps is a link into the tree", os.path.islink(maps), False)
        if not os.path.islink(maps):
            with open(os.path.join(maps, "city.map"), "wb") as f:
                f.write(b"edited")
        with open(tree_map, "rb") as f:
            check("the tree's city.map after a write in the install", f.read() == before, True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for f in failures:
        print("FAIL:", f, file=sys.stderr)
    print(f"soak rules: {'failed' if failures else 'all passed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
