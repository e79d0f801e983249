#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the child names the sources look up with GetChild / GetChildAs, by
source file, so that tools/layout_names.txt can be kept complete.

    python3 tools/collect_child_names.py [Source]
"""
import os
import re
import sys

CALL = re.compile(r'GetChild(?:As<[^>]+>)?\(\s*L"([^"]*)"')


def collect(root):
    found = {}
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                names = CALL.findall(f.read())
            if names:
                found[path] = sorted(set(names))
    return found


def main(argv):
    root = argv[0] if argv else "Source"
    for path, names in sorted(collect(root).items()):
        print("%s: %s" % (path, " ".join(names)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
