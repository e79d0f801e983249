#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the code's licence tag at the top of every source file of the tree:
C and C++ files start with "// SPDX-License-Identifier: GPL-3.0-or-later",
scripts and CMake files carry "# SPDX-License-Identifier: ..." (after the
#! line). The data (Data/, DataLoc/, dist/) is CC-BY-SA-4.0 and is named in
dist/copyright instead.

Usage: tools/spdx_headers.py [--check]   (run from the tree's root)
  --check   only list the files without the tag; exit 1 when there are any
"""
import os
import subprocess
import sys

TAG = "SPDX-License-Identifier: GPL-3.0-or-later"
C_SUFFIXES = (".cpp", ".h", ".c", ".hpp", ".cc")
HASH_SUFFIXES = (".py", ".sh", ".cmake")
HASH_NAMES = ("CMakeLists.txt",)
SCRIPT_FOLDERS = ("scripts", ".ci")
DATA_FOLDERS = ("Data/", "DataLoc/", "dist/")


def source_files():
    listed = subprocess.run(["git", "ls-files", "-co", "--exclude-standard"], capture_output=True, text=True,
                            check=True).stdout.split("\n")
    for path in listed:
        if not path or path.startswith(DATA_FOLDERS) or not os.path.isfile(path) or os.path.islink(path):
            continue
        name = os.path.basename(path)
        if path.endswith(C_SUFFIXES):
            yield path, "// "
        elif path.endswith(HASH_SUFFIXES) or name in HASH_NAMES or os.path.dirname(path) in SCRIPT_FOLDERS:
            yield path, "# "


def tagged(lines):
    return any("SPDX-License-Identifier:" in line for line in lines[:3])


def main():
    check = "--check" in sys.argv[1:]
    missing = []
    for path, comment in source_files():
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        if tagged(lines):
            continue
        missing.append(path)
        if check:
            continue
        at = 1 if lines and lines[0].startswith("#!") else 0
        lines.insert(at, comment + TAG)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
    if check:
        for path in missing:
            print(f"{path}: no SPDX-License-Identifier line")
        return 1 if missing else 0
    print(f"tagged {len(missing)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
