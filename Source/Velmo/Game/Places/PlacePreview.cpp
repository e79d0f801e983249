// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlacePreview.h"

#include <algorithm>
#include <map>
#include <span>

#include "CarouselOwner.h"
#include "ColorObj.h"
#include "HomeObjects.h"
#include "Item.h"
#include "Kitchen.h"
#include "qelmath/Vec.h"

namespace {

// The owned furnishings the chosen piece does not replace keep their slots.
template <size_t N>
void FillOwnedSlots(std::array<int, N>& slots, const SFurnishing* records, const std::map<int, CColorObj*>& objects)
{
    // Only slots still empty (-1) after the chosen piece take an owned record. A record with item
    // -1, or with no drawable object, leaves the slot empty. records must hold at least N entries.
    for (size_t i = 0; i < N; ++i) {
        const SFurnishing& r = records[i];
        if (r.itemId == -1 || slots[i] != -1) continue;
        const auto it = objects.find(r.itemId);
        if (it == objects.end() || !it->second) continue;
        it->second->SetColor(r.colors[0], r.colors[1], r.colors[2], r.colors[3]);
        slots[i] = r.itemId;
    }
}

void RenderSlots(std::span<const int> slots, const std::map<int, CColorObj*>& objects, float alpha)
{
    for (int id : slots) {
        if (id == -1) continue;
        const auto it = objects.find(id);
        if (it == objects.end() || !it->second) continue;
        // Alpha goes back to 1 after each draw, because these objects are shared through the
        // global maps.
        it->second->SetAlpha(alpha);
        it->second->Render();
        it->second->SetAlpha(1.0f);
    }
}

} // namespace

void CPlacePreview::Reset(CKitchen* kitchen)
{
    // A null kitchen still clears the slots and the fade.
    if (kitchen) {
        kitchen->SetVisible(1);
        kitchen->SetAlpha(0.0f);
        kitchen->SetStuffAlpha(0.0f);
    }
    m_homeSlots.fill(-1);
    m_fade = 0.0f;
    m_fadeStarted = false;
}

int CPlacePreview::FillSlots(const SCartEntry& chosen, const SPersonageData* owner)
{
    const int group = chosen.itemType;
    const int id = chosen.itemId;
    int changes = 0;
    m_homeSlots.fill(-1);
    if (group != -1) {
        // A change counts only when the id differs from the last one seen; for example, ids 7, 7,
        // 9 on successive frames count 1, 0, 1.
        if (id != m_lastHomeId) {
            m_lastHomeId = id;
            ++changes;
        }
        // A group outside the home range still counts as a change but gets no home slot.
        if (group >= 0 && group < kHomeStuffRecords) m_homeSlots[static_cast<size_t>(group)] = id;
    }
    m_kitchenSlots.fill(-1);
    // Groups 40 to 44 index the kitchen array directly, so kKitchenStuffRecords must be above 44.
    if (group >= kFirstKitchenGroup && group <= kLastKitchenGroup && id != kFridgeId) {
        if (id != m_lastKitchenId) {
            m_lastKitchenId = id;
            ++changes;
        }
        m_kitchenSlots[static_cast<size_t>(group)] = id;
    }
    if (owner) {
        FillOwnedSlots(m_homeSlots, owner->homeStuff, g_StuffObjects);
        FillOwnedSlots(m_kitchenSlots, owner->kitchenStuff, g_KitchenStuffObjects);
    }
    return changes;
}

void CPlacePreview::StepBlend(const CItem& offer, float dt)
{
    const float step = kBlendPerSecond * dt;
    // At 7 per second, a 0.05 s frame moves the blend by 0.35; the value is clamped to 0..1.
    if (offer.m_stuffType == kStuffAppartment) m_blend = std::min(1.0f, m_blend + step);
    else m_blend = std::max(0.0f, m_blend - step);
}

void CPlacePreview::StepFade(float dt)
{
    // Before StartFade the fade holds still; after it, going from 0 to 1 takes half a second.
    if (m_fadeStarted) m_fade = std::min(1.0f, m_fade + kFadePerSecond * dt);
}

void CPlacePreview::Render(CKitchen* kitchen) const
{
    qelgame::CGUIBaseObject* front = kitchen ? kitchen->Front() : nullptr;
    if (kitchen) {
        kitchen->SetAlpha(m_fade);
        kitchen->SetStuffAlpha(m_fade);
        // A blend of 1 scales the kitchen to 1.3, and a blend of 0 leaves it at 1.
        const float scale = m_blend * kKitchenZoom + 1.0f;
        kitchen->SetScale(qelmath::Vec3(scale, scale, scale));
        kitchen->Render();
    }
    RenderSlots(m_kitchenSlots, g_KitchenStuffObjects, m_fade);
    if (front) front->Render();   // the kitchen's alpha carries to its clock
    // Home pieces are drawn last, at the blend times the fade, so a blend of 0 hides them.
    RenderSlots(m_homeSlots, g_StuffObjects, m_blend * m_fade);
}
