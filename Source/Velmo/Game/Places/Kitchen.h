// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kitchen, one for the game: its background and furniture, the kitchen
// goods the character owns, the fridge of the character's level with its food
// packets, and a back button. The home screen fades and zooms it in to eat:
// a click on a packet eats it. The electronics store shows it as a backdrop.
#include <array>

#include "qelgame/GUIForm.h"
#include "qelmath/Vec.h"

namespace qelgame {
class CGUIButton;
class CMouseCursor;
class CStaticObject3D;
class CTriangleObject3D;
} // namespace qelgame
class CHomeInterface;

class CKitchen : public qelgame::CGUIForm {
public:
    static constexpr const wchar_t* kLayoutFile = L"Data\\Velmo\\XMLs\\Kitchen.xml";
    static constexpr const wchar_t* kStuffFile = L"Data\\Velmo\\XMLs\\KitchenStuff.xml";
    static constexpr const wchar_t* kModelFile = L"Vm_kuhnya_menu_01.QELM";
    static constexpr const wchar_t* kTriggerFile = L"Vm_kuhnya_menu_01.QELT";
    static constexpr int kFridgeLevels = 3;
    static constexpr int kMaxPackets = 15;

    CKitchen(qelgame::CGameCore* core, CHomeInterface* owner = nullptr);
    ~CKitchen() override;
    CKitchen(const CKitchen&) = delete;
    CKitchen& operator=(const CKitchen&) = delete;

    virtual void LoadForm();
    void Release(int flags = 0) override;
    // Hides the kitchen; the owning home slides its panel back in.
    void Close();
    void SetOwner(CHomeInterface* owner) { m_owner = owner; }
    CHomeInterface* Owner() const { return m_owner; }
    void SetStuffAlpha(float alpha);
    void RenderStuff();
    void RenderFridge();
    void RenderBackButton();
    // The clock, drawn in front of the pieces.
    qelgame::CGUIBaseObject* Front() const { return m_furniture; }
    // Fill and empty g_KitchenStuffObjects (one loading step per object).
    static void LoadKitchenStuff(qelgame::CGameCore* core, const wchar_t* path);
    static void ReleaseStuff();

    using qelgame::CGUIForm::Load;
    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    // The fridge level (0..2) of a fridge id 5001..5003, else -1.
    static int FridgeLevel(int fridgeId);
    static int PacketSlots(int level);
    // Where packet k (0-based) of a level stands; the origin when its trigger was missing.
    const qelmath::Vec3& PacketPosition(int level, int k) const;
    qelgame::CStaticObject3D* PacketModel(int kind) const;   // 1..3

private:
    void FindChildren();
    void LoadModels();
    void EatAt(qelgame::CMouseCursor* cursor);
    void Eat(int32_t& slot);

    CHomeInterface* m_owner;
    qelgame::CGUIBaseObject* m_back = nullptr;
    qelgame::CGUIBaseObject* m_furniture = nullptr;
    std::array<qelgame::CGUIBaseObject*, kFridgeLevels> m_ownFridges{};
    qelgame::CGUIBaseObject* m_noFridge = nullptr;
    qelgame::CGUIButton* m_bBack = nullptr;
    std::array<qelgame::CStaticObject3D*, 3> m_packets{};
    qelgame::CTriangleObject3D* m_pick = nullptr;
    std::array<std::array<qelmath::Vec3, kMaxPackets>, kFridgeLevels> m_positions{};
};
