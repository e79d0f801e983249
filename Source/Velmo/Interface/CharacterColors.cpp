// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterColors.h"

#include <cstring>

#include "ItemColors.h"
#include "PersImageLook.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIBaseObject.h"

namespace {
bool IsBodyColor(int index) { return g_pPersonage && index >= 0 && index < 4; }
} // namespace

const std::array<SColorRGBA, 4> kDefaultBodyColors = {
    SColorRGBA{0.315681934f, 0.170193762f, 0.170193806f, 1.0f},
    SColorRGBA{0.158046797f, 0.209844753f, 0.327828854f, 1.0f},
    SColorRGBA{0.396444201f, 0.191126406f, 0.191126481f, 1.0f},
    SColorRGBA{0.526050985f, 0.253610015f, 0.253610104f, 1.0f},
};

bool HasCharacterBodyColors() {
    if (!g_pPersonage) return false;
    for (int i = 0; i < 4; ++i)
        if (CharacterBodyColor(i).a != 0.0f) return true;
    return false;
}

void GiveDefaultBodyColors() {
    if (!g_pPersonage || HasCharacterBodyColors()) return;
    for (int i = 0; i < 4; ++i) SetCharacterBodyColor(i, kDefaultBodyColors[static_cast<size_t>(i)]);
}

SColorRGBA CharacterBodyColor(int index) {
    if (!IsBodyColor(index)) return {1.0f, 1.0f, 1.0f, 1.0f};
    const float* c = g_pPersonage->Data().bodyColors + 4 * index;
    return {c[0], c[1], c[2], c[3]};
}

void SetCharacterBodyColor(int index, const SColorRGBA& color) {
    if (!IsBodyColor(index)) return;
    float* out = g_pPersonage->Data().bodyColors + 4 * index;
    out[0] = color.r;
    out[1] = color.g;
    out[2] = color.b;
    out[3] = color.a;
    g_pPersonage->SyncImageLook();
}

std::array<CColorObj*, 4> DrawCharacterOnStand(qelgame::CGUIBaseObject* stand) {
    if (!g_pPersonage || !stand) return {};
    g_pPersonage->SyncImageLook();
    stand->Render();
    SImageOutfit outfit{};
    static_assert(sizeof outfit == sizeof g_pPersonage->Data().lookColors);
    std::memcpy(&outfit, g_pPersonage->Data().lookColors, sizeof outfit);
    // The worn pieces are the catalogue's shared objects: each picture paints
    // them in the character's own colours, or they show whoever set them last
    // (after a start, the catalogue's first colours).
    return CVelmo::ApplyImageItems(stand->GetPosition3D(), outfit, 0, 0, 0.0f, 0);
}
