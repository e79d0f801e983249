// SPDX-License-Identifier: GPL-3.0-or-later
#include "StorePreviewRoom.h"

#include <algorithm>

#include "ColorObj.h"
#include "Personage.h"
#include "PlaceInterface.h"
#include "StoreInterface.h"
#include "VelmoRegistry.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"

namespace {

// Catalogue object for an id, or nullptr when g_StuffObjects has none.
CColorObj* PreviewRoomObject(int id)
{
    const auto found = g_StuffObjects.find(id);
    return found == g_StuffObjects.end() ? nullptr : found->second;
}

} // namespace

void CStorePreviewRoom::Build(const std::vector<SCartEntry>& cart)
{
    // Uses the same g_selectedGoods, g_LastSoundedItemId and g_StorePreview as
    // CStoreInterface::BuildPreview, so a new id sounds once whichever of the two builds. The
    // sound plays only when the core and its sound system exist.
    const int type = g_selectedGoods.itemType;
    if (g_selectedGoods.itemId != -1 && type >= 0 && type < kHomeStuffRecords) {
        if (g_selectedGoods.itemId != g_LastSoundedItemId) {
            if (g_pPlaceGameCore && g_pPlaceGameCore->GetSound())
                g_pPlaceGameCore->GetSound()->Play(L"S_predmet", 0.0f, 1);
            g_LastSoundedItemId = g_selectedGoods.itemId;
        }
        g_StorePreview[static_cast<size_t>(type)] = g_selectedGoods.itemId;
    }
    // The cart fills only slots still empty, so the chosen piece keeps its slot.
    for (const SCartEntry& e : cart)
        if (e.itemType >= 0 && e.itemType < kHomeStuffRecords && g_StorePreview[static_cast<size_t>(e.itemType)] == -1)
            g_StorePreview[static_cast<size_t>(e.itemType)] = e.itemId;
    if (!g_pPersonage) return;
    const SPersonageData& d = g_pPersonage->Data();
    for (size_t slot = 0; slot < g_StorePreview.size(); ++slot) {
        const SFurnishing& owned = d.homeStuff[slot];
        // Owned pieces take the remaining slots, recoloured from their saved floats: the first
        // four as colour one, the next four as colour two.
        if (owned.itemId == -1 || g_StorePreview[slot] != -1) continue;
        CColorObj* object = PreviewRoomObject(owned.itemId);
        if (!object) continue;
        object->SetColor(owned.colors[0], owned.colors[1], owned.colors[2], owned.colors[3]);
        object->SetColor2(owned.colors[4], owned.colors[5], owned.colors[6], owned.colors[7]);
        g_StorePreview[slot] = owned.itemId;
    }
}

void CStorePreviewRoom::Fade(float dt)
{
    // Rises by 2 per second, which takes half a second from 0, and never goes past 1.
    if (g_StoreFadeStarted && m_alpha < 1.0f) m_alpha = std::min(1.0f, m_alpha + 2.0f * dt);
}

void CStorePreviewRoom::Render()
{
    // Each slot is cleared after drawing, so Build must run again before the next Render.
    for (int& id : g_StorePreview) {
        if (id == -1) continue;
        if (CColorObj* object = PreviewRoomObject(id)) {
            object->SetAlpha(m_alpha);
            object->Render();
            object->SetAlpha(1.0f);
        }
        id = -1;
    }
}
