# SPDX-License-Identifier: GPL-3.0-or-later
"""The gender window's two buttons: the button of the palette with a character's bust beside its label.

The busts are put together from the character's own part pictures (pers_parts, pers_clothes), tinted here
as the game tints them, so that the first window of a new character shows the figure it is about to make.
"""
import io

from PIL import Image, ImageChops

import pers_clothes
import pers_parts
import style

BUST_PX = 1.2                  # pixels a unit on the button
# gender -> (button colour, label, skin, eyes, lips, hair, top colour, hair style, head, eyes' shape)
BUSTS = {
    "female": ((194, 71, 122), "FEMALE", (241, 200, 170), (70, 130, 200), (214, 92, 112), (122, 70, 38),
               (250, 236, 120), 4, 1, 3),
    "male": (style.colour("button_alt")[:3], "MALE", (214, 160, 120), (110, 80, 50), None, (52, 36, 28),
             (120, 200, 140), 2, 3, 2),
}


def _tinted(part, tint):
    fill_png, line_png = part.pictures()
    fill = Image.open(io.BytesIO(fill_png)).convert("RGBA")
    line = Image.open(io.BytesIO(line_png)).convert("RGBA")
    colour = Image.new("RGBA", fill.size, tint + (255,))
    colour.putalpha(fill.getchannel("A"))
    return Image.alpha_composite(colour, line)


def _bust(gender, head_z, body_size, shapes):
    """The figure from the chest up, head_z units above the body's middle; shapes: the generator's
    (size, offset) of each part by name."""
    _, _, skin, eyes, lips, hair, top, hair_style, head, look = BUSTS[gender]
    w, h = body_size
    low, high = head_z - 45.0, head_z + 36.0             # chest to above the hair
    img = Image.new("RGBA", (int(round(80 * BUST_PX)), int(round((high - low) * BUST_PX))), (0, 0, 0, 0))

    def put(part, tint, size, offset):
        px = (max(1, int(round(size[0] * BUST_PX))), max(1, int(round(size[1] * BUST_PX))))
        pic = _tinted(part, tint).resize(px, Image.LANCZOS)
        x = img.size[0] / 2.0 + (offset[0] - size[0] / 2.0) * BUST_PX
        y = (high - offset[1] - size[1] / 2.0) * BUST_PX
        img.alpha_composite(pic, (int(round(x)), int(round(y))))

    body_size_, body_offset = shapes["body"]
    put(pers_parts.body(w, h, 1, head_z - 14), skin, body_size_, body_offset)
    (tw, th), top_offset = shapes["top"]
    put(pers_clothes.top(21001, tw, th, top_offset[1]), top, (tw, th), top_offset)
    (hw, hh), head_offset = shapes["head"](head)
    put(pers_parts.head(head, hw, hh), skin, (hw, hh), head_offset)
    (fw, fh), face_offset = shapes["eyes"](look)
    put(pers_parts.face(look, fw, fh, face_offset[1] - head_z), eyes, (fw, fh), face_offset)
    if lips:
        (lw, lh), lips_offset = shapes["lips"](head)
        put(pers_parts.lips(head, lw, lh, lips_offset[1] - head_z), lips, (lw, lh), lips_offset)
    (aw, ah), hair_offset = shapes["hair"](hair_style)
    put(pers_parts.hair(hair_style, aw, ah, hair_offset[1] - head_z), hair, (aw, ah), hair_offset)
    return img


def button(gender, w, h, head_z, body_size, shapes):
    """The gender button: the bust in a light disc at the left, the label at the right."""
    fill, text = BUSTS[gender][0], BUSTS[gender][1]
    img = style.button(w, h, fill=fill + (255,))
    bust = _bust(gender, head_z, body_size, shapes)
    d = h - 44
    img.alpha_composite(style.rounded(d, d, d // 2, (255, 255, 255, 60)), (16, 16))
    # a round portrait: the head in the disc's middle, the shoulders cut by its edge
    portrait = Image.new("RGBA", (d, d), (0, 0, 0, 0))
    portrait.alpha_composite(bust, ((d - bust.size[0]) // 2, d // 2 - int(round(36 * BUST_PX))))
    ring = style.rounded(d, d, d // 2, (255, 255, 255, 255)).getchannel("A")
    portrait.putalpha(ImageChops.multiply(portrait.getchannel("A"), ring))
    img.alpha_composite(portrait, (16, 16))
    left = 16 + d
    # one size for both labels: the size the longer one fits
    size = min(style.fit(b[1], "button", w - left - 16) for b in BUSTS.values())
    label = style.label(text, w - left, h, size)
    img.alpha_composite(label, (left - 4, 0))
    out = io.BytesIO()
    img.save(out, "PNG", optimize=True)
    return out.getvalue()
