// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a colour card's swatches colour: the parts of a colourable object, or in
// character creation the character's body colours. The presets file lists a preset's
// colours as skin, lips, eyes, hair: the three-swatch card (colours 0, 2 and 3) then
// reads skin, eyes and hair, and the four-swatch card takes every entry where it stands.
#include "ColorConvert.h"

class CColorObj;
class CColorPreset;

// The body colour (EBodyPart) that swatch `swatch` of a card of `mode` holds, -1 for none.
int BodyColorOfSwatch(int mode, int swatch);
// The inverse: the swatch of a card of `mode` that holds body colour `body`, -1 for none.
int SwatchOfBodyColor(int mode, int body);

// Gives the object the card's colours, each of its parts the swatch that matches it.
void ColorObjectFromCard(CColorObj& object, const CColorPreset& card);
// Gives the object's part that swatch `swatch` colours the colour c; nothing for another swatch.
void ColorObjectFromSwatch(CColorObj& object, int swatch, const SColorRGBA& c);
// The object's colour part that the swatch paints (as ColorObjectFromSwatch); -1 for none.
int ObjectPartOfSwatch(const CColorObj& object, int swatch);
// The card's colours onto the character's body (nothing without a character).
void CopyCardToCharacter(const CColorPreset& card);
