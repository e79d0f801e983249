// SPDX-License-Identifier: GPL-3.0-or-later
// Building the kitchen: the layout, the packet and pick models, the packet
// positions read from the fridge triggers, and the kitchen-stuff catalogue.
#include "Kitchen.h"

#include <cstdio>

#include "ColorObj.h"
#include "HomeInterface.h"
#include "PlaceInterface.h"
#include "Velmo.h"
#include "VelmoRegistry.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"
#include "qelgame/GUIButton.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace {
constexpr int kSlotCounts[CKitchen::kFridgeLevels] = {4, 8, 15};
constexpr const wchar_t* kSlotFormats[CKitchen::kFridgeLevels] = {
    L"holodilnik_01_pod_paket_%.2d_T", L"holodilnik_02_pod_paket_%.2d_T", L"holodilnik_03_pod_paket_%.2d_T"};
constexpr const wchar_t* kPacketNames[3] = {L"holodilnik_paket_01", L"holodilnik_paket_02", L"holodilnik_paket_03"};
} // namespace

CKitchen::CKitchen(qelgame::CGameCore* core, CHomeInterface* owner) : qelgame::CGUIForm(core), m_owner(owner) {}

CKitchen::~CKitchen() { CKitchen::Release(); }

int CKitchen::FridgeLevel(int fridgeId) { return fridgeId >= 5001 && fridgeId <= 5003 ? fridgeId - 5001 : -1; }

int CKitchen::PacketSlots(int level) { return level >= 0 && level < kFridgeLevels ? kSlotCounts[level] : 0; }

const qelmath::Vec3& CKitchen::PacketPosition(int level, int k) const
{
    static const qelmath::Vec3 origin;
    if (k < 0 || k >= PacketSlots(level)) return origin;
    return m_positions[static_cast<size_t>(level)][static_cast<size_t>(k)];
}

qelgame::CStaticObject3D* CKitchen::PacketModel(int kind) const
{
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
    m_pick = new qelgame::CTriangleObject3D(m_core);
    if (m_pick->LoadModel(kTriggerFile, L"holodilnik_paket_T", 9, 0) <= 0) {
        delete m_pick;
        m_pick = nullptr;
    }
    for (int level = 0; level < kFridgeLevels; ++level)
        for (int k = 0; k < kSlotCounts[level]; ++k) {
            wchar_t name[64];
            std::swprintf(name, 64, kSlotFormats[level], k + 1);
            qelgame::CTriangleObject3D slot(m_core);
            if (slot.LoadModel(kTriggerFile, name, 9, 0) > 0)
                m_positions[static_cast<size_t>(level)][static_cast<size_t>(k)] = slot.GetPosition3D();
        }
}

void CKitchen::Release(int flags)
{
    qelgame::CGUIForm::Release(flags);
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
    return 1;
}

int CKitchen::UnLoad(int flags)
{
    qelgame::CGUIForm::UnLoad(flags);
    for (auto* packet : m_packets)
        if (packet) packet->UnLoad(flags);
    return 1;
}
