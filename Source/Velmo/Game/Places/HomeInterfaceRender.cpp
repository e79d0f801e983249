// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the home: the room from the furnishing slots, the kitchen faded and
// zoomed in over it, the panel, the shared bars, the wardrobe and the pet.
#include "ColorObj.h"
#include "Effect/ParticleEffect.h"
#include "HomeInterface.h"
#include "Kitchen.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "PlaceInterface.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelgame/GUIButton.h"

namespace {
constexpr int kHiddenRoomItem = 24001;   // kept in the record, never drawn in the room
// Slots whose sparkle marks RenderRoom checks; the same index picks the furnishing in homeStuff
// whose position the sparkle takes.
constexpr int kSparkleSlots[] = {34, 35, 36};
constexpr float kKitchenZoom = 0.3f;
} // namespace

void CHomeInterface::RenderRoom(bool sparkles)
{
    if (!g_pPersonage) return;
    SPersonageData& d = g_pPersonage->Data();
    // Each slot with an item is drawn in its record's colours, the first four values as the first
    // colour and the next four as the second; empty slots (-1) and items missing from
    // g_StuffObjects are skipped.
    for (const SFurnishing& slot : d.homeStuff) {
        if (slot.itemId == -1 || slot.itemId == kHiddenRoomItem) continue;
        const auto found = g_StuffObjects.find(slot.itemId);
        if (found == g_StuffObjects.end()) continue;
        CColorObj* object = found->second;
        object->SetColor(slot.colors[0], slot.colors[1], slot.colors[2], slot.colors[3]);
        object->SetColor2(slot.colors[4], slot.colors[5], slot.colors[6], slot.colors[7]);
        object->Render();
    }
    if (!sparkles) return;
    CPersonageFields fields(d);
    Embervane::CParticleEffect* prototype = g_ModuleEffects[kFxProsto1];
    for (int slot : kSparkleSlots) {
        int32_t& mark = fields.SparkleMark(slot);
        if (!mark) continue;
        // The mark is cleared before the prototype and object are checked, so a sparkle that
        // cannot be made is dropped rather than tried again every frame.
        mark = 0;
        const auto found = g_StuffObjects.find(d.homeStuff[slot].itemId);
        if (!prototype || found == g_StuffObjects.end()) continue;
        // Each sparkle is a clone held in m_sparkles; UpdateSparkles deletes it once its effect
        // has ended.
        Embervane::CParticleEffect* fx = prototype->Clone();
        if (!fx) continue;
        fx->Clear();
        fx->Start(1);
        fx->SetPosition3D(found->second->GetPosition3D());
        m_sparkles.push_back(fx);
    }
}

void CHomeInterface::RenderKitchen()
{
    if (!g_pKitchen) return;
    // Made visible on each draw of the home, so the kitchen form always renders and s_kitchenFade
    // alone decides how much of it shows.
    if (!g_pKitchen->GetVisible()) g_pKitchen->SetVisible(1);
    g_pKitchen->SetAlpha(s_kitchenFade);
    g_pKitchen->SetStuffAlpha(s_kitchenFade);
    // The kitchen shrinks into place as it fades in: fade 0 gives scale 1.3, fade 0.5 gives 1.15,
    // fade 1 gives 1.0.
    const float s = 1.0f + (1.0f - s_kitchenFade) * kKitchenZoom;
    g_pKitchen->SetScale(qelmath::Vec3(s, s, s));
    g_pKitchen->Render();
    g_pKitchen->RenderStuff();
}

void CHomeInterface::RenderPanel()
{
    for (int b = 0; b < kButtonCount; ++b) {
        qelgame::CGUIButton* button = m_buttons[static_cast<size_t>(b)];
        if (!button) continue;
        // A button whose mark is 0 is drawn at half alpha, matching UpdateButtons, which never
        // updates it; the cast relies on EButton following the order of the marks.
        const bool usable =
            g_pPersonage && CPersonageFields(g_pPersonage->Data()).HomeButton(static_cast<EHomeButton>(b));
        button->SetAlpha(usable ? 1.0f : 0.5f);
    }
    if (m_back) m_back->Render();
    if (g_pKitchen) g_pKitchen->RenderFridge();
    if (m_backPanel) m_backPanel->Render();
    for (size_t i = 0; i < m_backs.size(); ++i) {
        if (m_backs[i]) m_backs[i]->Render();
        if (m_icons[i]) m_icons[i]->Render();
    }
    for (auto* button : m_buttons)
        if (button) button->Render();
    if (g_pKitchen) g_pKitchen->RenderBackButton();
}

int CHomeInterface::Render()
{
    if (!GetVisible()) return 0;
    // Room, sparkles, kitchen, panel, bars, wardrobe, buy window and pet are drawn in this order.
    RenderRoom(true);
    for (auto* fx : m_sparkles) fx->Render();
    RenderKitchen();
    RenderPanel();
    CPlaceInterface::RenderBars();
    if (m_wardrobe) m_wardrobe->Render();
    if (m_buyWin) m_buyWin->Render();
    if (m_buyButton) m_buyButton->Render();
    RenderPet();
    return 0;
}
