// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A palm of the city map or the main menu: a trunk and a crown from one model
// file, swaying in a slow wind. The trunk leans a little, the crown twice as
// much and rides on the trunk's top. Either part may be missing.
#include "qelgame/BaseObject.h"
#include "qelmath/Vec.h"

namespace qelgame { class CStaticObject3D; }

class CPalm : public qelgame::CBaseObject {
public:
    static constexpr float kTrunkHeight = 100.0f;   // the depth (y) trunk and crown are drawn at
    static constexpr float kSwayRate = 0.6f;        // radians of sway phase per second

    // Null names (or a null file) leave that part out.
    CPalm(qelgame::CGameCore* core, const wchar_t* modelFile, const wchar_t* crownName, const wchar_t* trunkName);
    ~CPalm() override;
    CPalm(const CPalm&) = delete;
    CPalm& operator=(const CPalm&) = delete;

    // The trunk's position, else the crown's, else zero.
    qelmath::Vec3 GetPosition() const;

    int Load(int flags) override;
    int UnLoad(int flags) override;
    int Update(float dt, qelgame::CMouseCursor* cursor) override;
    int Render() override;

    qelgame::CStaticObject3D* GetCrown() const { return m_crown; }
    qelgame::CStaticObject3D* GetTrunk() const { return m_trunk; }
    float GetCrownDistance() const { return m_crownDistance; }
    float GetPhase() const { return m_phase; }
    float GetTrunkAngle() const { return m_trunkAngle; }

private:
    qelgame::CStaticObject3D* m_crown = nullptr;   // owned
    qelgame::CStaticObject3D* m_trunk = nullptr;   // owned
    float m_crownDistance = 0.0f;
    float m_phase = 0.0f;
    float m_trunkAngle = 0.0f;
};
