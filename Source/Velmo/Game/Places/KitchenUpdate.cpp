// SPDX-License-Identifier: GPL-3.0-or-later
// The kitchen's frame (eating a packet) and its drawing.
#include "ColorObj.h"
#include "HomeInterface.h"
#include "Kitchen.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "PlaceInterface.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {
// Packets must be more than this opaque before a click can eat one. SetStuffAlpha sets that alpha
// while the kitchen fades in.
constexpr float kFadedIn = 0.9f;
// Happiness gained per meal. The result is capped at kFull, so 95 becomes 100 and 40 becomes 50.
constexpr float kMealHappiness = 10.0f;
constexpr float kFull = 100.0f;
} // namespace

void CKitchen::Close()
{
    SetVisible(0);
    // Without an owner the kitchen only hides itself.
    if (m_owner) m_owner->SetPendingAction(CHomeInterface::kPendingNone);
}

int CKitchen::Update(float dt, qelgame::CMouseCursor* cursor)
{
    // A hidden kitchen runs neither its children nor eating.
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);   // BBack closes
    // Only once the kitchen has faded in: no packet is eaten through the fade.
    if (PacketModel(1) && PacketModel(1)->GetAlpha() > kFadedIn && g_pPersonage && cursor) EatAt(cursor);
    return 0;
}

void CKitchen::EatAt(qelgame::CMouseCursor* cursor)
{
    // The fridge model gives both the level and the packet slots. A model id outside the fridge
    // range yields level -1, and the method stops there.
    CPersonageFields fields(g_pPersonage->Data());
    const int level = FridgeLevel(fields.FridgeModel());
    int count = 0;
    int32_t* slots = fields.FridgeSlots(fields.FridgeModel(), &count);
    if (level < 0 || !slots || !m_pick) return;
    qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    const qelmath::Vec3 point = cursor->GetPosition3D(1);
    // The loop is bounded by both the record's slot count and the level's slot count, so slots the
    // level does not show are never picked.
    for (int k = 0; k < count && k < PacketSlots(level); ++k) {
        if (slots[k] == 0) continue;
        // One trigger serves every packet, so it is moved to packet k's position before each pick
        // test.
        m_pick->SetPosition3D(PacketPosition(level, k));
        if (!m_pick->PickOrthoPointY(point)) continue;
        // Eating happens on the button's release, not its press.
        if (input && input->IsButton(0, qelcore::INPUT_RELEASED)) Eat(slots[k]);
    }
}

// Eating costs no day time; the needs stay within 0..100 and the count never falls below 0.
void CKitchen::Eat(int32_t& slot)
{
    SPersonageData& d = g_pPersonage->Data();
    // A full character gets a message, and the packet stays in its slot.
    if (d.satiety >= kFull) {
        ShowMessage(L"YouAreNotHungry", 1);
        return;
    }
    if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"Vm_eat", 0.0f, 1);
    d.happiness = std::min(kFull, d.happiness + kMealHappiness);
    // Satiety jumps straight to full, whatever it was before.
    d.satiety = kFull;
    g_pPersonage->MoveHudBarsSmoothly();
    // The slot is cleared through the reference into the personage's record, so EatAt skips it
    // from now on.
    slot = 0;
    if (d.kitchenFoodCount > 0) --d.kitchenFoodCount;
}

void CKitchen::SetStuffAlpha(float alpha)
{
    if (g_pPersonage)
        for (const SFurnishing& slot : g_pPersonage->Data().kitchenStuff) {
            // An itemId of -1 marks an empty furnishing slot.
            if (slot.itemId == -1) continue;
            const auto found = g_KitchenStuffObjects.find(slot.itemId);
            // The owned goods, the fridges and the packet models fade together. The packet alpha
            // is what Update reads to allow eating.
            if (found != g_KitchenStuffObjects.end()) found->second->SetAlpha(alpha);
        }
    for (auto* fridge : m_ownFridges)
        if (fridge) fridge->SetAlpha(alpha);
    for (auto* packet : m_packets)
        if (packet) packet->SetAlpha(alpha);
}

// Each piece in the colours of its record, as the room draws its own.
void CKitchen::RenderStuff()
{
    if (g_pPersonage)
        for (const SFurnishing& slot : g_pPersonage->Data().kitchenStuff) {
            if (slot.itemId == -1) continue;
            const auto found = g_KitchenStuffObjects.find(slot.itemId);
            if (found == g_KitchenStuffObjects.end()) continue;
            // The record's colours 0..3 are the first colour and 4..7 the second.
            found->second->SetColor(slot.colors[0], slot.colors[1], slot.colors[2], slot.colors[3]);
            found->second->SetColor2(slot.colors[4], slot.colors[5], slot.colors[6], slot.colors[7]);
            found->second->Render();
        }
    // The furniture is drawn last, so it stands in front of the pieces.
    if (m_furniture) m_furniture->Render();
}

void CKitchen::RenderFridge()
{
    if (!g_pPersonage) return;
    CPersonageFields fields(g_pPersonage->Data());
    const int level = FridgeLevel(fields.FridgeModel());
    // With no fridge, the placeholder is drawn and no packets appear.
    if (level < 0) {
        if (m_noFridge) m_noFridge->Render();
        return;
    }
    if (auto* fridge = m_ownFridges[static_cast<size_t>(level)]) fridge->Render();
    int count = 0;
    const int32_t* slots = fields.FridgeSlots(fields.FridgeModel(), &count);
    for (int k = 0; slots && k < count && k < PacketSlots(level); ++k) {
        // A slot's value is the packet kind. The same three models are moved to each slot before
        // being drawn, so one kind can appear several times.
        qelgame::CStaticObject3D* packet = PacketModel(slots[k]);
        if (!packet) continue;
        packet->SetPosition3D(PacketPosition(level, k));
        packet->Render();
    }
}

void CKitchen::RenderBackButton()
{
    if (m_bBack) m_bBack->Render();
}

int CKitchen::Render()
{
    // Only the background is drawn here. The goods, fridge and back button have their own render
    // calls.
    if (GetVisible() && m_back) m_back->Render();
    return 0;
}
