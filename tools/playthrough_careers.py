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

# The branches in the order of the game's ending check (careerEndings indexes them), with the three expert jobs
# that end each.
BRANCHES = [
    ("movie", ("ExpertArtistGallery", "ExpertActressLeadRole", "ExpertProducer")),
    ("business", ("ExpertSalesmanShowroom", "ExpertBankPresident", "ExpertOwnBigBusiness")),
    ("sport", ("ExpertSwimmingInstructorAquapark", "ExpertTestPilot", "ExpertDirectorOfStadium")),
    ("fashion", ("ExpertTailor", "ExpertPhotoModel", "ExpertDesigner")),
    ("science", ("ExpertOceanographer", "ExpertWardenUniversity", "ExpertHeadOfDevelopmentNanotech")),
]
# The order she climbs them: the branches whose places open earliest and whose ladders are shortest first.
ORDER = ("sport", "science", "fashion", "movie", "business")
SKILL = re.compile(r"(Charm|Intelligence|Practice)(\d+)$")


def endings(save):
    return sum(1 for e in save["careerEndings"] if e)


class Careers:
    def __init__(self, player, args, places, building_types, catalogue):
        """places and building_types as the scripted player knows them; catalogue(name) reads a place's offers."""
        self.p = player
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
        """The step, or, when its shifts give the expert title that ends a branch, the same shifts with the
        final screen waited for (and shot) before the close box; the save before it kept."""
        branch = self.completing(save)
        shifts = re.match(r"works (\d+) shift", step[1])
        if not branch or not shifts:
            return step
        if save["jobExperience"][save["currentJob"]] + 10.0 * int(shifts.group(1)) < 100.0:
            return step
        if self.args.keep_careers:
            os.makedirs(self.args.keep_careers, exist_ok=True)
            shutil.copy(self.p.save_file, os.path.join(self.args.keep_careers, f"career-{branch}.vlm"))
        self.expected = branch
        s, what = step
        del s.lines[-2:]   # the close box comes after the final screen
        s.line(0, "wait-control BOk")
        if self.args.shots:
            s.line(60, f"screenshot {os.path.join(os.path.abspath(self.args.shots), f'career_{branch}.png')}")
        s.line(5, "click BOk")
        s.line(0, "wait-control BMap")
        s.line(60, "mouse 1 1")
        s.quit()
        return s, f"{what}, the last for the {branch} branch's ending"

    def completing(self, save):
        """The branch whose last missing expert title is the current job's, if any."""
        attrs = next((a for a, _ in self.p.jobs if int(a.get("ItemID")) == save["currentJob"]), None)
        if attrs is None:
            return None
        for number, (name, titles) in enumerate(BRANCHES):
            missing = [t for t in titles if not self.p.has(save, t)]
            if missing == [attrs.get("SatisfiedReq")] and not save["careerEndings"][number]:
                return name
        return None

    # --- the planner's hooks ------------------------------------------------------------------------------------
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
        names = [b for b, _ in BRANCHES]
        left = [names.index(name) for name in ORDER if not save["careerEndings"][names.index(name)]]
        left.sort(key=lambda number: any(self.closed(save, t, ()) for t in BRANCHES[number][1]))
        for number in left:
            for title in BRANCHES[number][1]:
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
        if self.started is None:
            self.started = now
        for number, (name, _) in enumerate(BRANCHES):
            if save["careerEndings"][number] and name not in self.marks:
                last = max(self.marks.values(), default=self.started)
                self.marks[name] = now
                print(f"careers: the {name} ending at lived day {now[0]}, level {save['level']}: "
                      f"{now[0] - last[0]} game day(s), {now[1] - last[1]:.0f} CPU seconds since the last",
                      flush=True)
        names = [b for b, _ in BRANCHES]
        if self.expected and not save["careerEndings"][names.index(self.expected)]:
            return f"the {self.expected} branch's last expert title gave no final screen"
        self.expected = None
        return None

    def done(self, save):
        return endings(save) >= self.args.until_endings


def kept_career(folder, pick):
    """A kept save from before a branch's last shift (by date, or the Nth)."""
    kept = sorted(f for f in os.listdir(folder) if re.fullmatch(r"career-\w+\.vlm", f))
    if not kept:
        return None
    return os.path.join(folder, kept[pick % len(kept)])
