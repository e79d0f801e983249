// SPDX-License-Identifier: GPL-3.0-or-later
// The kitchen: its layout, the packet and pick models, the packet positions read
// from the fridge triggers, the kitchen-stuff catalogue, eating a packet and drawing it.
#include "Kitchen.h"

#include <cstdio>

#include "ColorObj.h"
#include "HomeInterface.h"
#include "MessageBoxQueue.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "PlaceInterface.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GameCore.h"
#include "qelgame/GameSoundSystem.h"
#include "qelgame/GUIButton.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {
// Packet slots per fridge level, in the same level order as kSlotFormats and m_positions.
constexpr int kSlotCounts[CKitchen::kFridgeLevels] = {4, 8, 15};
constexpr const wchar_t* kSlotFormats[CKitchen::kFridgeLevels] = {
    L"holodilnik_01_pod_paket_%.2d_T", L"holodilnik_02_pod_paket_%.2d_T", L"holodilnik_03_pod_paket_%.2d_T"};
constexpr const wchar_t* kPacketNames[3] = {L"holodilnik_paket_01", L"holodilnik_paket_02", L"holodilnik_paket_03"};
} // namespace

CKitchen::CKitchen(qelgame::CGameCore* core, CHomeInterface* owner) : qelgame::CGUIForm(core), m_owner(owner) {}

CKitchen::~CKitchen() { CKitchen::Release(); }

// Fridge items 5001..5003 map to levels 0..2, e.g. 5002 gives 1; any other ID, the no-fridge case,
// gives -1.
int CKitchen::FridgeLevel(int fridgeId) { return fridgeId >= 5001 && fridgeId <= 5003 ? fridgeId - 5001 : -1; }

// The slots of a level, e.g. level 1 gives 8; an invalid level gives 0, which empties every loop
// bounded by it.
int CKitchen::PacketSlots(int level) { return level >= 0 && level < kFridgeLevels ? kSlotCounts[level] : 0; }

const qelmath::Vec3& CKitchen::PacketPosition(int level, int k) const
{
    static const qelmath::Vec3 origin;
    // An index outside the level's slot count returns a shared default vector instead of reading
    // m_positions.
    if (k < 0 || k >= PacketSlots(level)) return origin;
    return m_positions[static_cast<size_t>(level)][static_cast<size_t>(k)];
}

qelgame::CStaticObject3D* CKitchen::PacketModel(int kind) const
{
    // Packet kinds run 1..3; 0, the empty slot, and any other value give null, which RenderFridge
    // skips.
    return kind >= 1 && kind <= 3 ? m_packets[static_cast<size_t>(kind - 1)] : nullptr;
}

void CKitchen::FindChildren()
{
    m_back = GetChild(L"Back");
    m_furniture = GetChild(L"Furniture");
    for (int i = 0; i < kFridgeLevels; ++i)
        m_ownFridges[static_cast<size_t>(i)] = GetChild(L"OwnRefregerator" + std::to_wstring(i));
    m_noFridge = GetChild(L"LNoFridge");
    m_bBack = GetChildAs<qelgame::CGUIButton>(L"BBack");
}

void CKitchen::LoadForm()
{
    // Releasing first means a second LoadForm drops the earlier children and models instead of
    // adding to them.
    Release();
    if (qelgame::CGUIForm::Load(kLayoutFile, 1) < 0) {
        qelcore::InitError(L"%s", kLayoutFile);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
    } else {
        KorectOpornPoint2D(512.0f, 384.0f, 0.0f, 1, 1);
        FindChildren();
        BindClick(L"BBack", [this] { Close(); });
    }
    // The models load even when the layout fails, and the form always starts hidden.
    LoadModels();
    SetVisible(0);
}

