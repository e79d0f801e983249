// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterColors.h"

#include "LookEditing.h"
#include "qelgame/GUIBaseObject.h"

namespace {
bool IsBodyColor(int index) { return ILookEditing::Current().HasCharacter() && index >= 0 && index < kBodyPartCount; }
} // namespace

const std::array<SColorRGBA, 4> kDefaultBodyColors = {
    SColorRGBA{0.315681934f, 0.170193762f, 0.170193806f, 1.0f},
    SColorRGBA{0.158046797f, 0.209844753f, 0.327828854f, 1.0f},
    SColorRGBA{0.396444201f, 0.191126406f, 0.191126481f, 1.0f},
    SColorRGBA{0.526050985f, 0.253610015f, 0.253610104f, 1.0f},
};

bool HasCharacterBodyColors() {
    if (!ILookEditing::Current().HasCharacter()) return false;
    for (int i = 0; i < 4; ++i)
        if (CharacterBodyColor(i).a != 0.0f) return true;
    return false;
}

SColorRGBA CharacterBodyColor(int index) {
    if (!IsBodyColor(index)) return {1.0f, 1.0f, 1.0f, 1.0f};
    return ILookEditing::Current().BodyColor(index);
}

void SetCharacterBodyColor(int index, const SColorRGBA& color) {
    if (!IsBodyColor(index)) return;
    ILookEditing::Current().SetBodyColor(index, color);
}

std::array<CColorObj*, 4> DrawCharacterOnStand(qelgame::CGUIBaseObject* stand) {
    ILookEditing& look = ILookEditing::Current();
    if (!look.HasCharacter() || !stand) return {};
    look.SyncDrawnLook();
    stand->Render();
    // The worn pieces are the catalogue's shared objects: each picture paints
    // them in the character's own colours, or they show whoever set them last
    // (after a start, the catalogue's first colours).
    return look.DrawFigure(stand->GetPosition3D());
}
