#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Models of the flexible colour window, the body colour picker and the
universal card, written deterministically (standard library only):

    python3 tools/gen_colorwin.py --root .

Writes under --root/Data/Models:
  Vm_colorwin_flex_01.QELM/.QELT          extra widgets of both colour windows
  Vm_loc_magaz_shmot_menu_01.QELM/.QELT   the card panel, its triggers, label anchors
Textures come from tools/art/ColorWinFlex.json (tools/gen_art.py); the sliders and the
presets panel reuse the colour window's textures (tools/art/Toolkit2.json).
Widgets that a window moves by setting one axis are authored with their mesh
around an origin on that axis (the window sets x or z of the origin); label
anchors of the card sit below the card's origin, which the card puts on its trigger.
"""
import argparse
import os


def fmt(v):
    s = ("%.4f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def quad(cx, cz, w, h):
    x0, x1, z0, z1 = cx - w / 2, cx + w / 2, cz - h / 2, cz + h / 2
    tl, tr, bl, br = (x0, 0, z1, 0, 0), (x1, 0, z1, 1, 0), (x0, 0, z0, 0, 1), (x1, 0, z0, 1, 1)
    return [tl, tr, bl, bl, tr, br]


def obj(name, origin, centre, size, texture=None, more=()):
    """One object of a quad (centre, size) and any more (centre, size) quads."""
    attrs = 'Name="%s" Position="%s"' % (name, " ".join(fmt(c) for c in origin))
    if texture:
        attrs += ' Texture="%s"' % texture
    verts = [v for c, sz in [(centre, size)] + list(more) for v in quad(c[0], c[1], sz[0], sz[1])]
    body = "".join('<V P="%s %s %s" T="%s %s"/>' % tuple(fmt(c) for c in v) for v in verts)
    return "  <Object %s>%s</Object>\n" % (attrs, body)


def container(root, objects):
    return "<%s>\n%s</%s>\n" % (root, "".join(objects), root)


# (object, texture, origin, centre relative to the origin, size)
FLEX = [
    # Character mode's backdrop: the whole 1024 x 768 interface (its texture is 4:3 too), so that
    # nothing of the screen behind, nor black, shows around the window.
    ("cwf_back0", "cwf_back0.png", (0, 190, 0), (0, 0), (1024, 768)),
    # z-driven by the main curve (origin z 0); the window moves it 70 to the right on load.
    ("cwf_getpreset", "cwf_getpreset.png", (-90, 200, 0), (0, -186), (110, 50)),
    # Beside the sliders, which character mode lifts by the window's kCharacterLiftZ.
    ("cwf_stand", "cwf_stand.png", (-330, 199, 85), (0, 0), (160, 260)),
    # The window's own panel and sliders, low enough that the clothes store's figure,
    # which stands above the window's middle while painting, covers none of them.
    # Each track has its name above its left end, clear of the thumbs of the track above.
    ("cwf_back", "cwf_back.png", (0, 199, 0), (0, -45), (500, 220)),
    ("cwf_track_hue", "cw_track_hue.png", (0, 200, 0), (0, 20), (360, 16)),
    ("cwf_track_sat", "cw_track_sat.png", (0, 200, 0), (0, -45), (360, 16)),
    ("cwf_track_light", "cw_track_light.png", (0, 200, 0), (0, -110), (360, 16)),
    ("cwf_thumb_hue", "cw_thumb.png", (0, 201, 0), (0, 20), (24, 44)),
    ("cwf_thumb_sat", "cw_thumb.png", (0, 201, 0), (0, -45), (24, 44)),
    ("cwf_thumb_light", "cw_thumb.png", (0, 201, 0), (0, -110), (24, 44)),
    ("cwf_label_hue", None, (0, 202, 0), (-90, 50), (180, 20)),
    ("cwf_label_sat", None, (0, 202, 0), (-90, -15), (180, 20)),
    ("cwf_label_light", None, (0, 202, 0), (-90, -80), (180, 20)),
    # Character mode's title and instruction across the top of the backdrop.
    # Over a store the title stands on a dark band of its own: the room behind it may be light.
    ("cwf_title_band", "cwf_title_band.png", (0, 201, 345), (0, 0), (360, 52)),
    ("cwf_title", None, (0, 202, 345), (0, 0), (600, 36)),
    ("cwf_help", None, (0, 202, 307), (0, 0), (900, 26)),
    # The row of cards' tray, z-driven by the panel curve: tall enough for the front card
    # (the card's 164 at the row's largest scale) with a border around it.
    ("cwf_tray", "cwf_tray.png", (0, 198, 0), (0, -302), (700, 160)),
    # x-driven by the presets curve; below the money panel of the status bars (top right).
    ("cwf_presets", "cw_presets.png", (300, 200, 170), (2, 16), (110, 200)),
    # Character mode's presets box: the card on the stand and its name plates beside it, inside one
    # frame (the window draws it in place of the narrow box, from its own place).
    ("cwf_presets_wide", "cwf_presets_wide.png", (320, 200, 120), (57, 16), (230, 200)),
    ("cbc_back", "cbc_back.png", (0, 190, 20), (0, 0), (600, 500)),
    ("cbc_panel", "cbc_panel.png", (0, 191, 190), (0, 0), (560, 70)),
    ("cbc_preset_back", "cbc_panel.png", (150, 192, 60), (0, 0), (110, 190)),
    ("cbc_stand", "cwf_stand.png", (-180, 199, -20), (0, 0), (160, 260)),
    ("cbc_done", "cbc_done.png", (0, 200, -190), (0, 0), (160, 50)),
]
for i in range(4):
    # Character mode's name plates, right of the card on the stand, each level with its swatch
    # (the window places them again for three-swatch cards).
    FLEX.append(("cwf_substrate%d" % i, "cwf_substrate.png", (425, 201, 164 - 32 * i), (0, 0), (110, 28)))
    FLEX.append(("cwf_name%d" % i, None, (425, 202, 164 - 32 * i), (0, 0), (104, 24)))
    FLEX.append(("cbc_substrate%d" % i, "cwf_substrate.png", (240, 201, 150 - 32 * i), (0, 0), (110, 28)))
    FLEX.append(("cbc_name%d" % i, None, (240, 202, 150 - 32 * i), (0, 0), (104, 24)))
    FLEX.append(("cbc_small%d" % i, "cbc_frame.png", (150, 203, 150 - 32 * i), (0, 0), (48, 30)))
for i in range(3):
    FLEX.append(("cbc_big%d" % i, "cbc_frame.png", (150, 203, 150 - 45 * i), (0, 0), (64, 44)))
FLEX_TRIGGERS = ["cwf_getpreset", "cbc_done"] + ["cbc_small%d" % i for i in range(4)] + ["cbc_big%d" % i for i in range(3)]

CARD = [
    ("panel_kartochka_def", "uc_card.png", (0, 200, 0), (0, 0), (120, 170)),
    # Room for a name of two lines between the icon and the price, 12 in from the card's sides.
    ("uc_name", None, (0, 201, 0), (0, -40), (96, 34)),
    ("uc_cost", None, (0, 201, 0), (0, -70), (112, 22)),
]
# The clothes cart's list mask: invisible quads above and below the list's window
# (z -181..-45) that hide the cards scrolled out of it (cart_mask.png: tools/gen_clothes_store.py).
CART_MASK = ("panel_korzina_alfa", "cart_mask.png", (0, 200, 0), [((390, 30), (180, 150)), ((390, -256), (180, 150))])
CARD_TRIGGERS = [
    ("panel_kartochka_T", (0, 200, 0), (0, 0), (120, 170)),
    ("panel_kartochka_ico_def_T", (0, 200, 0), (0, 22), (90, 90)),
    # One card of the clothes cart: its click area, around the point the cart's list puts it.
    ("panel_korzina_01_z_T", (0, 1, 0), (0, 0), (150, 34)),
]


def files():
    by_name = {o[0]: o for o in FLEX}
    flex_m = [obj(n, o, c, s, t) for n, t, o, c, s in FLEX]
    flex_t = [obj(n + "_T", by_name[n][2], by_name[n][3], by_name[n][4]) for n in FLEX_TRIGGERS]
    card_m = [obj(n, o, c, s, t) for n, t, o, c, s in CARD]
    name, tex, origin, rects = CART_MASK
    card_m.append(obj(name, origin, rects[0][0], rects[0][1], tex, rects[1:]))
    card_t = [obj(n, o, c, s) for n, o, c, s in CARD_TRIGGERS]
    return {
        "Vm_colorwin_flex_01.QELM": container("QELM", flex_m),
        "Vm_colorwin_flex_01.QELT": container("QELT", flex_t),
        "Vm_loc_magaz_shmot_menu_01.QELM": container("QELM", card_m),
        "Vm_loc_magaz_shmot_menu_01.QELT": container("QELT", card_t),
    }


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=".")
    args = ap.parse_args()
    for name, text in files().items():
        path = os.path.join(args.root, "Data", "Models", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