void CKitchen::LoadModels()
{
    for (size_t i = 0; i < m_packets.size(); ++i) {
        auto* packet = new qelgame::CStaticObject3D(m_core);
        if (packet->LoadModel(kModelFile, kPacketNames[i], 9, 0) <= 0) {
            delete packet;
            packet = nullptr;
        }
        m_packets[i] = packet;
    }
    // m_pick is one trigger mesh moved onto each packet position in turn to hit-test the cursor in
    // EatAt.
    m_pick = new qelgame::CTriangleObject3D(m_core);
    if (m_pick->LoadModel(kTriggerFile, L"holodilnik_paket_T", 9, 0) <= 0) {
        delete m_pick;
        m_pick = nullptr;
    }
    for (int level = 0; level < kFridgeLevels; ++level)
        for (int k = 0; k < kSlotCounts[level]; ++k) {
            wchar_t name[64];
            // Slot k's trigger name takes k+1 as two digits, e.g. k = 0 gives 01; the temporary
            // object serves only for its position, and a trigger that fails to load leaves that
            // position as it was.
            std::swprintf(name, 64, kSlotFormats[level], k + 1);
            qelgame::CTriangleObject3D slot(m_core);
            if (slot.LoadModel(kTriggerFile, name, 9, 0) > 0)
                m_positions[static_cast<size_t>(level)][static_cast<size_t>(k)] = slot.GetPosition3D();
        }
}

void CKitchen::Release(int flags)
{
    qelgame::CGUIForm::Release(flags);
    // The child pointers are nulled after the form's release, so the render methods' null checks
    // skip them until LoadForm finds them again.
    m_back = m_furniture = m_noFridge = nullptr;
    m_ownFridges = {};
    m_bBack = nullptr;
    for (auto*& packet : m_packets) {
        delete packet;
        packet = nullptr;
    }
    delete m_pick;
    m_pick = nullptr;
}

