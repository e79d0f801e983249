#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layer check: what it reports on a small tree with one fault of each kind,
and that the real tree passes with its allow list (and, given the build's
compile_commands.json, that the check's include folders are the build's).

  layers_test.py TREE_ROOT [compile_commands.json]
"""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(sys.argv[1])
COMMANDS = sys.argv[2] if len(sys.argv) > 2 else None
CHECK = os.path.join(ROOT, "scripts", "check-layers")
SMALL = os.path.join(ROOT, "tests", "data", "layers")
SMALL_ALLOW = os.path.join(SMALL, "allow.txt")

# What the small tree's faults report, one line each (and nothing else):
# a toolkit file reaching a screen header by a path from its own folder, a
# header found by <...> in the include folders ahead of its own folder's file of
# that name (a model one, and a helper of Base, which is toolkit: a header is
# resolved over the shell's folders, the widest that include it), a folder no
# rule names, an allowed include that is gone.
SMALL_REPORTS = {
    "Source/Velmo/Interface/Card.cpp:2: includes Source/Velmo/Velmo.h (toolkit may not include screens)",
    "Source/Velmo/Game/Character/Personage.h:3: includes Source/Util.h (model may not include shell)",
    "Source/Base/Stream.h:3: includes Source/Util.h (toolkit may not include shell)",
    "Source/Velmo/Game/Stray/Lost.cpp: no layer for this folder (give it one in LAYER_RULES of scripts/check-layers)",
    f"{SMALL_ALLOW}: allowed but gone, remove the line: Source/Objects/Gone.cpp -> Source/Velmo/Velmo.h",
}
# Every up include of the small tree, the allowed one too. Not in it: a "..."
# include that its own folder answers before the include folders (Places/Util.h,
# not the shell's Util.h), the card's bare "Velmo.h", which the toolkit's include
# folders do not reach (it does not compile), and the engine's "Util.h", which the
# engine's own include folders do not reach.
SMALL_ARROWS = [
    "toolkit->model\tSource/Objects/Thing.cpp:2\tSource/Velmo/Game/Character/Personage.h",
    "toolkit->screens\tSource/Velmo/Interface/Card.cpp:2\tSource/Velmo/Velmo.h",
    "toolkit->shell\tSource/Base/Stream.h:3\tSource/Util.h",
    "model->shell\tSource/Velmo/Game/Character/Personage.h:3\tSource/Util.h",
]

failures = []


def run(*args):
    done = subprocess.run([sys.executable, CHECK, *args], capture_output=True, text=True, check=False)
    return done.returncode, done.stdout.splitlines(), done.stderr.splitlines()


def expect(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}:\n  got    {got!r}\n  wanted {wanted!r}")


code, _, err = run("--root", SMALL, "--allow", SMALL_ALLOW)
expect("exit code on the small tree", code, 1)
expect("reports on the small tree", set(err[:-1]), SMALL_REPORTS)
expect("one report line per fault", len(err) - 1, len(SMALL_REPORTS))

code, out, _ = run("--root", SMALL, "--list", "--matrix")
expect("up includes of the small tree", out[-len(SMALL_ARROWS):], SMALL_ARROWS)
# Includes of tree files: the engine's from one of its folders into another, the
# place's of its own folder's Util.h and of the engine, the screens' of the
# toolkit's Card.h, the toolkit's of Base's Stream.h (found over Base's include
# folder), and the four above.
expect("include lines counted", out[0], "include lines between tree files: 9; pointing up: 4")

# A freshly written allow list lets every up include through and has no stale
# line: only the folder without a layer is left.
with tempfile.TemporaryDirectory() as scratch:
    written = os.path.join(scratch, "allow.txt")
    run("--root", SMALL, "--write-allow", written)
    code, _, err = run("--root", SMALL, "--allow", written)
    expect("reports with a written allow list", [line for line in err if not line.startswith("check-layers:")],
           ["Source/Velmo/Game/Stray/Lost.cpp: no layer for this folder (give it one in LAYER_RULES of scripts/check-layers)"])

real = ["--root", ROOT, "--allow", os.path.join(ROOT, "scripts", "layers-allow.txt")]
if COMMANDS and os.path.isfile(COMMANDS):
    real += ["--compile-commands", COMMANDS]
code, _, err = run(*real)
expect("the tree with its allow list (exit code, reports)", (code, err), (0, []))

for failure in failures:
    print(failure)
print(f"{'FAILED' if failures else 'passed'}: the layer check")
sys.exit(1 if failures else 0)
