// SPDX-License-Identifier: GPL-3.0-or-later
// The electronics store's preview: the offer in view takes the place of the
// owned object of its own slot in the home and kitchen shown behind the
// screen, and the blend between the two backdrops.
#include "PlaceInterface.h"

#include "Carousel.h"
#include "ColorObj.h"
#include "Item.h"
#include "Personage.h"
#include "VelmoRegistry.h"

#include <algorithm>

namespace {

// The owned furnishings that are not replaced by the preview keep their slots.
template <size_t N>
void AddOwned(std::array<int, N>& slots, const SFurnishing* records, const std::map<int, CColorObj*>& objects)
{
    for (size_t i = 0; i < N; ++i) {
        const SFurnishing& r = records[i];
        if (r.itemId == -1 || slots[i] != -1) continue;
        const auto it = objects.find(r.itemId);
        if (it == objects.end() || !it->second) continue;
        it->second->SetColor(r.colors[0], r.colors[1], r.colors[2], r.colors[3]);
        slots[i] = r.itemId;
    }
}

} // namespace

void CPlaceInterface::UpdateHomePreview()
{
    const int group = g_selectedGoods.itemType;
    const int id = g_selectedGoods.itemId;
    g_homePreviewSlots.fill(-1);
    if (group != -1) {
        if (id != g_lastHomePreviewId) {
            g_lastHomePreviewId = id;
            PlaySound(L"S_predmet");
        }
        if (group >= 0 && group < kHomeStuffRecords) g_homePreviewSlots[group] = id;
    }
    g_kitchenPreviewSlots.fill(-1);
    if (group >= 40 && group <= 44 && id != 44) {
        if (id != g_lastKitchenPreviewId) {
            g_lastKitchenPreviewId = id;
            PlaySound(L"S_predmet");
        }
        g_kitchenPreviewSlots[group] = id;
    }
    if (!g_pPersonage) return;
    AddOwned(g_homePreviewSlots, g_pPersonage->Data().homeStuff, g_StuffObjects);
    AddOwned(g_kitchenPreviewSlots, g_pPersonage->Data().kitchenStuff, g_KitchenStuffObjects);
}

void CPlaceInterface::UpdatePreviewBlend(float dt)
{
    const CItem* item = CurrentItem();
    if (!item || item->m_stuffType == kStuffNone) return;
    // Inside a group its piece stays in view through the colour step: the player sees what she paints.
    const CItem* inView = g_pSubCarousel ? CurrentGroupItem() : item;
    if (inView) {
        g_selectedGoods.itemType = inView->GroupID();
        g_selectedGoods.itemId = inView->ItemID();
    }
    const float step = 7.0f * dt;
    if (item->m_stuffType == kStuffAppartment) m_previewBlend = std::min(1.0f, m_previewBlend + step);
    else m_previewBlend = std::max(0.0f, m_previewBlend - step);
}

void CPlaceInterface::RenderElectronicsPreview()
{
    auto draw = [](const std::map<int, CColorObj*>& objects, int id, float alpha) {
        const auto it = objects.find(id);
        if (it == objects.end() || !it->second) return;
        it->second->SetAlpha(alpha);
        it->second->Render();
        it->second->SetAlpha(1.0f);
    };
    for (int id : g_kitchenPreviewSlots)
        if (id != -1) draw(g_KitchenStuffObjects, id, g_placeFade);
    for (int id : g_homePreviewSlots)
        if (id != -1) draw(g_StuffObjects, id, m_previewBlend * g_placeFade);
}