void CKitchen::LoadKitchenStuff(qelgame::CGameCore* core, const wchar_t* path)
{
    // The catalogue is emptied first; if the XML cannot be read it stays empty.
    ReleaseStuff();
    qelxml::CXmlDocument doc;
    if (!doc.Load(path) || !doc.Root()) {
        qelcore::InitError(L"Load XML file %s", path);
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    for (TiXmlElement* e = qelxml::FirstChildElementAny(doc.Root()); e; e = qelxml::NextSiblingElementAny(e)) {
        auto* object = new CColorObj(core, e);
        // A duplicate item ID keeps the first object and deletes the later one.
        if (!g_KitchenStuffObjects.emplace(object->GetItemID(), object).second) delete object;
    }
}

void CKitchen::ReleaseStuff()
{
    for (auto& [id, object] : g_KitchenStuffObjects) delete object;
    g_KitchenStuffObjects.clear();
}

int CKitchen::Load(int flags)
{
    qelgame::CGUIForm::Load(flags);
    for (auto* packet : m_packets)
        if (packet) packet->Load(flags);
    // Load and UnLoad both return 1 whatever the form's own result.
    return 1;
}

int CKitchen::UnLoad(int flags)
{
    qelgame::CGUIForm::UnLoad(flags);
    for (auto* packet : m_packets)
        if (packet) packet->UnLoad(flags);
    return 1;
}

namespace {
// kFadedIn is compared with a packet's alpha, which SetStuffAlpha keeps equal to the home's
// kitchen fade.
constexpr float kFadedIn = 0.9f;
constexpr float kMealHappiness = 10.0f;
constexpr float kFull = 100.0f;
} // namespace

void CKitchen::Close()
{
    SetVisible(0);
    // Resetting the owner's pending action makes the home fade the kitchen out and slide its panel
    // back in.
    if (m_owner) m_owner->SetPendingAction(CHomeInterface::kPendingNone);
}

int CKitchen::Update(float dt, qelgame::CMouseCursor* cursor)
{
    if (!GetVisible()) return 0;
    qelgame::CGUIForm::Update(dt, cursor);   // BBack closes
    // Only once the kitchen has faded in: no packet is eaten through the fade.
    if (PacketModel(1) && PacketModel(1)->GetAlpha() > kFadedIn && g_pPersonage && cursor) EatAt(cursor);
    return 0;
}

void CKitchen::EatAt(qelgame::CMouseCursor* cursor)
{
    CPersonageFields fields(g_pPersonage->Data());
    const int level = FridgeLevel(fields.FridgeModel());
    int count = 0;
    int32_t* slots = fields.FridgeSlots(fields.FridgeModel(), &count);
    if (level < 0 || !slots || !m_pick) return;
    qelcore::CInputSystem* input = m_core ? m_core->GetInput() : nullptr;
    const qelmath::Vec3 point = cursor->GetPosition3D(1);
    // Only occupied slots within both the character's count and the level's count are tested, e.g.
    // a count of 6 at level 0 tests slots 0..3.
    for (int k = 0; k < count && k < PacketSlots(level); ++k) {
        if (slots[k] == 0) continue;
        m_pick->SetPosition3D(PacketPosition(level, k));
        if (!m_pick->PickOrthoPointY(point)) continue;
        // A slot is eaten when the cursor is over it as mouse button 0 is released.
        if (input && input->IsButton(0, qelcore::INPUT_RELEASED)) Eat(slots[k]);
    }
}

// Eating costs no day time; the needs stay within 0..100 and the count never falls below 0.
void CKitchen::Eat(int32_t& slot)
{
    SPersonageData& d = g_pPersonage->Data();
    // With satiety already at 100 the packet stays in its slot and only a message shows.
    if (d.satiety >= kFull) {
        ShowMessage(L"YouAreNotHungry", 1);
        return;
    }
    if (m_core && m_core->GetSound()) m_core->GetSound()->Play(L"Vm_eat", 0.0f, 1);
    // Worked: happiness 95 becomes 100, satiety becomes 100 whatever it was, and the slot is set
    // to 0, the empty kind.
    d.happiness = std::min(kFull, d.happiness + kMealHappiness);
    d.satiety = kFull;
    g_pPersonage->MoveHudBarsSmoothly();
    slot = 0;
    if (d.kitchenFoodCount > 0) --d.kitchenFoodCount;
}

// The character's kitchen stuff, all three owned-fridge children and the three packet models fade
// together.
void CKitchen::SetStuffAlpha(float alpha)
{
    if (g_pPersonage)
        for (const SFurnishing& slot : g_pPersonage->Data().kitchenStuff) {
            if (slot.itemId == -1) continue;
            const auto found = g_KitchenStuffObjects.find(slot.itemId);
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
            found->second->SetColor(slot.colors[0], slot.colors[1], slot.colors[2], slot.colors[3]);
            found->second->SetColor2(slot.colors[4], slot.colors[5], slot.colors[6], slot.colors[7]);
            found->second->Render();
        }
    // The furniture child is drawn after the stuff.
    if (m_furniture) m_furniture->Render();
}

void CKitchen::RenderFridge()
{
    if (!g_pPersonage) return;
    CPersonageFields fields(g_pPersonage->Data());
    const int level = FridgeLevel(fields.FridgeModel());
    // Without a fridge only the no-fridge label is drawn.
    if (level < 0) {
        if (m_noFridge) m_noFridge->Render();
        return;
    }
    if (auto* fridge = m_ownFridges[static_cast<size_t>(level)]) fridge->Render();
    int count = 0;
    const int32_t* slots = fields.FridgeSlots(fields.FridgeModel(), &count);
    for (int k = 0; slots && k < count && k < PacketSlots(level); ++k) {
        // The three packet models are shared: each is moved to the slot's position just before it
        // draws, so two slots of kind 2 draw the same model twice.
        qelgame::CStaticObject3D* packet = PacketModel(slots[k]);
        if (!packet) continue;
        packet->SetPosition3D(PacketPosition(level, k));
        packet->Render();
    }
}

void CKitchen::RenderBackButton()
{
    // The back button is drawn by the home's panel, not by Render, which draws only the back while
    // visible.
    if (m_bBack) m_bBack->Render();
}

int CKitchen::Render()
{
    if (GetVisible() && m_back) m_back->Render();
    return 0;
}
