#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The employment centre's jobs, one for every expert title, written deterministically
(standard library only):

    cd tools && python3 gen_jobs.py --root ..

Writes Data/Velmo/XMLs/Stuff/EmploymentCenter.xml and the jobs' names, their forms with an
article and their descriptions (sections "k_jobpostings" and "k_jobpostings_with_article" of
DataLoc/Texts/Texts.xml, rewritten whole; the rest of the file is kept). The jobs' pictures are
drawn by tools/gen_offer_pictures.py from PICTURES below.

Ids: ItemID indexes the player's job experience (0..99) and is stored in saves, so a job keeps
its id. 1 (producer), 2 (lead role) and 40 (test pilot) earn flags of their own when taken.

The ladder: every job's requirements are skills, college courses, university degrees, sport
classes, things a shop sells or the expert titles of earlier jobs; each career branch climbs
to its three expert jobs, and the wages rise with the rungs so that the last levels' money
tasks (a hundred-thousand deposit, a wage of 200) are within reach.
"""
import argparse
import os
import re

XMLS = os.path.join("Data", "Velmo", "XMLs")
TEXTS = os.path.join("DataLoc", "Texts", "Texts.xml")
SECTION = "k_jobpostings"
WIDTH = 118   # the catalogue's lines wrap here

# Marks of a job: G gold (a career's top job), T time-consuming, D depressive.
# (ItemID, key, expert title, building, wage, hours a shift, marks, requirements,
#  name, name with article, description)
JOBS = [
    (0, "janitor", "ExpertJanitorShowroom", "mag_tachki", 12, 6, "T", [],
     "Showroom janitor", "a job as showroom janitor", "Keep the car showroom spotless. Anyone can start here."),
    (8, "college_security", "ExpertSecurityCollege", "ptu", 13, 7, "T", [],
     "College guard", "a job as college guard", "Watch the college's doors while others learn."),
    (3, "street_artist", "ExpertStreetArtist", "galereya", 14, 5, "", [],
     "Street artist", "a job as street artist", "Draw portraits of visitors in front of the gallery."),
    (9, "animal_seller", "ExpertAnimalSeller", "mag_zveri", 15, 6, "", ["Charm50"],
     "Pet shop assistant", "a job as pet shop assistant", "Find every kitten and puppy a good home."),
    (10, "gallery_guide", "ExpertPhotoGalleryGuide", "galereya", 16, 5, "", ["Intelligence50"],
     "Gallery guide", "a job as gallery guide", "Lead visitors through the gallery's photographs."),
    (4, "waiter", "ExpertWaiter", "restoran", 17, 6, "", ["Charm50"],
     "Waiter", "a job as waiter", "Serve the guests of the restaurant with a smile."),
    (11, "photo_assistant", "ExpertAssistantPhotographer", "galereya", 22, 6, "", ["PhotoCamera"],
     "Photo assistant", "a job as photo assistant",
     "Carry the lamps and load the film for the gallery's photographer."),
    (12, "college_assistant", "ExpertAssistantCollege", "ptu", 24, 6, "", ["Intelligence50", "CashierCourse"],
     "College assistant", "a job as college assistant", "Help the teachers and mark the homework."),
    (5, "salesman", "ExpertShopAssistantElectronStore", "mag_elektron", 33, 7, "T", ["Charm50", "Intelligence50"],
     "Electronics salesman", "a job as electronics salesman", "Sell televisions and computers to the city."),
    (15, "support_role", "ExpertActressSupport", "kinostudia", 38, 7, "", ["Charm100"],
     "Supporting actor", "a supporting role", "Stand beside the star and make every scene better."),
    (13, "car_salesman", "ExpertSalesmanShowroom", "mag_tachki", 40, 7, "", ["Charm100", "DrivingCourses"],
     "Car salesman", "a job as car salesman", "Take customers for test drives and sell them their dream car."),
    (14, "swimming_instructor", "ExpertSwimmingInstructorAquapark", "akvapark", 44, 6, "", ["SwimmingClass"],
     "Swimming instructor", "a job as swimming instructor", "Teach children and grown-ups to swim at the water park."),
    (6, "cashier", "ExpertCashierAtBank", "bank", 46, 7, "", ["Intelligence100", "Practice50"],
     "Bank cashier", "a job as bank cashier", "Count other people's money at the bank."),
    (19, "tailor", "ExpertTailor", "mag_odejda", 50, 7, "T", ["ArtCourse", "Practice100"],
     "Tailor", "a job as tailor", "Cut and sew made-to-measure suits in the clothes store's workshop."),
    (16, "acrobat", "ExpertAcrobatCircus", "cirk", 55, 6, "", ["FitnessClass", "DanceClasses"],
     "Circus acrobat", "a job as circus acrobat", "Fly under the big top every evening."),
    (17, "animal_trainer", "ExpertAnimalTrainer", "cirk", 60, 7, "", ["AnimalTrainerCourse", "ExpertAnimalSeller"],
     "Animal trainer", "a job as animal trainer", "Teach the circus's dogs and seals their tricks."),
    (20, "gallery_artist", "ExpertArtistGallery", "galereya", 65, 6, "", ["ExpertStreetArtist", "ArtCourse"],
     "Gallery artist", "a job as gallery artist", "Paint pictures the gallery hangs on its walls."),
    (21, "oceanographer", "ExpertOceanographer", "layner", 70, 8, "T", ["DivingClass", "Intelligence100"],
     "Oceanographer", "a job as oceanographer", "Study the sea from the liner's laboratory deck."),
    (18, "variety_artist", "ExpertVarietyWorker", "disko", 70, 6, "", ["Charm150", "MagicKit"],
     "Variety artist", "a job as variety artist", "Do magic tricks and jokes on the night club's stage."),
    (22, "photographer", "ExpertPhotographer", "galereya", 80, 6, "",
     ["ExpertAssistantPhotographer", "PhotographerCourse"],
     "Photographer", "a job as photographer", "Take the photographs the gallery shows."),
    (24, "coach", "ExpertCoach", "stadion", 90, 7, "",
     ["ExpertSwimmingInstructorAquapark", "FitnessClass", "WeightClass"],
     "Coach", "a job as coach", "Train the stadium's team for its next match."),
    (7, "mechanic", "ExpertMechanicShowroom", "mag_tachki", 100, 8, "D", ["Practice150"],
     "Car mechanic", "a job as car mechanic", "Repair cars in the showroom's workshop. Dirty and tiring."),
    (23, "veterinarian", "ExpertVeterinarian", "mag_zveri", 110, 7, "", ["AnimalTrainerCourse", "Intelligence150"],
     "Veterinarian", "a job as veterinarian", "Look after the pet shop's animals and their owners' pets."),
    (25, "senior_lecturer", "ExpertSeniorLecturerCollege", "ptu", 120, 7, "",
     ["ExpertAssistantCollege", "Intelligence150"],
     "Senior lecturer", "a job as senior lecturer", "Give the college's lectures and set its exams."),
    (2, "lead_role", "ExpertActressLeadRole", "kinostudia", 122, 8, "G",
     ["ExpertActressSupport", "Charm250", "Intelligence100"],
     "Lead actor", "the lead role", "Play the lead in the film studio's new picture."),
    (28, "nanotech_officer", "ExpertOfficerNanotech", "universitet", 140, 8, "", ["TechnicsDegree"],
     "Nanotech engineer", "a job as nanotech engineer", "Build tiny machines in the university's laboratory."),
    (26, "head_of_credit", "ExpertHeadOfCredit", "bank", 150, 8, "T", ["ExpertCashierAtBank", "Intelligence150"],
     "Head of credit", "a job as head of credit", "Decide who gets the bank's loans."),
    (30, "boat_guide", "ExpertGuideBoatTrips", "jahtklub", 160, 6, "", ["RubberBoat", "SwimmingClass"],
     "Boat trip guide", "a job as boat trip guide", "Show tourists the coast from the yacht club's boats."),
    (27, "trader", "ExpertTrader", "bank", 180, 8, "D", ["EconomicsDegree", "Intelligence150"],
     "Trader", "a job as trader", "Buy and sell shares for the bank. The market never sleeps."),
    (40, "test_pilot", "ExpertTestPilot", "aeroklub", 200, 9, "GTD",
     ["ExpertSwimmingInstructorAquapark", "TrainingPilots", "Practice250"],
     "Test pilot", "a job as test pilot", "Fly new aircraft before anyone else does."),
    (29, "dean", "ExpertDoyenUniversity", "universitet", 210, 8, "T",
     ["ExpertSeniorLecturerCollege", "DoctoralThesis"],
     "University dean", "a job as university dean", "Run a faculty of the university."),
    (34, "photo_model", "ExpertPhotoModel", "mag_odejda", 250, 6, "G", ["ExpertTailor", "Charm250"],
     "Photo model", "a job as photo model", "Wear the new collection in front of the cameras."),
    (32, "skydiving_instructor", "ExpertSkydivingInstructor", "aeroklub", 260, 8, "D",
     ["ExpertCoach", "TrainingPilots"],
     "Skydiving instructor", "a job as skydiving instructor", "Jump with beginners and open their parachutes for them."),
    (33, "showroom_director", "ExpertDirectorShowroom", "mag_tachki", 300, 8, "",
     ["ExpertSalesmanShowroom", "ExpertMechanicShowroom", "EconomicsDegree"],
     "Showroom director", "a job as showroom director", "Run the whole car showroom."),
    (35, "warden", "ExpertWardenUniversity", "universitet", 350, 8, "G", ["ExpertDoyenUniversity", "PhDThesis"],
     "University rector", "a job as university rector", "Lead the university and all its scientists."),
    (31, "captain", "ExpertCaptainCruiseShip", "layner", 400, 9, "T",
     ["ExpertGuideBoatTrips", "ExpertOceanographer", "Practice250"],
     "Liner captain", "a job as liner captain", "Command the cruise liner on its voyages."),
    (36, "bank_president", "ExpertBankPresident", "bank", 450, 9, "GT",
     ["ExpertHeadOfCredit", "ExpertTrader", "EconomicsDegree"],
     "Bank president", "a job as bank president", "Run the city's bank and decide where its millions go."),
    (37, "stadium_director", "ExpertDirectorOfStadium", "stadion", 900, 9, "GT",
     ["ExpertTestPilot", "ExpertCoach", "SportsDegree", "Practice500"],
     "Stadium director", "a job as stadium director", "Run the stadium, its teams and its championships."),
    (38, "designer", "ExpertDesigner", "mag_odejda", 900, 8, "G", ["ExpertPhotoModel", "ArtsDegree", "Charm500"],
     "Fashion designer", "a job as fashion designer", "Design the collection the whole city will wear."),
    (39, "nanotech_head", "ExpertHeadOfDevelopmentNanotech", "universitet", 1000, 9, "GT",
     ["ExpertWardenUniversity", "ExpertOfficerNanotech", "Intelligence500"],
     "Head of nanotech", "a job as head of nanotech", "Lead the laboratory that invents tomorrow's machines."),
    (41, "business_owner", "ExpertOwnBigBusiness", "ofis", 1200, 9, "GTD",
     ["ExpertBankPresident", "ExpertDirectorShowroom", "Intelligence500"],
     "Business owner", "a business of your own", "Run your own company from the office tower."),
    (1, "producer", "ExpertProducer", "kinostudia", 1500, 9, "GT",
     ["ExpertActressLeadRole", "ArtsDegree", "Practice1000", "Intelligence1000"],
     "Film producer", "a job as film producer", "Choose the film studio's pictures, its stars and its money."),
]

# Pictograms of each job's card (tools/gen_offer_pictures.py): (emoji, size, x, y) as shares of the card.
PICTURES = {
    "janitor": [("\U0001F9F9", 0.72, 0, 0)],
    "college_security": [("\U0001F482", 0.66, -0.06, -0.04), ("\U0001F3EB", 0.38, 0.2, 0.22)],
    "street_artist": [("\U0001F3A8", 0.72, 0, 0)],
    "animal_seller": [("\U0001F415", 0.62, -0.08, -0.04), ("\U0001F3F7", 0.34, 0.22, 0.2)],
    "gallery_guide": [("\U0001F5BC", 0.66, -0.04, -0.06), ("\U0001F9ED", 0.34, 0.22, 0.22)],
    "waiter": [("\U0001F935", 0.72, -0.04, 0), ("\U0001F377", 0.32, 0.24, -0.04)],
    "photo_assistant": [("\U0001F4A1", 0.6, -0.1, -0.04), ("\U0001F4F7", 0.38, 0.2, 0.2)],
    "college_assistant": [("\U0001F4DD", 0.64, -0.06, -0.04), ("\U0001F3EB", 0.36, 0.2, 0.22)],
    "salesman": [("\U0001F4FA", 0.58, 0.06, -0.08), ("\U0001F3F7", 0.34, -0.2, 0.2)],
    "support_role": [("\U0001F3AD", 0.62, -0.06, -0.04), ("\U0001F3AC", 0.36, 0.2, 0.22)],
    "car_salesman": [("\U0001F697", 0.64, -0.04, -0.06), ("\U0001F511", 0.34, 0.22, 0.22)],
    "swimming_instructor": [("\U0001F3CA", 0.7, 0, -0.04), ("\U0001F4A6", 0.32, 0.24, 0.22)],
    "cashier": [("\U0001F3E6", 0.62, 0, -0.06), ("\U0001F4B5", 0.38, 0.2, 0.22)],
    "tailor": [("\U0001F9F5", 0.6, -0.08, -0.04), ("\U00002702", 0.38, 0.2, 0.2)],
    "acrobat": [("\U0001F938", 0.7, 0, -0.04), ("\U0001F3AA", 0.34, 0.22, 0.22)],
    "animal_trainer": [("\U0001F9AD", 0.64, -0.06, -0.04), ("\U0001F3AA", 0.34, 0.22, 0.22)],
    "gallery_artist": [("\U0001F58C", 0.62, -0.06, -0.04), ("\U0001F5BC", 0.38, 0.2, 0.2)],
    "oceanographer": [("\U0001F40B", 0.64, -0.04, -0.06), ("\U0001F52C", 0.36, 0.22, 0.22)],
    "variety_artist": [("\U0001F3A9", 0.64, -0.04, -0.06), ("\U00002728", 0.34, 0.22, 0.22)],
    "photographer": [("\U0001F4F8", 0.72, 0, 0)],
    "coach": [("\U0001F3C5", 0.6, -0.06, -0.04), ("\U0001F4E3", 0.38, 0.2, 0.2)],
    "mechanic": [("\U0001F527", 0.62, -0.08, 0), ("\U0001F697", 0.4, 0.2, 0.22)],
    "veterinarian": [("\U0001FA7A", 0.6, -0.06, -0.04), ("\U0001F408", 0.38, 0.2, 0.2)],
    "senior_lecturer": [("\U0001F9D1\u200D\U0001F3EB", 0.66, -0.04, -0.04), ("\U0001F4DA", 0.34, 0.22, 0.22)],
    "lead_role": [("\U0001F3AD", 0.72, 0, 0)],
    "nanotech_officer": [("\U0001F52C", 0.62, -0.06, -0.04), ("\U00002699", 0.36, 0.22, 0.22)],
    "head_of_credit": [("\U0001F4B3", 0.62, -0.04, -0.06), ("\U0001F4CB", 0.36, 0.22, 0.22)],
    "boat_guide": [("\U0001F6A4", 0.66, 0, -0.04), ("\U0001F5FA", 0.34, 0.22, 0.22)],
    "trader": [("\U0001F4C8", 0.64, -0.04, -0.06), ("\U0001F4B0", 0.36, 0.22, 0.22)],
    "test_pilot": [("\U0001F6EB", 0.72, 0, 0)],
    "dean": [("\U0001F393", 0.64, -0.04, -0.06), ("\U0001F3DB", 0.36, 0.22, 0.22)],
    "photo_model": [("\U0001F457", 0.62, -0.06, -0.04), ("\U0001F4F8", 0.36, 0.22, 0.22)],
    "skydiving_instructor": [("\U0001FA82", 0.7, 0, -0.04), ("\U00002601", 0.32, 0.24, 0.24)],
    "showroom_director": [("\U0001F3CE", 0.62, -0.04, -0.06), ("\U0001F454", 0.36, 0.22, 0.22)],
    "warden": [("\U0001F3DB", 0.64, -0.04, -0.06), ("\U0001F4DC", 0.34, 0.22, 0.22)],
    "captain": [("\U0001F6F3", 0.66, -0.02, -0.04), ("\U00002693", 0.34, 0.22, 0.22)],
    "bank_president": [("\U0001F3E6", 0.6, -0.06, -0.04), ("\U0001F451", 0.36, 0.22, 0.22)],
    "stadium_director": [("\U0001F3DF", 0.64, -0.04, -0.06), ("\U0001F3C6", 0.36, 0.22, 0.22)],
    "designer": [("\U0001F45C", 0.56, -0.1, -0.02), ("\U0001F460", 0.4, 0.16, 0.16)],
    "nanotech_head": [("\U0001F916", 0.62, -0.04, -0.06), ("\U0001F4A1", 0.36, 0.22, 0.22)],
    "business_owner": [("\U0001F3E2", 0.64, -0.04, -0.06), ("\U0001F4BC", 0.36, 0.22, 0.22)],
    "producer": [("\U0001F3AC", 0.62, -0.06, -0.04), ("\U0001F4B0", 0.36, 0.22, 0.22)],
}


def xml_escape(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def job_xml(job):
    item_id, key, title, place, wage, hours, marks, reqs = job[:8]
    attrs = [("Name", "n_job_" + key), ("ItemID", item_id), ("GroupID", 0), ("IcoName", "ico_job_" + key),
             ("Wage", wage), ("PlaceName", place), ("LossOfTime", hours)]
    attrs += [(name, 1) for mark, name in (("G", "Gold"), ("T", "TimeConsumingJob"), ("D", "DepressiveJob"))
              if mark in marks]
    attrs += [("SatisfiedReq", title), ("Description", "d_job_" + key)]
    lines = ["  <Job"]
    for k, v in attrs:
        pair = '%s="%s"' % (k, v)
        if len(lines[-1]) + len(pair) + 3 > WIDTH:
            lines.append("      ")
        lines[-1] += " " + pair
    if not reqs:
        return lines[:-1] + [lines[-1] + "/>"]
    return lines[:-1] + [lines[-1] + ">"] + ["    <%s/>" % r for r in reqs] + ["  </Job>"]


def catalogue():
    rows = ['<?xml version="1.0" encoding="UTF-8"?>',
            "<!-- Jobs of the employment centre (written by tools/gen_jobs.py), one per expert title, in the",
            "     order of the ladder. PlaceName is the type key of the building where the job is done; Wage",
            "     is paid per shift, LossOfTime is the hours a shift takes. ItemID indexes the player's job",
            "     experience and is kept in saves; 1, 2 and 40 earn flags of their own. -->",
            '<Jobs GroupName="%s">' % SECTION]
    for job in JOBS:
        rows += job_xml(job)
    return "\n".join(rows + ["</Jobs>"]) + "\n"


def section(name, entries):
    lines = ['  <Section Name="%s">' % name]
    lines += ['    <Text Key="%s">%s</Text>' % (k, xml_escape(v)) for k, v in entries]
    return "\n".join(lines + ["  </Section>"])


def write_texts(path):
    """Rewrites the two job sections whole; every other section stays as it is."""
    text = open(path, encoding="utf-8").read()
    names = [("n_job_" + j[1], j[8]) for j in JOBS]
    descriptions = [("d_job_" + j[1], j[10]) for j in JOBS]
    articles = [("n_job_" + j[1], j[9]) for j in JOBS]
    for name, entries in ((SECTION, names + descriptions), (SECTION + "_with_article", articles)):
        pattern = re.compile(r'  <Section Name="%s">.*?  </Section>' % re.escape(name), re.S)
        if not pattern.search(text):
            raise SystemExit("%s: no section %s" % (path, name))
        text = pattern.sub(lambda _m: section(name, entries), text, count=1)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def check():
    ids = [j[0] for j in JOBS]
    titles = [j[2] for j in JOBS]
    assert len(JOBS) == 42 and len(set(ids)) == 42 and len(set(titles)) == 42, "one job per title, ids apart"
    assert all(0 <= i < 100 for i in ids), "ids index the 100 experience entries"
    assert set(PICTURES) == {j[1] for j in JOBS}, "a picture for every job"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default="..")
    root = ap.parse_args().root
    check()
    path = os.path.join(root, XMLS, "Stuff", "EmploymentCenter.xml")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(catalogue())
    write_texts(os.path.join(root, TEXTS))


if __name__ == "__main__":
    main()
