// SPDX-License-Identifier: GPL-3.0-or-later
#include "PacebookFigure.h"

#include <cstring>

#include "ItemColors.h"
#include "Personage.h"
#include "Velmo.h"
#include "VelmoRegistry.h"

// Draws the player's figure at a point: the look colours are copied byte for byte into an outfit,
// which goes to CVelmo::ApplyImageItems; with no player, nothing is drawn.
void DrawPlayerFigure(const qelmath::Vec3& position)
{
    if (!g_pPersonage) return;
    SImageOutfit outfit{};
    static_assert(sizeof outfit == sizeof g_pPersonage->Data().lookColors);
    std::memcpy(&outfit, g_pPersonage->Data().lookColors, sizeof outfit);
    CVelmo::ApplyImageItems(position, outfit, 0, 0, 0.0f, 0);
}
