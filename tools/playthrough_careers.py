# SPDX-License-Identifier: GPL-3.0-or-later
"""The scripted player's careers (tools/playthrough.py --careers): when the level's tasks give her nothing to do,
she climbs a career branch's ladder to its three expert jobs through the planner's own requirement steps (jobs
taken and worked to expert, skills raised by courses, offers bought where they are sold, money earned at the
best-paid job she may take); a branch whose ladder waits for a place the levels have not opened comes after one
that stands open. A branch whose last expert title comes on the next shift has its final screen
waited for (and shot with --shots), and the save just before it is kept with --keep-careers.
"""
import os
import re
import shutil

# The branches' names in the order of the game's ending check (careerEndings indexes them).
NAMES = ("movie", "business", "sport", "fashion", "science")
# The order she climbs them: the branches whose places open earliest and whose ladders are shortest first.
ORDER = ("sport", "science", "fashion", "movie", "business")
SKILL = re.compile(r"(Charm|Intelligence|Practice)(\d+)$")


def endings(save):
    return sum(1 for e in save["careerEndings"] if e)


class Careers:
    def __init__(self, player, args, places, building_types, catalogue, branches):
        """places and building_types as the scripted player knows them; catalogue(name) reads a place's offers;
        branches: each branch's three expert titles, in the order of NAMES."""
        self.p = player
        self.branches = list(zip(NAMES, branches))
        self.types = building_types
        self.args = args
        self.titles = {a.get("SatisfiedReq"): (i, a, reqs) for i, (a, reqs) in enumerate(player.jobs)}
        # Every offer that grants a flag, but the jobs: (building, index, attributes, requirements).
        self.offers = {}
        for building, (_, name) in places.items():
            if building == "meria":
                continue
            for i, (a, reqs) in enumerate(catalogue(name)):
                if a.get("SatisfiedReq"):
                    self.offers.setdefault(a.get("SatisfiedReq"), []).append((building, i, a, reqs))
        self.task = None     # the level task the stretch being played was for
        self.failures = {}   # level task -> stretches for it that ended in an error
        self.expected = None   # the branch whose final screen the last stretch waited for
        self.marks = {}   # branch -> (lived day, CPU seconds) when its ending was seen
        self.started = None

    def open(self, save, building):
        return bool(save["placeOpen"][self.types[building]])

    def closed(self, save, flag, seen):
        """Whether something on the way to the flag waits for a place the levels have not opened yet."""
        if self.p.has(save, flag) or flag in seen or SKILL.match(flag):
            return False
        seen = seen + (flag,)
        if flag in self.titles:
            _, attrs, reqs = self.titles[flag]
            return not self.open(save, attrs.get("PlaceName")) or any(self.closed(save, r, seen) for r in reqs)
        offers = [o for o in self.offers.get(flag, []) if self.open(save, o[0])]
        return not offers or all(any(self.closed(save, r, seen) for r in o[3]) for o in offers)

    def last_shift(self, save, step):
        """Keeps the save before a stretch whose shifts give the expert title that ends a branch (the errand waits
        for its final screen), and remembers the branch to check its ending."""
        shifts = re.search(r"works (\d+) shift", step[1])
        job = self.p.job_of(save)
        if not shifts or not job or \
                save["jobExperience"][save["currentJob"]] + 10.0 * int(shifts.group(1)) < 100.0:
            return
        number = self.p.branch_completed(save, job[0].get("SatisfiedReq"))
        if number is None:
            return
        self.expected = NAMES[number]
        if self.args.keep_careers:
            os.makedirs(self.args.keep_careers, exist_ok=True)
            shutil.copy(self.p.save_file, os.path.join(self.args.keep_careers, f"career-{self.expected}.vlm"))

    def skips(self, task):
        """A level task whose errand failed twice is left: the branches go on without it."""
        return self.failures.get(task, 0) >= 2

    def ran(self, code):
        if code != 0 and self.task:
            self.failures[self.task] = self.failures.get(self.task, 0) + 1
            if self.skips(self.task):
                print(f"careers: the level task {self.task} is left after two failed errands", flush=True)
        self.task = None

    def step(self, save):
        """The next errand towards the next branch not yet ended: a branch whose whole ladder stands open first,
        one that waits for a place after; None when none is in reach."""
        left = [NAMES.index(name) for name in ORDER if not save["careerEndings"][NAMES.index(name)]]
        left.sort(key=lambda number: any(self.closed(save, t, ()) for t in self.branches[number][1]))
        for number in left:
            for title in self.branches[number][1]:
                step = self.p.obtain(save, title, 0)
                if isinstance(step, tuple):
                    return step
                if step is not None:   # it waits for money: shifts at the best-paid job
                    return self.p.earn(save)
        return None

    def note(self, save):
        """Prints each branch's ending as it is seen in the save: game days and CPU seconds since the last.
        Returns what went wrong when the branch whose last shift was worked has not had its ending."""
        now = (save["livedDays"], self.p.cpu() - self.p.cpu_before)
        if self.started is None:   # the endings the first save already had are not hers to count
            self.started = now
            self.marks = {name: now for number, name in enumerate(NAMES) if save["careerEndings"][number]}
        for number, name in enumerate(NAMES):
            if save["careerEndings"][number] and name not in self.marks:
                last = max(self.marks.values(), default=self.started)
                self.marks[name] = now
                print(f"careers: the {name} ending at lived day {now[0]}, level {save['level']}: "
                      f"{now[0] - last[0]} game day(s), {now[1] - last[1]:.0f} CPU seconds since the last",
                      flush=True)
        if self.expected and save["gameFinished"] and not save["careerEndings"][NAMES.index(self.expected)]:
            # The last branch of all: its title ends the game on the career tab, before the map shows its screen.
            print(f"careers: the {self.expected} branch, the last, ended the game at lived day {now[0]}: "
                  f"{now[0] - max(self.marks.values(), default=self.started)[0]} game day(s) since the last ending",
                  flush=True)
        elif self.expected and not save["careerEndings"][NAMES.index(self.expected)]:
            return f"the {self.expected} branch's last expert title gave no final screen"
        self.expected = None
        return None

    def done(self, save):
        # The last branch's title ends the game instead of opening its final screen.
        return endings(save) >= self.args.until_endings or bool(save["gameFinished"])


def kept_career(folder, pick):
    """A kept save from before a branch's last shift (by date, or the Nth)."""
    kept = sorted(f for f in os.listdir(folder) if re.fullmatch(r"career-\w+\.vlm", f))
    if not kept:
        return None
    return os.path.join(folder, kept[pick % len(kept)])
