#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A scripted player that plays the real game from a new user on, with no console keyword.

The game is played in stretches. Each stretch is one input script (QEL_INPUT_SCRIPT) run by the built program,
headless, at a fixed step: Play from the main menu, one errand (take a job, work shifts, buy an offer, eat, sleep),
then the close box and the exit question, which save the player. The next stretch is planned from the save the game
wrote (level, day, money, needs, flags, job experience) and the level's tasks in Tasks.xml. The first stretch makes
the user at the front door and plays the tutorial's first day, which takes the first job.

    tools/playthrough.py --game build/game/Risewell --folder build/playthrough [--until-level N] [--shots DIR]

    --from-save FILE    start from a save (a level's win kept by --keep-wins), not from a new user
    --keep-wins DIR     keep the save of every level won as DIR/level<N>.vlm
    --keep-steps DIR    keep the save of the first day quit at each tutorial hint as DIR/tutorial<NN>.vlm (NN: the
                        step the save holds, set back by the quit to where that hint comes again)
    --shots DIR         real backend (needs a display): the won screens as DIR/level<N>_won.png
    --kept-stretch DIR  one level of the game: the save of a level's start kept in DIR (by --keep-wins), a different
                        one each day (or --stretch N for the Nth), played until the next level is reached
    --careers           when the level's tasks leave her time, climb the career branches (tools/playthrough_careers.py)
                        until --until-endings N of their final screens have opened (5) and the level is reached
    --keep-careers DIR  with --careers: keep DIR/career-<branch>.vlm, the save before a branch's last shift
    --kept-career DIR   a kept career save (one each day, or --stretch N), played until its branch's ending
    --lose              with --from-save: the level's days run out (she only eats and sleeps), the network opens
                        the lost screen, then the level is won by playing on
    --keep-lost DIR     with --lose: keep DIR/lost<NN>.vlm, the save the game wrote before the night that used up
                        level NN's days
    --kept-end DIR      the last save kept in DIR (by --keep-wins, past the last level), played to the end of the game

It prints one line per stretch: level, day, money, job and expert jobs. It ends with 0 when the level (or the number of
career endings) asked for is reached, 1 when the play stops getting anywhere (the last stretch's log rows are shown).
"""
import argparse
import html
import itertools
import os
import re
import resource
import shutil
import struct
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

import playthrough_careers as careers

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "Data")
STUFF = os.path.join(DATA, "Velmo", "XMLs", "Stuff")
CLOTHES = os.path.join(DATA, "Velmo", "XMLs", "ClothesStoreStuff")
USER = "Ann"
MENU_REACHED = "1 wait-log Game state 16 -> 8."
ROW = re.compile(r'<tr class="(\w+)"><td>\w+</td><td class="t">(.*?)</td>', re.S)

# The player record's fields read here (byte offsets in the save; the record's layout is PersonageData.h).
SIGNATURE = 0x77DE6275
RECORD_SIZE = 104140
FIELDS = {
    "tutorialStep": (524, "i"), "dayState": (1668, "i"), "money": (1688, "i"), "notesOff": (1692, "i"),
    "dayTimeLeft": (1728, "f"), "happiness": (1732, "f"), "fatigue": (1736, "f"), "satiety": (1740, "f"),
    "intelligence": (1744, "f"), "practicality": (1748, "f"), "charm": (1752, "f"), "charmBonus": (1756, "f"),
    "currentJob": (19596, "i"), "jobWage": (23624, "i"), "level": (23684, "i"), "livedDays": (25052, "i"),
    "dayLength": (25060, "f"), "moneySpentOnFood": (23880, "f"), "gameFinished": (8, "i"),
    "gender": (532, "i"), "lookId": (536, "i"),
}
ARRAYS = {   # offset, format, count
    "placeOpen": (240, "i", 30), "jobExperience": (17984, "f", 100), "flags": (19620, "i", 1000),
    "careerEndings": (23664, "i", 5), "careerChapters": (23688, "i", 2), "careerCards": (23696, "i", 15), "placeStates": (23904, "i", 28), "levelDaysUsed": (71780, "i", 21),
    "levelDaysAllowed": (71864, "i", 21), "collegeClasses": (18384, "i", 100), "universityClasses": (18784, "i", 100), "sportClasses": (19184, "i", 100),
    "pending": (71740, "i", 10), "lookParts": (544, "i", 9),
}


def read_save(path):
    with open(path, "rb") as f:
        raw = f.read()
    if len(raw) < RECORD_SIZE or struct.unpack_from("<I", raw, 0)[0] != SIGNATURE:
        raise ValueError(f"{path}: not a player save")
    save = {name: struct.unpack_from("<" + fmt, raw, at)[0] for name, (at, fmt) in FIELDS.items()}
    for name, (at, fmt, count) in ARRAYS.items():
        save[name] = list(struct.unpack_from(f"<{count}{fmt}", raw, at))
    save["flagSet"] = {f for f in save["flags"] if f != -1}
    # What she wears: (item id, charm) of the accessory, torso, pants and shoes (SItemColors, 56 bytes each).
    save["worn"] = [struct.unpack_from("<ii", raw, WORN + 56 * s) for s in range(4)]
    return save


def requirement_ids():
    text = open(os.path.join(ROOT, "Source", "Velmo", "Game", "Progress", "RequirementNames.cpp"), encoding="utf-8").read()
    return {name: int(n) for name, n in re.findall(r'\{L"(\w+)", (\d+)\}', text)}


def level_tasks():
    root = ET.parse(os.path.join(DATA, "Velmo", "XMLs", "Tasks.xml")).getroot()
    return [[t.get("Name") for t in level] for level in root]


def catalogue(name):
    """The offers of a place in the order its carousel shows them: (attributes, requirement names)."""
    return catalogue_of(STUFF, name)


def catalogue_of(folder, name):
    root = ET.parse(os.path.join(folder, name + ".xml")).getroot()
    return [(dict(o.attrib), [r.tag for r in o]) for o in root]


def building_pixels():
    root = ET.parse(os.path.join(DATA, "Models", "Vm_main_map.QELM")).getroot()
    pixels = {}
    for o in root.iter("Object"):
        x, _, z = (float(v) for v in o.get("Position", "0 0 0").split()[:3])
        pixels[o.get("Name")] = (int(x + 512.0), int(384.0 - z))
    return pixels


# Places by building: the building type and its catalogue.
PLACES = {"meria": (4, "EmploymentCenter"), "kafe": (5, "FastFood"), "restoran": (6, "Restaurant"),
          "mag_juvelir": (8, "JewelryStore"), "ptu": (9, "College"), "universitet": (10, "University"),
          "stadion": (11, "Stadium"), "kinostudia": (12, "FilmStudio"), "disko": (13, "NightClub"),
          "mag_melochi": (14, "Supermarket"), "mag_elektron": (15, "ElectronicsStore"), "mag_eda": (16, "GroceryStore"),
          "mag_zveri": (17, "PetStore"), "mag_tachki": (19, "VehicleStore"), "akvapark": (21, "Aquapark"),
          "jahtklub": (22, "YachtClub"), "delfinari": (23, "Dolphinarium"), "cirk": (24, "Circus"),
          "galereya": (25, "ArtGallery"), "bank": (26, "RichBank"), "aeroklub": (27, "FlyingClub"),
          "layner": (28, "Liner")}
BUILDING_TYPES = {"dom_1": 1, "mag_odejda": 7, "mag_mebel": 18, "ofis": 20}
BUILDING_TYPES.update({b: t for b, (t, _) in PLACES.items()})
# Level tasks the game sets for a kind of visit, not named by any offer: where a player goes for them.
VISITS = {"SubTaskVisitAquapark": ("akvapark", 0), "SubTaskCompleteAnySportCourse": ("stadion", 0),
          "SubTaskEatAtRestaurant": ("restoran", 0), "SubTaskWatchCircusProgram": ("cirk", 0),
"SubTaskVisitDolphinarium": ("delfinari", 0),
          "SubTaskVisitNightClub": ("disko", 0), "SubTaskCompleteYogaCourse": ("stadion", 4),
          "SubTaskCompleteDanceClasses": ("stadion", 2), "SubTaskOpenDeposit": ("bank", 3),
          "TwoGalleryTickets": ("galereya", 0)}
# Tasks that count completed courses of a place.
COURSE_COUNTS = {"SubTaskComplete3CollegeCourses": "ptu", "Complete5CollegeCourses": "ptu",
                 "SubTaskCompleteUniversityCourse": "universitet"}
# What a visit needs in hand beyond its price (the deposit's amount).
VISIT_MONEY = {"SubTaskOpenDeposit": 100}
# Group cards for the tasks that name them: the place, the group's card, the first piece's price and whether it
# goes through the colour window.
GROUPS = {"SubTaskPurchaseFridge": ("mag_elektron", 3, 150, False), "TV": ("mag_elektron", 2, 200, False),
          "SubTaskBuyAnyHomePet": ("mag_zveri", 2, 40, False)}
# Tasks the game sets together with another flag: the flag a player goes for.
ALIASES = {"SubTaskCompleteAnimalTrainerCourse": "AnimalTrainerCourse", "SubTaskGetArtDegree": "ArtsDegree",
           "SubTaskGetDoctoralThesis": "DoctoralThesis", "SubTaskGetSportDegree": "SportsDegree"}
SKILL = re.compile(r"(Intelligence|Charm|Practice)(\d+)$")
WAGE = re.compile(r"(SubTaskJobWith|WageAbove)(\d+)(BucksWage)?$")
# Tasks set by taking one job (its item id).
JOB_TASKS = {"SubTaskGetTestPilotJob": 40, "SubTaskStayProfyActorLeadRole": 2}
# Tasks that count: the planner's method for each.
COUNTED = {"SubTaskStayProfyAtLeastIn20Jobs": "count_experts", "OneMillionDollars": "deposit",
           "HaveNotLoans": "repay", "SubTaskBuyThreeUnitsOfHouseholdAppliances": "appliances"}
# Tasks an offer sets without naming them: the place and the offer's index in its carousel.
TASK_OFFERS = {"SubTaskBuyAnyVehicle": ("mag_tachki", 0), "SubTaskBuyFastestCar": ("mag_tachki", 4),
               "SubTaskBuyAirplane": ("aeroklub", 1), "SubTaskBuyYacht": ("jahtklub", 3),
               "FiveWalksOnLiner": ("layner", 0), "TenSail": ("layner", 2), "SubTaskTakeTenSeaEscape": ("layner", 2),
               "TenNightClubVisits": ("disko", 0), "SubTaskBuyJewel": ("mag_juvelir", 0),
               "SubTaskBuyMostExpensiveJewel": ("mag_juvelir", 6), "TwoCircusTickets": ("cirk", 0),
               "SubTaskGetLoanForByAppartmentInHotel": ("bank", 0)}
# The career branches (movie, business, sport, fashion, science) by their three expert titles, as the map tests them:
# all fifteen end the game.
CAREER_BRANCHES = [("ExpertArtistGallery", "ExpertActressLeadRole", "ExpertProducer"),
                   ("ExpertSalesmanShowroom", "ExpertBankPresident", "ExpertOwnBigBusiness"),
                   ("ExpertSwimmingInstructorAquapark", "ExpertTestPilot", "ExpertDirectorOfStadium"),
                   ("ExpertTailor", "ExpertPhotoModel", "ExpertDesigner"),
                   ("ExpertOceanographer", "ExpertWardenUniversity", "ExpertHeadOfDevelopmentNanotech")]
WORN = 0x61E8   # the worn pieces' records
# The clothes store's rows (accessories, tops, trousers, shoes): their catalogues and the rows' heights on screen.
CLOTHES_ROWS = [("FemaleAccesories", "Accesories", 157), ("FemaleTorso", "Torso", 335), ("FemalePants", "Pants", 508),
                ("FemaleShoes", "Shoes", 672)]
# Long tops leave no trousers (the longest no shoes either) on the figure: not chosen for their charm.
LONG_TOPS = range(21011, 21023)
KEPT = re.compile(r"level(\d\d)(?:-day(\d{3}))?\.vlm$")
KEEP_EVERY = 60   # stretches between two kept saves of one level
MONEY = "money"   # a step that waits for money: work
# The place types whose first visit brings a note (the place screen's own list).
NOTE_TYPES = {5, 6, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 21, 23, 24, 25, 26, 27}


class Script:
    """An input script: every line after the first wait runs a number of frames after the one above."""

    def __init__(self):
        self.lines = [MENU_REACHED]
        self.hints = []   # the lines at which a tutorial hint has come to rest

    def hint(self):
        """The next tutorial hint, come to rest, closed with its OK."""
        self.line(0, "wait-control BOk")
        self.hints.append(len(self.lines))
        self.line(5, "click BOk")

    def up_to_hint(self, n):
        """This script cut where its hint n has come to rest, then the close box and the exit question's Yes: the
        game saves her with the step set back to where that hint comes again."""
        s = Script()
        s.lines = self.lines[:self.hints[n]]
        s.line(20, "mouse 1 1")
        s.quit()
        return s

    def line(self, frames, what):
        self.lines.append(f"+{frames} {what}")

    def wait_map(self):
        self.line(0, "wait-control BMenu")
        self.line(30, "mouse 1 1")

    def close_letter(self):
        self.line(0, "wait-control QuestText")
        self.line(5, "click BOk")
        self.line(60, "mouse 1 1")

    def walk_to(self, building):
        x, y = building_pixels()[building]
        self.line(10, f"mouse {x} {y}")
        self.line(20, "button click 0")

    def take(self, frames):
        # The place's action button, by its place: a fading hint keeps a button of the same name on top.
        self.line(frames, "mouse 512 494")
        self.line(2, "button click 0")

    def close_message(self):
        self.line(0, "wait-control Message")
        self.line(5, "click BOk")

    def paint_from_preset(self, frames):
        """The colour window: a preset, then OK (which pays)."""
        self.line(frames, "click BGetPreset")
        self.line(60, "click BOk")

    def leave_place(self):
        self.line(60, "mouse 1 1")
        self.line(0, "click BCancel")
        self.line(90, "mouse 1 1")

    def quit(self):
        self.line(10, "close")
        self.line(40, "click BYes")

    def text(self):
        return "\n".join(self.lines) + "\n"


class Player:
    def __init__(self, args):
        self.args = args
        self.folder = os.path.abspath(args.folder)
        self.save_file = os.path.join(self.folder, "VelmoSaves", USER + ".vlm")
        self.ids = requirement_ids()
        self.names = {v: k for k, v in self.ids.items()}
        self.tasks = level_tasks()
        self.jobs = catalogue("EmploymentCenter")
        self.offers = [(b, i, a, reqs) for b, (_, name) in PLACES.items() if b != "meria"
                       for i, (a, reqs) in enumerate(catalogue(name))]
        self.bought = set()
        self.kept_at = 0   # the stretch of the last save kept
        self.stretches = 0
        self.started = time.time()
        self.cpu_before = self.cpu()
        self.level_days = {}   # level -> (first lived day seen, stretches)
        self.careers = careers.Careers(self, args, PLACES, BUILDING_TYPES, catalogue, CAREER_BRANCHES) \
            if args.careers else None

    @staticmethod
    def cpu():
        usage = resource.getrusage(resource.RUSAGE_CHILDREN)
        return usage.ru_utime + usage.ru_stime

    # --- running the game -------------------------------------------------------------------------------------
    def prepare_folder(self):
        os.makedirs(self.folder, exist_ok=True)
        for name in ("Data", "DataLoc"):
            link = os.path.join(self.folder, name)
            if not os.path.exists(link):
                os.symlink(os.path.join(ROOT, name), link)

    def run(self, script, frames):
        # A picture needs the real backend (the headless one saves only its clear colour).
        shots = any(" screenshot " in line for line in script.lines)
        path = os.path.join(self.folder, "script.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script.text())
        env = {k: v for k, v in os.environ.items()
               if not k.startswith("QEL_") and k != "RW_WORKDIR"}
        env.update({"QEL_BACKEND": "real" if shots else "headless", "QEL_FIXED_DT": "0.05",
                    "QEL_INPUT_SCRIPT": path, "QEL_MAX_FRAMES": str(frames), "RW_WORKDIR": self.folder,
                    "SDL_AUDIODRIVER": "dummy"})
        with open(os.path.join(self.folder, "output.txt"), "wb") as out:
            code = subprocess.run([os.path.abspath(self.args.game)], cwd=self.folder, env=env, stdout=out,
                                  stderr=subprocess.STDOUT, timeout=self.args.timeout).returncode
        self.stretches += 1
        return code, self.log_rows()

    def log_rows(self):
        try:
            text = open(os.path.join(self.folder, "log.html"), encoding="utf-8", errors="replace").read()
        except OSError:
            return []
        return [(kind, html.unescape(t)) for kind, t in ROW.findall(text)]

    # --- reading where the player stands ----------------------------------------------------------------------
    def save(self):
        return read_save(self.save_file)

    def has(self, save, name):
        return self.ids.get(name, -2) in save["flagSet"]

    def experts(self, save):
        return sorted(self.names[f] for f in save["flagSet"] if 101 <= f <= 142 and f in self.names)

    def status(self, save, what):
        job = save["currentJob"]
        title = next((a.get("Name") for a, _ in self.jobs if int(a.get("ItemID", -1)) == job), "none")
        level = save["level"]
        used = save["levelDaysUsed"][level] if level < 21 else 0
        allowed = save["levelDaysAllowed"][level] if level < 21 else 0
        print(f"[{self.stretches:4d}] level {level} (day {used}/{allowed} of it), lived day {save['livedDays']}, "
              f"money {save['money']}, time left {save['dayTimeLeft']:.1f}, satiety {save['satiety']:.0f}, "
              f"job {title}, experts {len(self.experts(save))}: {what}", flush=True)

    # --- the stretches ----------------------------------------------------------------------------------------
    def first_day(self):
        """A new user, and the tutorial's first day up to the first shift (the first job wins level 0)."""
        s = Script()
        s.line(40, f"text {USER}")
        s.line(2, "click BOk")
        s.line(0, f"wait-log {USER} user was created!")
        s.line(40, "click BPlay")
        s.line(60, "click BFemale")
        s.line(60, "click BOk")
        s.line(90, "click BOk")
        s.wait_map()
        s.hint()
        s.walk_to("dom_1")
        s.hint()
        s.line(40, "click BExit")
        s.hint()
        s.hint()
        s.walk_to("kafe")
        for _ in range(4):
            s.hint()
        s.line(40, "click BOk")
        s.line(40, "click BCancel")
        s.hint()
        s.hint()
        s.walk_to("dom_1")
        s.hint()
        s.line(40, "click BSleep")
        s.close_letter()
        s.hint()
        # The city hall: the janitor, the first of its jobs.
        s.walk_to("meria")
        s.hint()
        self.pick(s, 0, len(self.jobs))
        s.take(1)
        s.line(0, "wait-control Message")
        s.line(1, "click BOk")
        s.line(0, "wait-control Sun0")
        s.hint()
        self.shot(s, "level00_won")
        s.line(10, "click BNext")
        for _ in range(2):
            s.line(30, "wait-control LTitle")
            s.line(5, "click BOk")
        s.close_letter()
        s.hint()
        s.hint()
        s.walk_to("mag_tachki")
        s.line(0, "wait-control BWork")
        s.hint()
        s.line(10, "click BWork")
        s.hint()
        s.line(10, "click BWork")
        s.line(40, "click BBack")
        s.line(40, "click BExit")
        s.hint()
        s.quit()
        return s

    def shot(self, s, name, frames=85):
        if self.args.shots:
            s.line(frames, f"screenshot {os.path.join(os.path.abspath(self.args.shots), name + '.png')}")

    def pick(self, s, index, count=None):
        """The carousel's card `index`: all the way to the first, then forward."""
        for _ in range(count if count is not None else 12):
            s.line(15, "click BMinus")
        for _ in range(index):
            s.line(15, "click BPlus")
        s.line(30, "mouse 1 1")

    @staticmethod
    def play_and_letter(save):
        """Play, the awards the save holds pending, and before a level's end its letter, closed."""
        s = Script()
        s.line(40, "click BPlay")
        for pending in save["pending"][0::2]:
            if pending != -1:
                s.line(30, "wait-control LTitle")
                s.line(5, "click BOk")
        if save["level"] < 21:
            # The level's letter comes over the map (whose buttons wait under it) before anything else.
            s.close_letter()
        return s

    def begin(self, save):
        s = self.play_and_letter(save)
        level = save["level"]
        if level >= 21:
            s.wait_map()
            return s
        done = [t for t in self.tasks[level] if self.has(save, t)]
        if not done:
            s.wait_map()
        if done and self.out_of_days(save):
            # Days used up: the network's news opens the lost screen again.
            s.line(0, "wait-control BNext")
            s.line(10, "click BNext")
            s.wait_map()
        elif done:
            # A task found done brings the news: the network opens over the map.
            s.line(0, "wait-control BMap")
            s.line(10, "click BMap")
            s.wait_map()
        return s

    def enter(self, s, save, building, note=True):
        """Walks in; the first visit's note is closed with its box ticked, so no other place shows one.
        At the workplace the question whether to work comes first (note=False)."""
        s.walk_to(building)
        job = self.job_of(save)
        if note and job and job[0].get("PlaceName") == building:   # at the workplace: something else
            s.line(0, "wait-control BDoSomethingElse")
            s.line(10, "click BDoSomethingElse")
        t = BUILDING_TYPES[building]
        if note and t in NOTE_TYPES and save["placeStates"][t - 1] == 0 and save["notesOff"] != 1:
            s.line(0, "wait-control Check")
            s.line(5, "click Check")
            s.line(5, "click BOk")

    # --- errands ----------------------------------------------------------------------------------------------
    def errand_won(self, save):
        """The level's tasks are all done: the start's news opens the network, which opens the won screen."""
        s = Script()
        s.line(40, "click BPlay")
        s.close_letter()
        if self.out_of_days(save):
            # Too late for the won screen: the news opens the lost screen (its button is not waited for at rest: it
            # follows its hint panel), or the network on another tab; the level advances all the same, and the next
            # level's letter comes over the map.
            s.line(300, "click BNext")
            s.line(100, "click BMap")
            s.line(200, "click BOk")
            s.wait_map()
        else:
            s.line(0, "wait-control Sun0")
            self.shot(s, f"level{save['level']:02d}_won")
            s.line(10, "click BNext")
            s.wait_map()
        s.line(200, "mouse 1 1")
        s.quit()
        return s, f"wins level {save['level']}"

    def errand_end_of_game(self, save):
        """Every branch's expert jobs held: the network's career tab ends the game; a click leads to the main menu."""
        s = self.begin(save)
        s.line(10, "click BPacebook")
        s.line(100, "click BMenuCareer")   # the tab last shown comes first; gone already when it was this one
        self.see_end_of_game(s)
        s.quit()
        return s, "ends the game"

    def see_end_of_game(self, s):
        """The end-of-game screen, and a click on it back to the main menu."""
        s.line(0, "wait-control Sun0")
        self.shot(s, "end_of_game")
        s.line(60, "mouse 512 300")
        s.line(1, "button click 0")
        s.line(0, "wait-control BPlay")

    def errand_sleep(self, save):
        s = self.begin(save)
        self.sleep(s, save)
        s.quit()
        return s, "sleeps"

    @staticmethod
    def sleep(s, save):
        s.walk_to("dom_1")
        s.line(0, "wait-control BSleep")
        s.line(10, "click BSleep")
        s.line(0, f"wait-log A new day begins: {save['livedDays'] + 1} days lived.")
        s.line(200, "mouse 1 1")

    def errand_buy(self, save, building, index, times=1, what="buys", answered=False):
        s = self.begin(save)
        self.buy(s, save, building, index, times, answered)
        s.quit()
        return s, what

    def buy(self, s, save, building, index, times=1, answered=False):
        """The offer taken `times` times; `answered`: each brings a message, closed before the next."""
        self.enter(s, save, building)
        s.line(0, "wait-control BCancel")
        self.pick(s, index, len(catalogue(PLACES[building][1])))
        for _ in range(times):
            s.take(20)
            if answered:
                s.close_message()
        s.leave_place()

    def errand_course(self, save, building, index):
        """Classes of a course (college, university or stadium), as many as the day allows; the first
        enrols (a message says so), the last completes it (another message)."""
        attrs = catalogue(PLACES[building][1])[index][0]
        table = {"ptu": "collegeClasses", "stadion": "sportClasses", "universitet": "universityClasses"}.get(building)
        done = save[table][int(attrs.get("ItemID", 0))] if table else 0
        total = int(attrs.get("NumOfClasses", 1))
        room = int((save["dayTimeLeft"] - 12.0) // 10.5)
        presses = max(0, min(total - done, room, int(save["satiety"] // 10)))
        if presses == 0:
            return None
        s = self.begin(save)
        self.enter(s, save, building)
        s.line(0, "wait-control BCancel")
        self.pick(s, index, len(catalogue(PLACES[building][1])))
        for i in range(presses):
            s.take(30)
            if (done == 0 and i == 0) or done + i + 1 == total:
                s.line(0, "wait-control Message")
                s.line(5, "click BOk")
        s.leave_place()
        s.quit()
        return s, f"attends {presses} class(es) of {attrs.get('Name')}"

    def errand_group(self, save, building, group, colour, what):
        """The first piece of a group card (the electronics store's, the pet store's), bought."""
        s = self.begin(save)
        self.enter(s, save, building)
        s.line(0, "wait-control BCancel")
        self.pick(s, group, len(catalogue(PLACES[building][1])))
        s.line(40, "click BNext")
        for _ in range(4):   # the group's cards come in at the middle one: to the first, the cheapest
            s.line(20, "click BMinus")
        if colour:   # a piece to colour goes through the colour window
            s.line(60, "click BNext")
            s.paint_from_preset(80)
        else:
            s.take(60)
        s.close_message()
        s.leave_place()
        s.quit()
        return s, what

    def errand_coloured(self, save, building, index):
        """An offer that goes through the colour window first (a car): a preset, then OK pays."""
        s = self.begin(save)
        self.enter(s, save, building)
        s.line(0, "wait-control BCancel")
        self.pick(s, index, len(catalogue(PLACES[building][1])))
        s.take(20)
        s.line(0, "wait-control BGetPreset")
        s.paint_from_preset(80)
        s.close_message()
        s.leave_place()
        s.quit()
        return s, f"buys {catalogue(PLACES[building][1])[index][0].get('Name')} at {building}"

    def errand_clothes(self, save, picks=None):
        """Pieces tried on at the clothes store and paid at the cart: by default the first piece of two rails of
        its left column, the top coloured from a preset; else `picks`, (row, index in its catalogue) pairs, each
        turned to the middle by the row's arrows (the rows start at their middle card) and clicked."""
        s = self.begin(save)
        self.enter(s, save, "mag_odejda")   # at her workplace, the question whether to work first
        s.line(0, "wait-log Clothes store opened:")
        if save["placeStates"][6] == 0 and save["notesOff"] != 1:
            s.line(60, "click Check")
            s.line(5, "click BOk")
        if picks is None:
            for y in (335, 672):   # the first piece of two rails of the store's left column
                s.line(100 if y == 335 else 40, "mouse 393 %d" % y)
                s.line(1, "button down 0")
                s.line(2, "button up 0")
            s.line(80, "click BPaint1")
            s.paint_from_preset(150)
        else:
            s.line(150, "mouse 1 1")   # the rows come in first
            for slot, index in picks:
                name, row, y = CLOTHES_ROWS[slot]
                middle = len(catalogue_of(CLOTHES, name)) // 2
                for _ in range(abs(index - middle)):   # a step waits for the row to stand still
                    s.line(40, f"click {'BRight' if index > middle else 'BLeft'}{row}")
                s.line(60, f"mouse 393 {y}")
                s.line(1, "button down 0")
                s.line(2, "button up 0")
                s.line(40, "mouse 1 1")
        s.line(200, "click BCheckout")
        if picks is not None:
            s.line(0, "wait-log Clothes cart checkout:")
        s.line(60, "click BExit")
        s.line(200, "mouse 1 1")
        s.quit()
        if picks is None:
            return s, "buys clothes"
        names = ", ".join(catalogue_of(CLOTHES, CLOTHES_ROWS[r][0])[i][0]["ItemID"] for r, i in picks)
        return s, f"buys clothes for their charm ({names})"

    def dress_for_charm(self, save, wanted):
        """Charm short of `wanted` with no course left to add to it: the cheapest pieces whose charm, worn with what
        she keeps on, makes it up (worn pieces count at the store's exit); MONEY when she cannot pay them yet."""
        need = wanted - int(save["charm"])
        rows = []
        for slot, (name, _, _) in enumerate(CLOTHES_ROWS):
            item, charm = save["worn"][slot]
            keep = [] if item in LONG_TOPS else [(0, charm, None)]
            rows.append(keep + [(int(a["Cost"]), int(a["Charm"]), i) for i, (a, _) in
                                enumerate(catalogue_of(CLOTHES, name)) if int(a["ItemID"]) not in LONG_TOPS])
        best = None
        for outfit in itertools.product(*rows):
            cost, charm = sum(o[0] for o in outfit), sum(o[1] for o in outfit)
            if charm >= need and (best is None or cost < best[0]):
                best = (cost, [(slot, o[2]) for slot, o in enumerate(outfit) if o[2] is not None])
        if best is None or not best[1]:
            return None
        if save["money"] < best[0] + 15:
            return MONEY
        return self.errand_clothes(save, best[1])

    def errand_take_job(self, save, index):
        s = self.begin(save)
        s.walk_to("meria")
        s.line(0, "wait-control BCancel")
        self.pick(s, index, len(self.jobs))
        s.take(20)
        s.line(0, "wait-control Message")
        s.line(1, "click BOk")
        s.line(120, "mouse 1 1")
        s.quit()
        return s, f"takes the job {self.jobs[index][0].get('Name')}"

    def errand_work(self, save, shifts, sleep_after=False, eat_first=False):
        job = self.job_of(save)
        building = job[0].get("PlaceName")
        s = self.begin(save)
        if eat_first:
            self.buy(s, save, "kafe", 3)
        self.enter(s, save, building, note=False)
        office = building == "ofis"   # the office asks no question: its shift window opens at once
        if not office:
            s.line(0, "wait-control BWork")
            s.line(10, "click BWork")
        s.line(0, "wait-control BBack")
        experience = save["jobExperience"][save["currentJob"]]
        to_expert = max(0, int(-(-(100.0 - experience) // 10)))
        expert = 0 < to_expert <= shifts
        for _ in range(to_expert if expert else shifts):
            s.line(25, "click BWork")
        if expert:   # the shift that makes her an expert says so in a message box
            s.line(0, "wait-control Message")
            s.line(5, "click BOk")
        s.line(40, "click BBack")
        title = job[0].get("SatisfiedReq")
        if expert and all(t == title or self.has(save, t) for branch in CAREER_BRANCHES for t in branch):
            # The last expert title of all: the network opens on its career tab, which ends the game before the
            # map could show the branch's final screen.
            self.see_end_of_game(s)
            s.quit()
            return s, ("eats, " if eat_first else "") + f"works {shifts} shift(s) at {building} and ends the game"
        if self.card_reached(save, title if expert else None):
            # The work question comes back and finds a career card reached: the network opens on its career tab.
            s.line(0, "wait-control BMap")
            s.line(10, "click BMap")
            s.wait_map()
        elif office:   # the office's window leaves for the city map itself
            s.wait_map()
        else:
            s.line(0, "wait-control BExit")
            s.line(10, "click BExit")
        branch = self.branch_completed(save, job[0].get("SatisfiedReq")) if expert else None
        if branch is not None:
            # The branch's third expert job: back on the map its final screen opens; its hint leads to the career
            # tab, whose map button closes the network.
            s.line(0, "wait-control BOk")
            self.shot(s, f"career{branch}_final", 60)
            s.line(5, "click BOk")
            s.line(0, "wait-control BMap")
            s.line(10, "click BMap")
            s.wait_map()
        s.line(90, "mouse 1 1")
        # The day's work done: home to sleep; after a branch's final screen its trophies' awards come over the map
        # first (they wait in the save for the next start).
        if sleep_after and branch is None:
            self.sleep(s, save)
        s.quit()
        return s, ("eats, " if eat_first else "") + f"works {shifts} shift(s) at {building}" + \
            (" and sleeps" if sleep_after and branch is None else "")

    def card_reached(self, save, title):
        """Whether a career card of the chapters open (a row of the branches' expert titles) is held, with the title
        the shifts give, and not yet shown as reached."""
        chapter = min(save["careerChapters"][0], 2)
        return any(not save["careerCards"][row * 5 + b] and (titles[row] == title or self.has(save, titles[row]))
                   for row in range(chapter + 1) for b, titles in enumerate(CAREER_BRANCHES))

    def branch_completed(self, save, title):
        """The career branch (its index) whose last missing expert title this is, when its ending has not shown."""
        for b, titles in enumerate(CAREER_BRANCHES):
            if title in titles and save["careerEndings"][b] == 0 and \
                    all(t == title or self.has(save, t) for t in titles):
                return b
        return None

    @staticmethod
    def out_of_days(save):
        level = save["level"]
        return save["levelDaysUsed"][level] >= save["levelDaysAllowed"][level]

    def job_of(self, save):
        return next((j for j in self.jobs if int(j[0].get("ItemID", -1)) == save["currentJob"]), None)

    # --- planning ---------------------------------------------------------------------------------------------
    def plan(self, save):
        level = save["level"]
        if level < 21:
            todo = [t for t in self.tasks[level] if not self.has(save, t)]
            if not todo:
                return self.errand_won(save)
        else:   # past the last level: the expert jobs of every career branch, then the network ends the game
            todo = [t for branch in CAREER_BRANCHES for t in branch if not self.has(save, t)]
            if not todo:
                return self.errand_end_of_game(save)
        hours = save["dayTimeLeft"]
        if hours < 14.0:
            return self.errand_sleep(save)
        # Hungry and with no work to eat before (work days eat on the way).
        if save["money"] >= 12 and (save["satiety"] < 20.0 or
                                    save["satiety"] < 35.0 and (not self.job_of(save) or hours < 24.0)):
            return self.errand_buy(save, "kafe", 3, what="eats a menu at the cafe")
        for task in todo:
            if self.careers and self.careers.skips(task):
                continue
            step = self.obtain(save, task, 0)
            if isinstance(step, tuple):
                if self.careers:
                    self.careers.task = task
                return step
        if self.careers:
            step = self.careers.step(save)
            if step:
                return step
        return self.earn(save)

    def obtain(self, save, flag, depth):
        """The next errand towards the flag: a (script, what) pair, MONEY when it waits for money, or None."""
        if self.has(save, flag):
            return None
        if depth > 8:
            return None
        flag = ALIASES.get(flag, flag)
        if self.has(save, flag):
            return None
        m = SKILL.match(flag)
        if m:
            return self.raise_skill(save, m.group(1), depth) or \
                (self.dress_for_charm(save, int(m.group(2))) if m.group(1) == "Charm" else None)
        m = WAGE.match(flag)
        if m or flag in ("SubTaskGetJob",) or flag in JOB_TASKS:
            if flag in JOB_TASKS:
                wanted = [i for i, (a, _) in enumerate(self.jobs) if int(a["ItemID"]) == JOB_TASKS[flag]]
            else:
                wage = int(m.group(2)) if m else 0
                wanted = sorted((i for i, (a, _) in enumerate(self.jobs) if int(a["Wage"]) >= wage),
                                key=lambda i: int(self.jobs[i][0]["Wage"]))
            return self.reach_job(save, wanted, depth, work=False)
        expert = [i for i, (a, _) in enumerate(self.jobs) if a.get("SatisfiedReq") == flag]
        if expert:
            return self.reach_job(save, expert, depth, work=True)
        if flag in COUNTED:
            return getattr(self, COUNTED[flag])(save, depth)
        if flag in TASK_OFFERS:
            return self.take_offer(save, *TASK_OFFERS[flag], depth)
        for building, index, attrs, reqs in self.offers:
            if attrs.get("SatisfiedReq") == flag:
                return self.take_offer(save, building, index, depth)
        return self.task_step(save, flag)

    def unmet(self, save, reqs, depth):
        """The first errand towards the first unmet requirement; MONEY or None when it waits."""
        for r in reqs:
            if not self.has(save, r):
                return self.obtain(save, r, depth + 1) or False
        return True

    def take_offer(self, save, building, index, depth):
        attrs, reqs = catalogue(PLACES[building][1])[index]
        if not save["placeOpen"][BUILDING_TYPES[building]]:
            return None
        ready = self.unmet(save, reqs, depth)
        if ready is not True:
            return ready or None
        if save["money"] < int(attrs.get("Cost", 0)) + 15:
            return MONEY
        if building in ("ptu", "stadion", "universitet"):
            return self.errand_course(save, building, index)
        if attrs.get("NeedChooseColor"):
            return self.errand_coloured(save, building, index)
        return self.errand_buy(save, building, index, what=f"buys {attrs.get('Name')} at {building}")

    def reach_job(self, save, candidates, depth, work):
        """Takes the first of the jobs she may take (and, for its expert title, works it); else works towards
        the requirements of the first."""
        for i in candidates:
            attrs, reqs = self.jobs[i]
            if all(self.has(save, r) for r in reqs):
                if int(attrs["ItemID"]) != save["currentJob"]:
                    return self.errand_take_job(save, i)
                return self.work_step(save) if work else None
        if not candidates:
            return None
        for i in candidates:
            step = self.unmet(save, self.jobs[i][1], depth)
            if step is not True and step:
                return step
        return None

    def raise_skill(self, save, skill, depth):
        """A course not yet completed that adds to the skill: one she may take first, the largest gain first."""
        key = {"Intelligence": "Intelligence", "Charm": "Charm", "Practice": "Practicality"}[skill]
        courses = []
        for building, index, attrs, reqs in self.offers:
            if building not in ("ptu", "universitet") or self.has(save, attrs.get("SatisfiedReq", "")):
                continue
            gain = float(attrs.get("Add" + key, 0))
            if attrs.get("CompletionBonusType") == key:
                gain = float(attrs.get("CompletionBonusVal", 0))
            if gain > 0:
                courses.append((all(self.has(save, r) for r in reqs), gain, building, index, reqs))
        courses.sort(key=lambda c: (not c[0], -c[1]))
        for ready, _, building, index, reqs in courses:
            step = self.take_offer(save, building, index, depth)
            if step:
                return step
        return None

    def count_experts(self, save, depth):
        """Twenty jobs at experience 100: the best-paid job not yet mastered that she may take, worked."""
        job = self.job_of(save)
        if job and save["jobExperience"][save["currentJob"]] < 100.0:
            return self.work_step(save)
        open_jobs = [i for i, (a, reqs) in enumerate(self.jobs)
                     if save["jobExperience"][int(a["ItemID"])] < 100.0 and all(self.has(save, r) for r in reqs)]
        if open_jobs:
            return self.errand_take_job(save, max(open_jobs, key=lambda i: int(self.jobs[i][0]["Wage"])))
        # A job still closed: towards its requirements, the cheapest ladder first.
        closed = sorted((i for i, (a, _) in enumerate(self.jobs) if save["jobExperience"][int(a["ItemID"])] < 100.0),
                        key=lambda i: int(self.jobs[i][0]["Wage"]))
        for i in closed:
            step = self.unmet(save, self.jobs[i][1], depth)
            if isinstance(step, tuple):
                return step
        return None

    def deposit(self, save, depth):
        """The hundred thousand on deposit, a thousand a press (each answered by a message); short of a thousand, up
        the job ladder."""
        if save["money"] < 1000 + 60:
            return self.climb(save, depth) or MONEY
        times = min(20, (save["money"] - 60) // 1000)
        return self.errand_buy(save, "bank", 4, times=times, what=f"puts {times} thousand on deposit", answered=True)

    def repay(self, save, depth):
        if save["money"] < 1200:
            return MONEY
        return self.errand_buy(save, "bank", 2, what="repays the loan")

    def appliances(self, save, depth):
        """Three appliances: the TV and the fridge count; the audio set, then the loudspeakers."""
        if not self.has(save, "TV"):
            return self.obtain(save, "TV", depth + 1)
        group = 0 if "audio" not in self.bought else 1
        if save["money"] < 135:
            return MONEY
        self.bought.add("audio" if group == 0 else "speakers")
        return self.errand_group(save, "mag_elektron", group, False, "buys an appliance")

    def climb(self, save, depth):
        """Towards a job paying at least twice the best she may take now: the nearest such wage first."""
        best = self.best_paid_job(save)
        floor = 2 * int(self.jobs[best][0]["Wage"]) if best is not None else 0
        for i in sorted((i for i, (a, _) in enumerate(self.jobs) if int(a["Wage"]) >= floor),
                        key=lambda i: int(self.jobs[i][0]["Wage"])):
            step = self.unmet(save, self.jobs[i][1], depth)
            if isinstance(step, tuple):
                return step
        return None

    def work_step(self, save):
        job = self.job_of(save)
        if not job:
            return None
        cost = float(job[0].get("LossOfTime", 6)) + 1.0   # the shift and the walk there
        hours, satiety = save["dayTimeLeft"], save["satiety"]
        # A menu at the cafe first when she is getting hungry and the day has room for it.
        eat = satiety < 60.0 and save["money"] >= 12 and hours >= 14.0 + cost
        if eat:
            hours, satiety = hours - 3.0, satiety + 40.0
        shifts = int(min((hours - 10.0) // cost, satiety // 12))
        if shifts <= 0:
            return self.errand_sleep(save)
        return self.errand_work(save, shifts, sleep_after=hours - shifts * cost < 20.0, eat_first=eat)

    def earn(self, save):
        job = self.job_of(save)
        best = self.best_paid_job(save)
        if best is not None and (not job or int(self.jobs[best][0]["Wage"]) > int(job[0]["Wage"])):
            return self.errand_take_job(save, best)
        return self.work_step(save) or self.errand_sleep(save)

    def best_paid_job(self, save):
        ready = [i for i, (a, reqs) in enumerate(self.jobs) if all(self.has(save, r) for r in reqs)]
        return max(ready, key=lambda i: int(self.jobs[i][0]["Wage"])) if ready else None

    def task_step(self, save, task):
        if task in VISITS:
            building, index = VISITS[task]
            attrs = catalogue(PLACES[building][1])[index][0]
            need = int(attrs.get("Cost", 0)) + VISIT_MONEY.get(task, 0) + 15
            if not save["placeOpen"][BUILDING_TYPES[building]]:
                return None
            if save["money"] < need:
                return MONEY
            if building in ("ptu", "stadion", "universitet"):
                return self.errand_course(save, building, index)
            return self.errand_buy(save, building, index, what=f"goes to {building} for {task}")
        if task in COURSE_COUNTS and save["placeOpen"][BUILDING_TYPES[COURSE_COUNTS[task]]]:
            return self.next_course(save, COURSE_COUNTS[task])
        if task in GROUPS and save["placeOpen"][BUILDING_TYPES[GROUPS[task][0]]]:
            building, group, cost, colour = GROUPS[task]
            if save["money"] < cost + 15:
                return MONEY
            return self.errand_group(save, building, group, colour, f"buys {task}")
        if task in ("SubTaskBuyClothes", "SubTaskSpentToClothes300"):
            return self.errand_clothes(save) if save["money"] >= 320 else MONEY
        if task == "SubTaskWatchMovieInCinema":
            return self.errand_buy(save, "kinostudia", 0, what="watches a film") if save["money"] >= 20 else MONEY
        if task == "SubTaskSpendToFood30":
            return self.errand_buy(save, "kafe", 3, what="eats a menu at the cafe (food spending)") \
                if save["money"] >= 30 else MONEY
        return None

    def next_course(self, save, building):
        """The cheapest course of the place she may take and has not completed, a day's classes of it."""
        courses = [(int(a.get("Cost", 0)), i, a) for i, (a, reqs) in enumerate(catalogue(PLACES[building][1]))
                   if not self.has(save, a.get("SatisfiedReq", "")) and all(self.has(save, r) for r in reqs)]
        for cost, index, _ in sorted(courses, key=lambda c: c[0]):
            if save["money"] >= cost + 15:
                return self.errand_course(save, building, index)
            return MONEY
        return None

    # --- the play ---------------------------------------------------------------------------------------------
    def play(self):
        self.prepare_folder()
        if self.args.from_save:
            # The user made at the front door, then her character replaced by the kept one.
            self.make_user()
            os.makedirs(os.path.dirname(self.save_file), exist_ok=True)
            shutil.copy(self.args.from_save, self.save_file)
        if self.args.keep_steps and not os.path.exists(self.save_file) and self.keep_steps() != 0:
            return 1
        if not os.path.exists(self.save_file):
            code, rows = self.run(self.first_day(), 30000)
            if not os.path.exists(self.save_file):
                return self.fail("the first day wrote no save", rows)
            self.status(self.save(), f"the first day (exit {code})")
            self.show_rows(code, rows)
        if self.args.lose and self.lose_level() != 0:
            return 1
        stuck = 0
        last = None
        while True:
            save = self.save()
            self.note_level(save)
            problem = self.careers.note(save) if self.careers else None
            if problem:
                return self.fail(problem, [])
            # With the careers, the endings asked for and the level (by default the end of the game); a kept
            # career's stretch ends with its branch's ending.
            if (not self.careers or self.careers.done(save)) and (self.args.kept_career or self.reached(save)):
                self.report(save)
                return 0
            if self.stretches >= self.args.max_stretches:
                return self.fail(f"{self.args.max_stretches} stretches played", [])
            script, what = self.plan(save)
            if self.careers:
                self.careers.last_shift(save, (script, what))
            code, rows = self.run(script, 20000)
            if self.careers:
                self.careers.ran(code)
            after = self.save()
            self.status(after, f"{what} (exit {code})")
            self.show_rows(code, rows)
            key = (after["level"], after["livedDays"], after["money"], after["dayTimeLeft"], len(after["flagSet"]))
            stuck = stuck + 1 if key == last else 0
            last = key
            if stuck >= 3:
                return self.fail("three stretches in a row changed nothing", rows)
            if self.args.keep_wins:
                self.keep(save, after)

    def keep_steps(self):
        """The first day played again from a new user for each of its tutorial hints, up to that hint and the exit
        question's Yes: the save the game wrote then is kept as tutorial<NN>.vlm, NN the step it holds (the first
        such save of each step; the step before the first hint is the new character the front door makes)."""
        os.makedirs(self.args.keep_steps, exist_ok=True)
        day = self.first_day()
        kept = set()
        for n in range(len(day.hints)):
            self.new_install()
            code, rows = self.run(day.up_to_hint(n), 30000)
            self.show_rows(code, rows)
            if code != 0 or not os.path.exists(self.save_file):
                return self.fail(f"the first day up to its hint {n} wrote no save (exit {code})", rows)
            save = self.save()
            step = save["tutorialStep"]
            if step >= 0 and step not in kept:
                kept.add(step)
                shutil.copy(self.save_file, os.path.join(self.args.keep_steps, f"tutorial{step:02d}.vlm"))
            self.status(save, f"quits under the first day's hint {n + 1}: tutorial step {step} (exit {code})")
        self.new_install()
        return 0

    def new_install(self):
        """No user, no save and no settings: the front door comes at the next start."""
        for name in ("Users", "VelmoSaves"):
            shutil.rmtree(os.path.join(self.folder, name), ignore_errors=True)
        if os.path.exists(os.path.join(self.folder, "game.ini")):
            os.remove(os.path.join(self.folder, "game.ini"))

    def reached(self, save):
        """The goal: a level, a day of a level (--until-day), or past the last level the end of the game."""
        if self.args.until_day:
            level, day = self.args.until_day
            return save["level"] > level or save["livedDays"] >= day
        if self.args.until_level > 21:
            return save["gameFinished"] == 1
        return save["level"] >= self.args.until_level

    def keep(self, before, after):
        """The save of a level's start, and within a long level one every KEEP_EVERY stretches, so that a kept
        stretch stays a few minutes."""
        os.makedirs(self.args.keep_wins, exist_ok=True)
        if after["level"] > before["level"]:
            name = f"level{after['level']:02d}.vlm"
        elif self.stretches - self.kept_at >= KEEP_EVERY and not after["gameFinished"]:
            name = f"level{after['level']:02d}-day{after['livedDays']:03d}.vlm"
        else:
            return
        self.kept_at = self.stretches
        shutil.copy(self.save_file, os.path.join(self.args.keep_wins, name))

    def lose_level(self):
        """The level's days let run out (she only sleeps and eats), the network opened: the lost screen, and the
        level stays to be played on."""
        level = self.save()["level"]
        while not self.out_of_days(self.save()):
            save = self.save()
            if self.stretches >= self.args.max_stretches:
                return self.fail(f"{self.args.max_stretches} stretches played", [])
            hungry = save["satiety"] < 35.0 and save["money"] >= 12 and save["dayTimeLeft"] >= 14.0
            script, what = self.errand_buy(save, "kafe", 3, what="eats") if hungry else self.errand_sleep(save)
            with open(self.save_file, "rb") as f:
                written = f.read()
            code, rows = self.run(script, 20000)
            after = self.save()
            self.status(after, f"{what} (exit {code})")
            self.show_rows(code, rows)
            if self.args.keep_lost and self.out_of_days(after):
                # The save the game wrote before the night that used up the level's days, as it was.
                os.makedirs(self.args.keep_lost, exist_ok=True)
                kept = os.path.join(self.args.keep_lost, f"lost{level:02d}.vlm")
                with open(kept, "wb") as f:
                    f.write(written)
                last_day = read_save(kept)
                if last_day["level"] != level or self.out_of_days(last_day):
                    return self.fail(f"{kept} is not level {level} before its days ran out", rows)
        save = self.save()
        s = self.play_and_letter(save)
        tab_line = None
        if not any(self.has(save, t) for t in self.tasks[level]):
            s.wait_map()
            s.line(10, "click BPacebook")
            # The network opens on the tab last shown: the tasks tab decides (gone already when it was the one).
            s.line(100, "click BMenuTasks")
            tab_line = len(s.lines)
        # (With a task done the start's news opens the network itself, which decides at once.)
        # The lost screen has no suns: pointing at one finds nothing.
        s.line(300, "point Sun0")
        sun_line = len(s.lines)
        s.line(30, "click BNext")
        s.wait_map()
        s.line(200, "mouse 1 1")
        s.quit()
        code, rows = self.run(s, 20000)
        after = self.save()
        self.status(after, f"opens the network with the days used up (exit {code})")
        self.show_rows(code, rows)
        errors = [t for k, t in rows if k == "error" and t != f"Input script: line {tab_line}: no visible control BMenuTasks"]
        if errors != [f"Input script: line {sun_line}: no visible control Sun0"] or after["level"] != level:
            return self.fail(f"no lost screen at level {level} (level now {after['level']})", rows)
        print(f"playthrough: level {level} lost, played on", flush=True)
        self.args.until_level = level + 1
        return 0

    def show_rows(self, code, rows):
        if code != 0 or self.args.verbose:
            for kind, text in rows:
                if kind != "info" or self.args.verbose:
                    print(f"       {kind}: {text}")

    def make_user(self):
        s = Script()
        s.line(40, f"text {USER}")
        s.line(2, "click BOk")
        s.line(0, f"wait-log {USER} user was created!")
        s.quit()
        self.run(s, 3000)

    def note_level(self, save):
        level = save["level"]
        if level not in self.level_days:
            if level - 1 in self.level_days:   # the figures of the level just won, as it goes
                start = self.level_days[level - 1]
                print(f"playthrough: level {level - 1} won in {save['livedDays'] - start[0]} day(s), "
                      f"{self.stretches - start[1]} stretch(es), {self.cpu() - start[2]:.0f} CPU seconds", flush=True)
            self.level_days[level] = [save["livedDays"], self.stretches, self.cpu()]

    def report(self, save):
        cpu = self.cpu() - self.cpu_before
        levels = sorted(self.level_days)
        print("playthrough: game days per level:")
        ends = {a: self.level_days[b] for a, b in zip(levels, levels[1:])}
        if save["gameFinished"] and levels:   # the careers past the last level, to the end of the game
            ends[levels[-1]] = [save["livedDays"], self.stretches, self.cpu()]
        for a, end in sorted(ends.items()):
            start = self.level_days[a]
            print(f"  level {a}: {end[0] - start[0]} day(s), {end[1] - start[1]} stretch(es), "
                  f"{end[2] - start[2]:.0f} CPU seconds")
        print(f"playthrough: level {save['level']} reached after {save['livedDays']} lived days, {self.stretches} "
              f"stretches, {cpu / 60.0:.1f} CPU minutes, {(time.time() - self.started) / 60.0:.1f} minutes")

    def fail(self, why, rows):
        print(f"playthrough: stopped: {why}", file=sys.stderr)
        for kind, text in rows:
            if kind != "info":
                print(f"  {kind}: {text}", file=sys.stderr)
        return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "game", "Risewell"))
    parser.add_argument("--folder", default=os.path.join(ROOT, "build", "playthrough"))
    parser.add_argument("--until-level", type=int, default=22, help="22: the end of the game")
    parser.add_argument("--from-save")
    parser.add_argument("--keep-wins")
    parser.add_argument("--keep-steps", help="keeps DIR/tutorial<NN>.vlm, the first day quit at each tutorial step")
    parser.add_argument("--shots")
    parser.add_argument("--max-stretches", type=int, default=2000)
    parser.add_argument("--verbose", action="store_true", help="every log row of every stretch")
    parser.add_argument("--timeout", type=int, default=600)
    parser.add_argument("--lose", action="store_true",
                        help="with --from-save: lets the level's days run out, sees the lost screen, then wins it")
    parser.add_argument("--keep-lost", help="with --lose: keeps DIR/lost<NN>.vlm, the save before the night that "
                        "uses up the level's days")
    parser.add_argument("--kept-stretch")
    parser.add_argument("--kept-end", help="the last save kept in DIR, played to the end of the game")
    parser.add_argument("--stretch", type=int, help="with --kept-stretch: which of the kept saves (default: by date)")
    parser.add_argument("--careers", action="store_true",
                        help="climbs the career branches when the level's tasks leave time, until --until-endings")
    parser.add_argument("--until-endings", type=int, default=5, help="with --careers: career endings to reach")
    parser.add_argument("--keep-careers", help="with --careers: keeps DIR/career-<branch>.vlm before its last shift")
    parser.add_argument("--kept-career", help="with --careers: from a save kept by --keep-careers in DIR (by date, "
                        "or --stretch N), until its branch's ending")
    args = parser.parse_args()
    args.until_day = None
    if args.kept_career:
        args.careers = True
        args.from_save = careers.kept_career(args.kept_career, args.stretch if args.stretch is not None
                                             else time.gmtime().tm_yday)
        if not args.from_save:
            print(f"playthrough: no kept careers in {args.kept_career}", file=sys.stderr)
            return 2
        args.until_endings = careers.endings(read_save(args.from_save)) + 1
        args.max_stretches = min(args.max_stretches, 60)   # a few days' errands and the last shifts
        print(f"playthrough: from {os.path.basename(args.from_save)} to career ending {args.until_endings}", flush=True)
    if args.kept_end:
        args.kept_stretch, args.stretch = args.kept_end, -1
    if args.kept_stretch:
        # In the order they were kept: by level, a level's start before the saves within it.
        kept = sorted((f for f in os.listdir(args.kept_stretch) if KEPT.match(f)),
                      key=lambda f: tuple(int(g or 0) for g in KEPT.match(f).groups()))
        if not kept:
            print(f"playthrough: no kept saves in {args.kept_stretch}", file=sys.stderr)
            return 2
        at = (args.stretch if args.stretch is not None else time.gmtime().tm_yday) % len(kept)
        if args.kept_end and int(KEPT.match(kept[at]).group(1)) < 21:
            print(f"playthrough: {kept[at]}, the last kept save, is not past the last level", file=sys.stderr)
            return 2
        pick = kept[at]
        args.from_save = os.path.join(args.kept_stretch, pick)
        level = int(KEPT.match(pick).group(1))
        args.until_level = level + 1
        goal = f"level {args.until_level}" if level < 21 else "the end of the game"
        following = kept[at + 1] if at + 1 < len(kept) else None
        if following and KEPT.match(following).group(2):   # the next kept save lies within the level
            args.until_day = (level, read_save(os.path.join(args.kept_stretch, following))["livedDays"])
            goal = f"day {args.until_day[1]} of level {level}"
        print(f"playthrough: the stretch from {pick} to {goal}", flush=True)
    if os.path.exists(args.folder):
        shutil.rmtree(args.folder)
    return Player(args).play()


if __name__ == "__main__":
    sys.exit(main())
