// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One friend of the friends tab: a card turning in the fan (its phase is the
// turn, 0.5 facing the player), the flat card face shown while it faces the
// player, and the friend's small and large portraits. The state says whether
// the player has met the friend: 0 met (an earlier level), 2 the friend of the
// current level, 3 not yet.
#include <string>

#include "qelmath/Vec.h"

class CSimpleFrameAnim;
namespace qelgame {
class CGameCore;
class CStaticObject3D;
} // namespace qelgame

class CFriendCard {
public:
    static constexpr int kTypeCount = 21;
    static constexpr const wchar_t* kAnimationFile = L"Data\\Velmo\\XMLs\\FrameAnimations\\RotatingCard.xml";
    static constexpr const wchar_t* kCardModel = L"Vm_soc_menu_kart_01.QELM";
    static constexpr const wchar_t* kAvatarModel = L"Vm_soc_menu_ava_01.QELM";
    enum EState { kMet = 0, kCurrent = 2, kUnknown = 3 };

    explicit CFriendCard(qelgame::CGameCore* core) : m_core(core) {}
    ~CFriendCard();
    CFriendCard(const CFriendCard&) = delete;
    CFriendCard& operator=(const CFriendCard&) = delete;

    // The friend type's name ("repper" .. "acter"); empty outside 0..20.
    static const wchar_t* TypeName(int type);
    // The shared texture of the card's face: a friend not yet met shows a silhouette with a question mark.
    static const std::wstring& FaceTexture(int state);

    void Load(int type);
    void SetPhase(float phase);
    float GetPhase() const;   // -1 without animation
    void SetX(float x);
    void SetScale(float scale);
    int HitTest(float x, float y, float z) const;
    void Update(float dt);
    void Render();
    void LoadResources(int flags);
    void UnLoadResources(int flags);
    void Release();

    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    CSimpleFrameAnim* Animation() const { return m_animation; }
    qelgame::CStaticObject3D* Overlay() const { return m_overlay; }
    qelgame::CStaticObject3D* SmallAvatar() const { return m_smallAvatar; }
    qelgame::CStaticObject3D* LargeAvatar() const { return m_largeAvatar; }

private:
    qelgame::CStaticObject3D* LoadPart(const wchar_t* file, const std::wstring& name);
    bool Known() const { return m_state == kMet || m_state == kCurrent; }

    qelgame::CGameCore* m_core;
    CSimpleFrameAnim* m_animation = nullptr;
    qelgame::CStaticObject3D* m_overlay = nullptr;
    qelgame::CStaticObject3D* m_smallAvatar = nullptr;
    qelgame::CStaticObject3D* m_largeAvatar = nullptr;
    int m_state = kUnknown;
};
