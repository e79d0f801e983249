#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random play against a built game (the sanitizer build in CI): for every seed
a random input script (mouse moves and clicks over the interface, key taps with
Esc, Enter and the arrows, typed text, `click <Name>` over the buttons of the
layouts) is played headless from a fresh install folder, either empty or with a
player prepared at a level (a new user made at the front door, a level keyword,
Ctrl+S). Then the folder is started once more to see that the saves still load.

A run fails on a sanitizer report, a crash, a hang (the timeout), an exit code
other than 0 or 3 (4: the game could not write its last save), an error row in
the log (other than the script's own "Input script:" rows), or a second start
that files an error row. Failing scripts are
kept in the output folder, minimised (whole lines taken out while the failure
stays of the same kind).

    tools/soak.py --game build-asan/game/Risewell --seeds 1-40 --jobs 3 --out build-asan/soak
"""
import argparse
import concurrent.futures
import glob
import html
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KEYS = ["ESC", "RETURN", "UP", "DOWN", "LEFT", "RIGHT", "SPACE", "TAB", "BACK", "A", "S", "1"]
WORDS = ["Ann", "Bob", "money", "level3", "x", "Zoë", "  ", "0123456789", "ÄÖÜ"]
LEVELS = [0, 3, 7, 12, 18]
MENU_REACHED = "1 wait-log Game state 16 -> 8."
ROW = re.compile(r'<tr class="(\w+)"><td>\w+</td><td class="t">(.*?)</td>', re.S)
SAVE_FAILED = 4   # the game ended but could not write its last save (kSaveFailedExitCode)
SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehavior")


def button_names():
    names = set()
    for path in glob.glob(os.path.join(ROOT, "Data", "**", "*.xml"), recursive=True):
        with open(path, encoding="utf-8", errors="replace") as f:
            names.update(re.findall(r'<Button\s+Name="([A-Za-z0-9_]+)"', f.read()))
    return sorted(names)


def prepared_prefix(level):
    """A new user at the front door, the level keyword and a save: the save the random part starts from."""
    return [MENU_REACHED, "+40 text Ann", "+2 click BOk", "+0 wait-log Ann user was created!", "+40 click BPlay",
            "+60 click BFemale", "+60 click BOk", "+90 click BOk", "+0 wait-control BMenu", "+30 key tap RETURN",
            f"+5 text level{level}", "+5 key tap RETURN", "+10 key down LCONTROL", "+1 key tap S",
            "+1 key up LCONTROL"]


def random_lines(rng, names, count):
    lines = []
    for _ in range(count):
        gap = rng.choice([0, 1, 2, 5, 10, 30])
        kind = rng.random()
        if kind < 0.30:
            lines.append(f"+{gap} click {rng.choice(names)}")
        elif kind < 0.55:
            lines.append(f"+{gap} mouse {rng.randrange(1024)} {rng.randrange(768)}")
            lines.append(f"+{rng.choice([0, 1, 3])} button click {rng.choice([0, 0, 0, 1])}")
        elif kind < 0.80:
            lines.append(f"+{gap} key tap {rng.choice(KEYS)}")
        elif kind < 0.88:
            lines.append(f"+{gap} text {rng.choice(WORDS)}")
        elif kind < 0.93:
            lines.append(f"+{gap} wheel {rng.choice([-3, -1, 1, 2])}")
        else:
            lines.append(f"+{gap} mouse {rng.randrange(1024)} {rng.randrange(768)}")
    # A minimise button may have been hit: without a desktop to bring the window back, the desktop's part.
    return lines + ["+1 restore"]


def make_script(seed, names, steps):
    rng = random.Random(seed)
    prepared = seed % 3 != 0     # a third start from an empty folder
    head = prepared_prefix(rng.choice(LEVELS)) if prepared else [MENU_REACHED]
    return head, random_lines(rng, names, steps)


def install(folder):
    os.symlink(os.path.join(ROOT, "Data"), os.path.join(folder, "Data"))
    own = os.path.join(folder, "DataLoc")
    os.mkdir(own)
    for entry in os.listdir(os.path.join(ROOT, "DataLoc")):
        if entry == "Maps":
            # The cheat configuration's way editor saves city.map: through a link it would edit the tree's own.
            shutil.copytree(os.path.join(ROOT, "DataLoc", entry), os.path.join(own, entry))
        elif entry != "config.xml":
            os.symlink(os.path.join(ROOT, "DataLoc", entry), os.path.join(own, entry))
    shutil.copy(os.path.join(ROOT, "tests", "data", "config_cheat.xml"), os.path.join(own, "config.xml"))


def log_errors(folder):
    try:
        with open(os.path.join(folder, "log.html"), encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return ["no log.html"]
    return [html.unescape(t) for level, t in ROW.findall(text)
            if level == "error" and not t.startswith("Input script:")]


def play(game, folder, lines, frames, timeout):
    script = os.path.join(folder, "play_script.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    env = dict(os.environ, QEL_BACKEND="headless", QEL_FIXED_DT="0.05", QEL_INPUT_SCRIPT=script,
               QEL_MAX_FRAMES=str(frames), RW_WORKDIR=folder,
               ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0"),
               UBSAN_OPTIONS=os.environ.get("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1"))
    try:
        run = subprocess.run([game], cwd=folder, env=env, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return "hang", ""
    err = run.stderr.decode("utf-8", "replace")
    if SANITIZER.search(err):
        return "sanitizer", err
    if run.returncode < 0:
        return f"signal {-run.returncode}", err
    if run.returncode == SAVE_FAILED:
        return "save failed (exit 4)", err
    if run.returncode not in (0, 3):
        return f"exit {run.returncode}", err
    errors = log_errors(folder)
    if errors:
        return "error row", "\n".join(errors[:5])
    return None, ""


def one(game, lines, frames, timeout):
    """Plays the lines in a fresh folder, then starts it again; the failure's kind and details, or None."""
    folder = tempfile.mkdtemp(prefix="rw_soak")
    try:
        install(folder)
        kind, details = play(game, folder, lines, frames, timeout)
        if kind:
            return kind, details
        # The saves written must load: a second start to the menu and out through the exit question.
        kind, details = play(game, folder, [MENU_REACHED, "+1 close", "+60 click BYes"], 3000, timeout)
        return (f"second start: {kind}", details) if kind else (None, "")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def minimise(game, head, tail, kind, frames, timeout):
    """Takes out chunks of the random lines while the failure stays of the same kind."""
    chunk = max(1, len(tail) // 2)
    while chunk >= 1:
        i = 0
        while i < len(tail):
            trial = tail[:i] + tail[i + chunk:]
            if one(game, head + trial, frames, timeout)[0] == kind:
                tail = trial
            else:
                i += chunk
        chunk //= 2
    return tail


def seeds_of(text):
    out = []
    for part in text.split(","):
        a, _, b = part.partition("-")
        out.extend(range(int(a), int(b or a) + 1))
    return out


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--game", default=os.path.join(ROOT, "build-asan", "game", "Risewell"))
    p.add_argument("--seeds", default="1-20", help="e.g. 1-20 or 3,7,11")
    p.add_argument("--steps", type=int, default=120, help="random lines per script")
    p.add_argument("--frames", type=int, default=2500, help="frame limit of a run (0.05 s each)")
    p.add_argument("--timeout", type=int, default=600, help="seconds before a run counts as a hang")
    p.add_argument("--out", default=os.path.join(ROOT, "build-asan", "soak"))
    p.add_argument("--no-minimise", action="store_true")
    p.add_argument("--jobs", type=int, default=1, help="games at once")
    args = p.parse_args()
    args.game = os.path.abspath(args.game)   # each run starts in its own folder
    if not os.access(args.game, os.X_OK):
        print(f"soak: no game at {args.game}", file=sys.stderr)
        return 2
    names = button_names()
    os.makedirs(args.out, exist_ok=True)
    failed = 0
    start = time.monotonic()
    seeds = seeds_of(args.seeds)

    def run_seed(seed):
        head, tail = make_script(seed, names, args.steps)
        t = time.monotonic()
        kind, details = one(args.game, head + tail, args.frames, args.timeout)
        print(f"seed {seed}: {kind or 'ok'} ({time.monotonic() - t:.0f}s)", flush=True)
        return seed, head, tail, kind, details

    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        results = list(pool.map(run_seed, seeds))
    for seed, head, tail, kind, details in results:
        if not kind:
            continue
        failed += 1
        if not args.no_minimise and not kind.startswith("second start"):
            tail = minimise(args.game, head, tail, kind, args.frames, args.timeout)
        path = os.path.join(args.out, f"seed{seed}.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(f"# seed {seed}: {kind}\n# " + details.replace("\n", "\n# ")[:4000] + "\n")
            f.write("\n".join(head + tail) + "\n")
        print(f"  kept {path} ({len(tail)} random lines)", flush=True)
    print(f"soak: {len(seeds)} seeds, {failed} failed, {args.frames} frames at most each, "
          f"{time.monotonic() - start:.0f}s", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
