// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardColors.h"

#include "CharacterColors.h"
#include "ColorObj.h"
#include "ColorPreset.h"
#include "LookEditing.h"

// A three-swatch card uses only swatches 0, 2 and 4 (body colours 0, 1 and 3); any other swatch
// there answers -1.
int BodyColorOfSwatch(int mode, int swatch)
{
    // A man has no lip colour: his three-swatch card holds skin, eyes and hair.
    if (mode == CColorPreset::kModeThree) return swatch == 0 ? 0 : swatch == 2 ? 1 : swatch == 4 ? 3 : -1;
    if (swatch < 0 || swatch >= 4) return -1;
    // The file's second and third entries are lips and eyes.
    static constexpr int kFour[4] = {kBodySkin, kBodyLips, kBodyEyes, kBodyHair};
    // A four-swatch card maps through the table; any other mode takes the swatch number itself as
    // the body colour.
    return mode == CColorPreset::kModeFour ? kFour[swatch] : swatch;
}

int SwatchOfBodyColor(int mode, int body)
{
    // Answers the first swatch whose body colour matches, -1 when none does.
    for (int swatch = 0; swatch < CColorPreset::kSlots; ++swatch)
        if (BodyColorOfSwatch(mode, swatch) == body) return swatch;
    return -1;
}

void ColorObjectFromCard(CColorObj& object, const CColorPreset& card)
{
    auto set = [&object](void (CColorObj::*f)(float, float, float, float), const SColorRGBA& c) {
        (object.*f)(c.r, c.g, c.b, c.a);
    };
    // Picks swatches by the card's mode: one colour from swatch 2, two from 1 and 3, three from 0,
    // 2 and 4; any other mode leaves the object as it was.
    switch (card.GetMode()) {
    case CColorPreset::kModeOne: set(&CColorObj::SetColor, card.GetColor(2)); break;
    case CColorPreset::kModeTwo:
        set(&CColorObj::SetColor, card.GetColor(1));
        set(&CColorObj::SetColor2, card.GetColor(3));
        break;
    case CColorPreset::kModeThree:
        set(&CColorObj::SetColor, card.GetColor(0));
        set(&CColorObj::SetColor2, card.GetColor(2));
        set(&CColorObj::SetColor3, card.GetColor(4));
        break;
    default: break;
    }
}

int ObjectPartOfSwatch(const CColorObj& object, int swatch)
{
    const int parts = object.GetColorParts();
    // Keyed on the object's own part count: a one-part object takes every swatch on part 0, a
    // two-part one maps swatches 1 and 3, a three-part one 0, 2 and 4.
    if ((parts == 1) || (parts == 2 && swatch == 1) || (parts == 3 && swatch == 0)) return 0;
    if ((parts == 2 && swatch == 3) || (parts == 3 && swatch == 2)) return 1;
    if (parts == 3 && swatch == 4) return 2;
    return -1;
}

void ColorObjectFromSwatch(CColorObj& object, int swatch, const SColorRGBA& c)
{
    switch (ObjectPartOfSwatch(object, swatch)) {
    case 0: object.SetColor(c.r, c.g, c.b, c.a); break;
    case 1: object.SetColor2(c.r, c.g, c.b, c.a); break;
    case 2: object.SetColor3(c.r, c.g, c.b, c.a); break;
    default: break;
    }
}

void CopyCardToCharacter(const CColorPreset& card)
{
    if (!ILookEditing::Current().HasCharacter()) return;
    for (int swatch = 0; swatch < CColorPreset::kSlots; ++swatch)
        SetCharacterBodyColor(BodyColorOfSwatch(card.GetMode(), swatch), card.GetColor(swatch));
}
