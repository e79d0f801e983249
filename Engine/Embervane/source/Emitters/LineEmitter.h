// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Releases particles from random points of a segment in the X-Z plane,
// centred on the start point, optionally sent off at right angles to it.
#include "Emitters/BasicEmitter.h"

namespace Embervane {

class CLineEmitter : public CBasicEmitter {
public:
    CLineEmitter(qelgame::CGameCore* core, int particlesCount);

    int Render() override { return CBasicEmitter::Render(); }
    int Update(float dt, qelgame::CMouseCursor* cursor) override { return CBasicEmitter::Update(dt, cursor); }
    void NextParticleParameters(CParticle* particle) override;
    CBasicEmitter* Clone() override;
    int LoadContent(TiXmlElement* element, unsigned flags) override;

    float Length() const { return m_halfLength * 2.0f; }
    void Length(float length) { m_halfLength = length * 0.5f; }
    float Angle() const;
    void Angle(float radians);

    bool Rectilinear = false;
    bool EmitBothWays = false;

private:
    float m_halfLength = 100.0f;
    float m_cos = 1.0f;
    float m_sin = 0.0f;
};

} // namespace Embervane
