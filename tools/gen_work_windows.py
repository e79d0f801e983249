#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Art of the work-or-not popup and the work shift window, written
deterministically (standard library only):

    python3 tools/gen_work_windows.py --root .

Writes under --root/Data/Models:
  Vm_work_popup_01.QELM/.QELT    the popup's backs, pictures, buttons and the 17 place pictures
  Vm_working_win_01.QELM/.QELT   the shift window's panel, label anchors and buttons
  Vm_profy_bar_01.QELM           the experience bar
  Vm_misc_01.QELM                "back_02", the back plate behind the shift window
  and their PNG textures. Parts the windows slide up from below are authored
  around an origin at z 0 (the slide sets z, from -600 through 150 to 0); the
  buttons that come in from the right keep their origin at their resting x.
"""
from gen_art import Canvas, draw_texture, parse_color
from gen_work_trophies import container, obj, root_argument, texture, write_models

EDGE = "FFE6C76A"
PANEL = "F0223350"

TEXTURES = [
    texture("wp_background.png", 310, 210, "panel", PANEL, EDGE),
    texture("wp_card.png", 120, 110, "panel", "FF2B3F63", "FF8FA6CC"),
    texture("wp_under.png", 280, 35, "panel", "FF1B2A44", "FF3A5580"),
    texture("wp_work.png", 220, 50, "button", "button", "FFE8F5E9", "WORK", 3),
    texture("wp_else.png", 220, 50, "button", "button_alt", "FFE3EEFB", "SOMETHING ELSE", 2),
    texture("wp_exit.png", 120, 44, "button", "button_stop", "FFFBE9E7", "LEAVE", 2),
    texture("ww_back_plate.png", 64, 48, "box", "C0101828", "C0101828"),
    texture("ww_panel.png", 280, 200, "panel", PANEL, EDGE),
    texture("ww_text_back.png", 250, 24, "panel", "FF2B3F63", "FF3A5580"),
    texture("ww_work.png", 220, 54, "button", "button", "FFE8F5E9", "WORK", 3),
    texture("ww_back.png", 160, 50, "button", "button_stop", "FFFBE9E7", "BACK", 3),
    texture("ww_exit.png", 160, 50, "button", "button_warm", "FFFBEBD5", "EXIT", 3),
    texture("ww_bar_back.png", 220, 12, "bar", "FF303848", "FFC0C8D8"),
    texture("ww_bar_fill.png", 216, 8, "bar", "FF40C060", "FF40C060"),
]

# The place pictures: (child name, roof colour, wall colour, caption: the building's sign on the map).
PLACES = [
    ("bank", "FF37474F", "FFCFD8DC", "BANK"), ("jahtklub", "FF0277BD", "FFE1F5FE", "YACHT CLUB"),
    ("layner", "FF1565C0", "FFFFFFFF", "OCEAN LINER"), ("universitet", "FF6D4C41", "FFEFEBE9", "UNIVERSITY"),
    ("ptu", "FF8D6E63", "FFD7CCC8", "COLLEGE"), ("stadion", "FF2E7D32", "FFC8E6C9", "STADIUM"),
    ("galereya", "FF8E24AA", "FFF3E5F5", "GALLERY"), ("kinostudia", "FF212121", "FFFFF59D", "FILM STUDIO"),
    ("cirk", "FFC62828", "FFFFEBEE", "CIRCUS"), ("mag_odejda", "FFAD1457", "FFFCE4EC", "CLOTHES"),
    ("mag_juvelir", "FF00897B", "FFE0F2F1", "JEWELLER"), ("mag_melochi", "FFEF6C00", "FFFFF3E0", "GIFT SHOP"),
    ("mag_elektron", "FF283593", "FFE8EAF6", "ELECTRONICS"), ("mag_eda", "FF558B2F", "FFF1F8E9", "GROCERY"),
    ("mag_zveri", "FFF9A825", "FFFFFDE7", "PET SHOP"), ("mag_mebel", "FF5D4037", "FFEFEBE9", "FURNITURE"),
    ("mag_tachki", "FFB71C1C", "FFECEFF1", "CAR SHOWROOM"),
]


def place_png(roof, wall, caption):
    """A small building: roof, wall with windows and door, its caption underneath."""
    cv = Canvas(100, 100)
    cv.polygon([(10, 36), (50, 6), (90, 36)], parse_color(roof))
    cv.rect(18, 36, 82, 76, parse_color(wall))
    for x in (24, 62):
        cv.rect(x, 42, x + 14, 54, parse_color("FF90CAF9"))
    cv.rect(44, 56, 56, 76, parse_color(roof))
    return caption_under(cv, caption)


def showroom_png(roof, wall, caption):
    """The car showroom: a glass front on a low building, a car standing before it."""
    cv = Canvas(100, 100)
    cv.rect(8, 22, 92, 30, parse_color(roof))               # the flat roof and its sign band
    cv.rect(12, 30, 88, 72, parse_color(wall))
    cv.rect(16, 34, 84, 68, parse_color("FF90CAF9"))        # the glass front
    for x in (38, 61):
        cv.rect(x, 34, x + 2, 68, parse_color(wall))
    cv.rect(0, 72, 100, 80, parse_color("FF78909C"))        # the forecourt
    # The car, side on: body, cabin with its window, two wheels.
    body = parse_color(roof)
    cv.rect(22, 58, 78, 70, body, radius=4)
    cv.polygon([(34, 58), (40, 48), (62, 48), (68, 58)], body)
    cv.polygon([(38, 57), (42, 51), (60, 51), (64, 57)], parse_color("FFE3F2FD"))
    for x in (34, 66):
        cv.circle(x, 71, 6, parse_color("FF263238"))
        cv.circle(x, 71, 2.5, parse_color("FFB0BEC5"))
    return caption_under(cv, caption)


def caption_under(cv, caption):
    """The picture's caption under it, the building's sign on the map."""
    strip = Canvas(100, 20)
    strip.text(caption, parse_color("FFFFE9A0"), 2 if len(caption) <= 7 else 1)
    row = 100 * 4
    for y in range(20):
        start = (80 + y) * row
        cv.px[start:start + row] = strip.px[y * row:(y + 1) * row]
    return cv.png()


# A place with a picture of its own; the others are a house in their colours.
OWN_PICTURES = {"mag_tachki": showroom_png}


def work_png():
    """A briefcase on a coin-coloured plate: the work choice."""
    cv = Canvas(100, 100)
    cv.circle(50, 50, 46, parse_color("FFB8860B"))
    cv.rect(24, 38, 76, 74, parse_color("FF6D4C41"), radius=6)
    cv.rect(40, 28, 60, 38, parse_color("FF6D4C41"))
    cv.rect(44, 32, 56, 38, parse_color("FFB8860B"))
    cv.rect(24, 52, 76, 55, parse_color("FF4E342E"))
    return cv.png()


def frame_png():
    """The frame the place's picture sits in: the choice of the place's own offers."""
    cv = Canvas(100, 100)
    cv.rect(0, 0, 100, 100, parse_color(EDGE), radius=10)
    cv.rect(4, 4, 96, 96, parse_color("FF1B2A44"), radius=7)
    return cv.png()


def popup_objects():
    m = [
        obj("wp_background", (0, 190, 40), [((0, 0), (620, 420))], "wp_background.png"),
        obj("wp_work_back", (-140, 191, 70), [((0, 0), (240, 220))], "wp_card.png"),
        obj("wp_else_back", (140, 191, 70), [((0, 0), (240, 220))], "wp_card.png"),
        obj("wp_under", (0, 191, 0), [((0, -100), (560, 70))], "wp_under.png"),
        obj("wp_work_ico", (0, 192, 0), [((-140, 80), (120, 120))], "wp_work_ico.png"),
        obj("wp_else_ico", (0, 192, 0), [((140, 80), (120, 120))], "wp_frame.png"),
        obj("wp_b_work", (0, 193, 0), [((-140, -100), (220, 50))], "wp_work.png"),
        obj("wp_b_else", (0, 193, 0), [((140, -100), (220, 50))], "wp_else.png"),
        obj("wp_b_exit", (250, 193, 215), [((0, 0), (120, 44))], "wp_exit.png"),
    ]
    m += [obj("wp_" + n, (0, 193, 0), [((140, 80), (100, 100))], "wp_place_%s.png" % n) for n, _, _, _ in PLACES]
    t = [
        obj("wp_b_work_T", (0, 193, 0), [((-140, -100), (220, 50))]),
        obj("wp_b_else_T", (0, 193, 0), [((140, -100), (220, 50))]),
        obj("wp_b_exit_T", (250, 193, 215), [((0, 0), (120, 44))]),
    ]
    return m, t


# Label anchors of the shift window: (name, centre, size), around the origin at z 0. Each row of the
# 500-wide text backs reads "name ... value": the name flush left in the left third, the value flush
# right in the rest, 15 units in from the back's ends and 10 apart.
ROW_LEFT, ROW_RIGHT, NAME_W, GAP = -235, 235, 170, 10
VALUE_W = ROW_RIGHT - ROW_LEFT - NAME_W - GAP


def row(name, value, z):
    return [(name, (ROW_LEFT + NAME_W / 2, z), (NAME_W, 40)), (value, (ROW_RIGHT - VALUE_W / 2, z), (VALUE_W, 40))]


WORK_LABELS = ([("ww_l_title", (0, 196), (500, 44))] + row("ww_l_job", "ww_l_job_name", 120) +
               row("ww_l_wage", "ww_l_wage_val", 60) + row("ww_l_bonus", "ww_l_bonus_val", 0))
BAR_Z, BAR_W = -66, 432


def working_objects():
    m = [
        obj("ww_panel", (0, 191, 0), [((0, 40), (560, 400))], "ww_panel.png"),
        obj("ww_text_back0", (0, 192, 0), [((0, 120), (500, 48))], "ww_text_back.png"),
        obj("ww_text_back1", (0, 192, 0), [((0, 60), (500, 48))], "ww_text_back.png"),
        obj("ww_text_back2", (0, 192, 0), [((0, 0), (500, 48))], "ww_text_back.png"),
        obj("ww_b_work", (0, 194, 0), [((0, -124), (220, 54))], "ww_work.png"),
        obj("ww_b_back", (400, 194, -320), [((0, 0), (160, 50))], "ww_back.png"),
        obj("ww_b_exit", (-400, 194, -320), [((0, 0), (160, 50))], "ww_exit.png"),
    ]
    m += [obj(n, (0, 195, 0), [(c, s)]) for n, c, s in WORK_LABELS]
    t = [
        obj("ww_b_work_T", (0, 194, 0), [((0, -124), (220, 54))]),
        obj("ww_b_back_T", (400, 194, -320), [((0, 0), (160, 50))]),
        obj("ww_b_exit_T", (-400, 194, -320), [((0, 0), (160, 50))]),
    ]
    bar = [
        obj("ww_bar_back", (0, 193, 0), [((0, BAR_Z), (BAR_W + 8, 18))], "ww_bar_back.png"),
        obj("ww_bar_fill", (0, 194, 0), [((0, BAR_Z), (BAR_W, 12))], "ww_bar_fill.png"),
        # Anchored at the right end (its x scale uncovers the fill from the left); the
        # slide moves it by its own z.
        obj("ww_bar_pruning", (BAR_W / 2, 195, BAR_Z), [((-BAR_W / 2, 0), (BAR_W, 12))], None, "FF303848"),
    ]
    return m, t, bar


def files():
    pm, pt = popup_objects()
    wm, wt, bar = working_objects()
    return {
        "Vm_work_popup_01.QELM": container("QELM", pm),
        "Vm_work_popup_01.QELT": container("QELT", pt),
        "Vm_working_win_01.QELM": container("QELM", wm),
        "Vm_working_win_01.QELT": container("QELT", wt),
        "Vm_profy_bar_01.QELM": container("QELM", bar),
        "Vm_misc_01.QELM": container("QELM", [obj("back_02", (0, 180, 0), [((0, 0), (1024, 768))],
                                                  "ww_back_plate.png")]),
    }


def main():
    pictures = {t["file"]: draw_texture(t) for t in TEXTURES}
    pictures["wp_work_ico.png"] = work_png()
    pictures["wp_frame.png"] = frame_png()
    for name, roof, wall, caption in PLACES:
        pictures["wp_place_%s.png" % name] = OWN_PICTURES.get(name, place_png)(roof, wall, caption)
    write_models(root_argument(__doc__), files(), pictures)


if __name__ == "__main__":
    main()
