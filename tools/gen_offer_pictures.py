#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A picture for every offer of every place's catalogue, in the card style of tools/art/pictures.py:

    /usr/bin/python3 tools/gen_offer_pictures.py [--root .]

Writes Data/Models/ico_<offer>.png (the offer's text key without its "n_"), the model file
Data/Models/Vm_ico_01.QELM with one object of that name per picture (the cards' default icon file),
and sets each offer's IcoName in its catalogue under Data/Velmo/XMLs. Clothes keep their own pictures
(tools/gen_clothes_store.py). Needs python3-cairo, python3-pil and fonts-noto-color-emoji.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import pictures  # noqa: E402
import shapes as S  # noqa: E402
from pictures import D, E  # noqa: E402

import gen_jobs  # noqa: E402

SIZE = 76     # pixels: the card's 64 units at the carousel's largest scale, 1.2
QUAD = 64     # units on the card (and 64 high in the message feed, which copies the card's icon)
XMLS = os.path.join("Data", "Velmo", "XMLs")
MODEL = "Vm_ico_01.QELM"


def badge(ch):
    """A small sign in the bottom right corner: the school, the film, the group."""
    return E(ch, 0.34, 0.26, 0.26)


BOOK, CAP = badge("\U0001F4D6"), badge("\U0001F393")   # the college's sign, the university's
OAK, WALNUT, PINE = (196, 146, 90), (120, 76, 46), (226, 196, 140)
RED, BLUE, GREEN, PURPLE, GREY = (200, 60, 60), (70, 120, 210), (80, 160, 90), (130, 70, 170), (150, 150, 160)
GOLDEN, BRONZE, MARBLE, CLAY = (232, 180, 60), (176, 116, 60), (226, 226, 232), (196, 110, 70)

# catalogue (under Data/Velmo/XMLs) -> (backdrop kind, {offer key: layers})
CATALOGUES = {
    "Stuff/FastFood.xml": ("food", {
        "n_ff_hotdog": [E("\U0001F32D")], "n_ff_burger": [E("\U0001F354")], "n_ff_pizza": [E("\U0001F355")],
        "n_ff_menu": [E("\U0001F35F", 0.5, -0.14, 0.04), E("\U0001F964", 0.52, 0.16, -0.04),
                      E("\U0001F354", 0.4, 0.0, 0.2)]}),
    "Stuff/Restaurant.xml": ("dish", {
        "n_rest_soup": [E("\U0001F372")], "n_rest_salad": [E("\U0001F957")], "n_rest_steak": [E("\U0001F969")],
        "n_rest_fish": [E("\U0001F37D", 0.78), E("\U0001F41F", 0.46, 0, -0.02)],
        "n_rest_dessert": [E("\U0001F370")], "n_rest_pasta": [E("\U0001F35D")], "n_rest_risotto": [E("\U0001F35A")],
        "n_rest_duck": [E("\U0001F357")], "n_rest_sushi": [E("\U0001F363")], "n_rest_lobster": [E("\U0001F99E")],
        "n_rest_cheese": [E("\U0001F9C0")]}),
    "Stuff/GroceryStore.xml": ("grocery", {
        "n_food_small": [E("\U0001F6CD", 0.66), E("\U0001F956", 0.36, 0.2, -0.2)],
        "n_food_medium": [E("\U0001F9FA", 0.7, 0, 0.08), E("\U0001F34E", 0.3, -0.1, -0.12),
                          E("\U0001F955", 0.3, 0.12, -0.14)],
        "n_food_big": [E("\U0001F4E6", 0.7, 0, 0.1), E("\U0001F966", 0.3, -0.12, -0.2), E("\U0001F34E", 0.3, 0.1, -0.2)]}),
    # The jobs' pictograms are kept with the jobs (tools/gen_jobs.py).
    "Stuff/EmploymentCenter.xml": ("job", {"n_job_" + key: [E(*layer) for layer in layers]
                                           for key, layers in gen_jobs.PICTURES.items()}),
    "Stuff/College.xml": ("course", {
        "n_course_waiter": [E("\U0001F37D"), badge("\U0001F4D6")],
        "n_course_cashier": [E("\U0001F9EE"), badge("\U0001F4D6")],
        "n_course_photographer": [E("\U0001F4F7"), badge("\U0001F4D6")],
        "n_course_driving": [E("\U0001F697"), badge("\U0001F4D6")],
        "n_course_mechanic": [E("\U0001F527"), badge("\U0001F4D6")],
        "n_course_animal_trainer": [E("\U0001F981"), badge("\U0001F4D6")],
        "n_course_art": [E("\U0001F58C"), badge("\U0001F4D6")],
        "n_course_pilots": [E("\u2708"), badge("\U0001F4D6")],
        "n_course_actress": [E("\U0001F3AD"), BOOK], "n_course_lighting": [E("\U0001F4A1"), BOOK],
        "n_course_video": [E("\U0001F3A5"), BOOK], "n_course_magic": [E("\U0001FA84"), BOOK],
        "n_course_retail": [E("\U0001F6D2"), BOOK], "n_course_credit": [E("\U0001F4B3"), BOOK],
        "n_course_accountant": [E("\U0001F9FE"), BOOK], "n_course_trader": [E("\U0001F4C8"), BOOK],
        "n_course_tailor": [E("\U0001F9F5"), BOOK], "n_course_knitting": [E("\U0001F9F6"), BOOK],
        "n_course_navigation": [E("\U0001F9ED"), BOOK], "n_course_vet": [E("\U0001FA7A"), BOOK],
        "n_course_electrical": [E("\U0001F50C"), BOOK], "n_course_pedagogics": [E("\U0001F3EB"), BOOK],
        "n_course_oceanography": [E("\U0001F30A"), BOOK]}),
    "Stuff/University.xml": ("degree", {
        "n_uni_theatre": [E("\U0001F3AD"), badge("\U0001F393")], "n_uni_arts": [E("\U0001F5BC"), badge("\U0001F393")],
        "n_uni_economics": [E("\U0001F4C8"), badge("\U0001F393")],
        "n_uni_technics": [E("\u2699"), badge("\U0001F393")],
        "n_uni_doctoral": [E("\U0001F4DC"), badge("\U0001F393")],
        "n_uni_phd": [E("\U0001F52C"), badge("\U0001F393")], "n_uni_sports": [E("\u26BD"), badge("\U0001F393")],
        "n_uni_design_contest": [E("\U0001F457"), CAP], "n_uni_invention_contest": [E("\U0001F680"), CAP],
        "n_uni_trip_museums": [E("\U0001F3DB"), CAP], "n_uni_trip_photo": [E("\U0001F4F8"), CAP],
        "n_uni_trip_night_sky": [E("\U0001F30C"), CAP], "n_uni_trip_painting": [E("\U0001F3A8"), CAP],
        "n_uni_trip_engraving": [E("\U0001F58B"), CAP]}),
    "Stuff/Stadium.xml": ("sport", {
        "n_sport_fitness": [E("\U0001F3C3")], "n_sport_swimming": [E("\U0001F3CA")], "n_sport_dance": [E("\U0001F483")],
        "n_sport_weight": [E("\U0001F3CB")], "n_sport_yoga": [E("\U0001F9D8")], "n_sport_bodybuilding": [E("\U0001F4AA")],
        "n_sport_diving": [E("\U0001F93F")], "n_sport_judo": [E("\U0001F94B")], "n_sport_martial": [E("\U0001F94A")],
        "n_sport_pass5": [E("\U0001F39F")], "n_sport_passall": [E("\U0001F3DF")], "n_sport_parachute": [E("\U0001FA82")],
        "n_sport_judo_cup": [E("\U0001F3C6", 0.66), E("\U0001F94B", 0.34, 0.22, 0.22)],
        "n_sport_juggling": [E("\U0001F939")], "n_sport_illusion": [E("\U0001F921")],
        "n_sport_air_gymnast": [E("\U0001F938")], "n_sport_hula_hoop": [E("\u2B55")],
        "n_sport_acrobatic_couple": [E("\U0001F46F")], "n_sport_trained_dogs": [E("\U0001F415")],
        "n_sport_air_gadget": [E("\U0001F3AA")], "n_sport_equilibre": [E("\u2696")]}),
    "Stuff/RichBank.xml": ("bank", {
        "n_bank_loan_small": [E("\U0001F4B5")], "n_bank_loan_big": [E("\U0001F4B0")],
        "n_bank_repay": [E("\U0001F9FE", 0.66, -0.06), E("\u2705", 0.3, 0.22, 0.2)],
        "n_bank_deposit_small": [E("\U0001FA99", 0.56)],
        "n_bank_deposit_big": [E("\U0001FA99", 0.4, -0.16, 0.1), E("\U0001FA99", 0.4, 0.16, 0.1),
                               E("\U0001FA99", 0.4, 0.0, -0.14)],
        "n_bank_withdraw": [E("\U0001F3E7")]}),
    "Stuff/FilmStudio.xml": ("film", {
        "n_film_comedy": [E("\U0001F923"), badge("\U0001F3AC")], "n_film_action": [E("\U0001F4A5"), badge("\U0001F3AC")],
        "n_film_drama": [E("\U0001F622"), badge("\U0001F3AC")],
        "n_film_premiere": [E("\U0001F3AC", 0.62), E("\U0001F31F", 0.34, 0.22, -0.22)]}),
    "Stuff/NightClub.xml": ("party", {
        "n_party_disco": [E("\U0001FAA9")], "n_party_karaoke": [E("\U0001F3A4")], "n_party_dance": [E("\U0001F57A")],
        "n_party_vip": [E("\U0001F942")]}),
    "Stuff/Circus.xml": ("show", {
        "n_show_clowns": [E("\U0001F921")], "n_show_acrobats": [E("\U0001F938")], "n_show_animals": [E("\U0001F418")],
        "n_show_jugglers": [E("\U0001F939")], "n_show_gala": [E("\U0001F3AA")]}),
    "Stuff/Dolphinarium.xml": ("water", {
        "n_dolph_show": [E("\U0001F42C", 0.68, 0, 0.06), E("\U0001F3D0", 0.3, 0.18, -0.24)],
        "n_dolph_feeding": [E("\U0001F42C", 0.62, -0.08, 0.04), E("\U0001F41F", 0.34, 0.22, -0.2)],
        "n_dolph_swim": [E("\U0001F42C", 0.56, 0.1, -0.08), E("\U0001F3CA", 0.46, -0.1, 0.14)]}),
    "Stuff/Aquapark.xml": ("water", {
        "n_aqua_pool": [E("\U0001F3CA")], "n_aqua_slides": [E("\U0001F6DD")],
        "n_aqua_wave": [E("\U0001F30A", 0.7, 0, 0.06), E("\U0001F3C4", 0.44, 0.04, -0.16)]}),
    "Stuff/ArtGallery.xml": ("tour", {
        "n_tour_big": [E("\U0001F3DB")], "n_tour_photo": [E("\U0001F4F8")], "n_tour_painting": [E("\U0001F5BC")],
        "n_tour_engraving": [E("\U0001F58B")]}),
    "Stuff/JewelryStore.xml": ("jewel", {
        "n_jewel_1": [E("\U0001F48D", 0.7, tint=(200, 206, 220))], "n_jewel_2": [D(S.earrings)],
        "n_jewel_3": [E("\u26D3", 0.7, tint=GOLDEN)], "n_jewel_4": [E("\U0001F48E", 0.66)],
        "n_jewel_5": [E("\U0001F48E", 0.6, tint=(40, 170, 90))], "n_jewel_6": [E("\U0001F4FF", 0.72, tint=RED)],
        "n_jewel_7": [E("\U0001F451")]}),
    "Stuff/Liner.xml": ("boat", {
        "n_liner_walk": [E("\U0001F6A2")], "n_liner_dinner": [E("\U0001F377", 0.5, -0.14), E("\U0001F37D", 0.5, 0.14)],
        "n_liner_boat": [E("\U0001F6A3")], "n_liner_sail": [E("\u26F5")]}),
    "Stuff/YachtClub.xml": ("boat", {
        "n_yacht_0": [E("\U0001F6DF", 0.66)], "n_yacht_1": [E("\U0001F6A4")],
        "n_yacht_2": [E("\u26F5", 0.48, -0.14, 0.04), E("\u26F5", 0.48, 0.14, 0.04)],
        "n_yacht_3": [E("\u26F5")], "n_yacht_4": [E("\U0001F6E5")]}),
    "Stuff/FlyingClub.xml": ("sky", {
        "n_plane_glider": [E("\u2601", 0.5, -0.12, 0.18), E("\U0001FA82", 0.6, 0.08, -0.06)],
        "n_plane_biplane": [E("\U0001F6E9")],
        "n_plane_seaplane": [E("\U0001F30A", 0.6, 0, 0.2), E("\U0001F6E9", 0.56, 0, -0.1)],
        "n_plane_jet": [E("\u2708")]}),
    "Stuff/VehicleStore.xml": ("car", {
        "n_car_10": [E("\U0001F697", 0.6)], "n_car_11": [E("\U0001F699")], "n_car_12": [E("\U0001F698")],
        "n_car_13": [E("\U0001F6FB")], "n_car_14": [E("\U0001F3CE", 0.7, tint=(40, 90, 200))],
        "n_car_15": [E("\U0001F3CE"), E("\u2728", 0.34, 0.24, -0.24)]}),
    "Stuff/Supermarket.xml": ("goods", {
        "n_thing_1": [E("\U0001F4F7")], "n_thing_2": [E("\U0001F4F9")],
        "n_thing_3": [E("\U0001F3A9", 0.66), E("\u2728", 0.34, 0.22, -0.22)], "n_thing_4": [D(S.whistle)],
        "n_thing_5": [E("\U0001F9B4")], "n_thing_6": [E("\U0001F3CB")], "n_thing_7": [E("\U0001F9F0")],
        "n_thing_8": [E("\U0001F5A5")], "n_thing_9": [E("\U0001F93F")], "n_thing_10": [E("\U0001F938")],
        "n_thing_11": [E("\U0001F4BF")], "n_thing_12": [E("\U0001F4D2")], "n_thing_13": [E("\U0001F5FA")],
        "n_thing_14": [E("\U0001F9F6")], "n_thing_15": [E("\U0001F4D5", 0.66), E("\U0001F9E0", 0.34, 0.22, 0.22)],
        "n_thing_16": [E("\U0001F9ED")], "n_thing_17": [E("\U0001F3A8")], "n_thing_18": [E("\U0001F5BC")],
        "n_thing_19": [E("\U0001F9DF")], "n_thing_20": [E("\U0001F52C")], "n_thing_21": [E("\U0001F3BD")],
        "n_thing_22": [E("\U0001F58C")], "n_thing_23": [E("\U0001F916")], "n_thing_24": [E("\U0001F97D")],
        "n_thing_25": [E("\U0001FA82")], "n_thing_26": [E("\U0001FAA1")], "n_thing_27": [E("\U0001F52D")],
        "n_thing_28": [E("\U0001F4FC", 0.66), E("\U0001F9D8", 0.34, 0.22, 0.22)],
        "n_thing_29": [E("\U0001F9FA", 0.66), E("\U0001F9FC", 0.34, 0.22, 0.22)]}),
    "Stuff/PetStore.xml": ("pet", {
        "n_pet_cats": [E("\U0001F408", 0.66), badge("\U0001F43E")], "n_pet_dogs": [E("\U0001F415", 0.66), badge("\U0001F43E")],
        "n_pet_fish": [E("\U0001F420", 0.6), badge("\U0001F43E")], "n_pet_raccoon": [E("\U0001F99D")]}),
    "ZooStoreStuff/Cats.xml": ("pet", {"n_zoo_cats_1": [E("\U0001F431")], "n_zoo_cats_2": [E("\U0001F408", tint=(230, 220, 210))]}),
    "ZooStoreStuff/Dogs.xml": ("pet", {"n_zoo_dogs_1": [E("\U0001F436")], "n_zoo_dogs_2": [E("\U0001F9AE")]}),
    "ZooStoreStuff/Fish.xml": ("pet", {"n_zoo_fish_1": [E("\U0001F41F", tint=(250, 150, 30))], "n_zoo_fish_2": [E("\U0001F420")]}),
    "Stuff/ElectronicsStore.xml": ("electro", {
        "n_el_audio": [E("\U0001F4FB", 0.6), badge("\U0001F3B5")], "n_el_loudspeakers": [E("\U0001F50A", 0.6), badge("\U0001F3B5")],
        "n_el_televisions": [E("\U0001F4FA", 0.6), badge("\U0001F3B5")],
        "n_el_refrigerators": [D(S.fridge, 0.62, (236, 240, 246)), badge("\u2744")]}),
    "ElectronicsStoreStuff/Audio.xml": ("electro", {
        "n_el_audio_1": [E("\U0001F4FB")], "n_el_audio_2": [E("\U0001F39B", 0.6, 0, 0.08), E("\U0001F3B6", 0.34, 0.2, -0.24)]}),
    "ElectronicsStoreStuff/Loudspeakers.xml": ("electro", {
        "n_el_speakers_1": [E("\U0001F4DA", 0.5, -0.14, 0.14), E("\U0001F508", 0.5, 0.12, -0.12)],
        "n_el_speakers_2": [E("\U0001F50A", 0.8)]}),
    "ElectronicsStoreStuff/TV.xml": ("electro", {
        "n_el_tv_1": [E("\U0001F4FA", 0.52)], "n_el_tv_2": [E("\U0001F5A5", 0.8)]}),
    "ElectronicsStoreStuff/Refrigerators.xml": ("electro", {
        "n_el_fridges_1": [D(S.fridge, 0.4, (236, 240, 246))], "n_el_fridges_2": [D(S.fridge, 0.58, (220, 236, 250))],
        "n_el_fridges_3": [D(S.fridge, 0.72, (200, 204, 214))]}),
}

# The furniture store: its groups (stacked cards) and their four pieces each, in the group files and the cart.
FURNITURE = {
    "flooring": [D(S.floor, "herring", OAK, (150, 100, 60)), D(S.floor, "tiles", MARBLE, (180, 180, 190)),
                 D(S.floor, "planks", PINE, (170, 130, 80)), D(S.floor, "herring", WALNUT, (80, 50, 30))],
    "wallpapers": [D(S.paper, "stripes", (240, 230, 200), (110, 150, 190)), D(S.paper, "sheen", (200, 180, 220), (250, 240, 255)),
                   D(S.paper, "flowers", (250, 240, 220), (220, 110, 140)), D(S.paper, "linen", (230, 220, 196), (180, 166, 140))],
    "pictures": [[D(S.frame, GOLDEN), E("\U0001F30A", 0.38, 0, 0)], [D(S.frame, BRONZE), E("\U0001F9D1", 0.38, 0, 0)],
                 [D(S.frame, WALNUT), E("\U0001F34E", 0.24, -0.08, 0.02), E("\U0001F350", 0.24, 0.1, 0.0)],
                 [D(S.frame, GREY), E("\U0001F3D4", 0.38, 0, 0)]],
    "blinds": [D(S.curtains, "drapes", (120, 170, 220)), D(S.curtains, "venetian", (236, 232, 220)),
               D(S.curtains, "drapes", (150, 30, 50)), D(S.curtains, "lace", (250, 250, 250))],
    "carpets": [D(S.rug, "round", "rings", (90, 150, 120), (230, 220, 180)), D(S.rug, "rect", "persian", (170, 40, 40), (240, 200, 110)),
                D(S.rug, "rect", "stripes", (220, 200, 160), (140, 100, 70)), D(S.rug, "rect", "sheen", (120, 110, 200), (220, 210, 250))],
    "statuets": [E("\U0001F5FF", tint=CLAY), E("\U0001F5FD", tint=BRONZE), E("\U0001F3FA", tint=(120, 190, 230)),
                 E("\U0001F464", tint=MARBLE)],
    "cabinets": [D(S.cabinet, PINE, False, False), D(S.cabinet, (170, 120, 80), True, False), D(S.cabinet, OAK, True, False),
                 D(S.cabinet, (110, 80, 60), False, True)],
    "floorlamps": [D(S.lamp, "reading", GREY, (70, 130, 90)), D(S.lamp, "arc", GREY, (240, 240, 240)),
                   D(S.lamp, "paper", (90, 80, 70), (252, 248, 236)), D(S.lamp, "brass", GOLDEN, (250, 230, 190))],
    "armchairs": [E("\U0001FA91", tint=(220, 180, 110)), E("\U0001F4BA", tint=(130, 80, 50)),
                  [E("\U0001FA91", 0.62, 0, -0.06, tint=(150, 100, 60)), D(S.rocker)], E("\U0001F4BA", tint=(60, 130, 90))],
    "fireplaces": [[D(S.fireplace, (190, 80, 60), (240, 220, 200)), E("\U0001F525", 0.26, 0, 0.16)],
                   [D(S.fireplace, (170, 170, 175), (110, 110, 120)), E("\U0001F525", 0.26, 0, 0.16)],
                   [D(S.fireplace, (70, 70, 80), None, True), E("\U0001F525", 0.22, 0, 0.06)],
                   [D(S.fireplace, (90, 160, 190), (240, 250, 255)), E("\U0001F525", 0.26, 0, 0.16)]],
    "divans": [E("\U0001F6CB", 0.56, tint=(90, 150, 200)),
               [E("\U0001F6CB", 0.56, -0.1, -0.08, tint=(200, 150, 80)), E("\U0001F6CB", 0.56, 0.1, 0.1, tint=(200, 150, 80))],
               E("\U0001F6CF"), E("\U0001F6CB", 0.8, tint=(110, 60, 36))],
    "tables": [D(S.table, "coffee", OAK, WALNUT), D(S.table, "dining", WALNUT, WALNUT),
               D(S.table, "glass", (170, 220, 240), GREY), D(S.table, "carved", (150, 90, 50), (120, 70, 40))],
    "sofas": [E("\U0001F6CB", 0.74, tint=(150, 156, 170)), E("\U0001F6CB", 0.74, tint=PURPLE),
              D(S.pouf, "ottoman", (200, 80, 80)), D(S.pouf, "beanbag", (240, 170, 40))],
    "chandliers": [D(S.chandelier, GREY, "glass"), D(S.chandelier, (200, 210, 230), "crystal"), E("\U0001F3EE"),
                   D(S.chandelier, GOLDEN, "glass")],
    "flowers": [[D(S.pot), E("\U0001F335", 0.46, 0, -0.1)], [D(S.pot, (240, 240, 240)), E("\U0001F338", 0.42, 0, -0.12)],
                E("\U0001FAB4"), [D(S.pot, (120, 90, 70)), E("\U0001F333", 0.5, 0, -0.12), E("\U0001F34B", 0.2, 0.1, -0.1)]],
}
FOOTSTOOL = [D(S.pouf, "footstool", (150, 110, 170))]


def layers(v):
    return v if isinstance(v, list) else [v]


def furniture_tables():
    groups, pieces = {}, {}
    for group, items in FURNITURE.items():
        groups["n_furn_group_" + group] = layers(items[0])
        for i, v in enumerate(items):
            pieces["n_furn_%s_%d" % (group, i + 1)] = layers(v)
    return groups, pieces


def all_pictures():
    """{picture name: (backdrop kind, layers, stacked)} and {catalogue: [offer keys]}."""
    pics, owners = {}, {}
    groups, pieces = furniture_tables()
    tables = dict(CATALOGUES)
    tables["Stuff/FurnitureStore.xml"] = ("furniture", dict(groups, n_furn_single_1=FOOTSTOOL))
    for group in FURNITURE:
        tables["FurnStoreStuff/%s.xml" % group.capitalize()] = (
            "furniture", {k: v for k, v in pieces.items() if k.startswith("n_furn_%s_" % group)})
    tables["CartXMLs/FurnitureStoreCart.xml"] = ("furniture", dict(pieces, n_furn_single_1=FOOTSTOOL))
    for cat, (kind, offers) in tables.items():
        owners[cat] = list(offers)
        for key, lay in offers.items():
            pics[picture_name(key)] = (kind, lay, key.startswith("n_furn_group_") or (
                cat == "Stuff/PetStore.xml" and key != "n_pet_raccoon") or (
                cat == "Stuff/ElectronicsStore.xml"))
    return pics, owners


def picture_name(key):
    return "ico_" + (key[2:] if key.startswith("n_") else key)


def set_icons(path, keys):
    """Sets IcoName of the offers named in keys; every offer with an IcoName must be one of them."""
    text = open(path, encoding="utf-8").read()
    for key in keys:
        text, n = re.subn(r'(<\w+ Name="%s"[^>]*?IcoName=")[^"]*(")' % re.escape(key),
                          lambda m: m.group(1) + picture_name(key) + m.group(2), text)
        if n != 1:
            sys.exit("%s: offer %s not found" % (path, key))
    for name in re.findall(r'<\w+ Name="([^"]+)"[^>]*IcoName=', text):
        if name not in keys:
            sys.exit("%s: offer %s has no picture" % (path, name))
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def model(names):
    rows = ['<?xml version="1.0" encoding="UTF-8"?>', "<QELM>"]
    for n in names:
        rows += ['  <Object Name="%s" Position="0 201 0" Texture="%s.png">' % (n, n),
                 '    <Quad Width="%d" Height="%d" UV="0 0 1 1"/>' % (QUAD, QUAD), "  </Object>"]
    return "\n".join(rows + ["</QELM>"]) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=".")
    args = ap.parse_args()
    pics, owners = all_pictures()
    models = os.path.join(args.root, "Data", "Models")
    for name, (kind, lay, stacked) in sorted(pics.items()):
        with open(os.path.join(models, name + ".png"), "wb") as f:
            f.write(pictures.png_bytes(pictures.card(SIZE, kind, lay, stacked)))
    with open(os.path.join(models, MODEL), "w", encoding="utf-8") as f:
        f.write(model(sorted(pics)))
    for cat, keys in owners.items():
        set_icons(os.path.join(args.root, XMLS, cat), keys)
    print("%d pictures" % len(pics))


if __name__ == "__main__":
    main()
