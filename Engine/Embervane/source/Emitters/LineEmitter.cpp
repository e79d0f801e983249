// SPDX-License-Identifier: GPL-3.0-or-later
#include "Emitters/LineEmitter.h"

#include <cmath>
#include "Particles/Particle.h"
#include "Particles/ParticleCollection.h"
#include "Settings/SettingsReader.h"
#include "Values/RandomHelpers.h"

namespace Embervane {

// Marks the emitter as a line emitter, the value 1 of EmitterTypes.
CLineEmitter::CLineEmitter(qelgame::CGameCore* core, int particlesCount) : CBasicEmitter(core, particlesCount)
{
    m_emitterType = LineEmitterType;
}

// Read back from the stored cosine and sine, so the result lies between -π and π. An angle of 4
// set earlier reads back as about 4 - 2π, or -2.28.
float CLineEmitter::Angle() const { return std::atan2(m_sin, m_cos); }

// The cosine and sine are kept instead of the angle, so each particle is placed without
// trigonometry.
void CLineEmitter::Angle(float radians)
{
    m_cos = std::cos(radians);
    m_sin = std::sin(radians);
}

int CLineEmitter::LoadContent(TiXmlElement* element, unsigned flags)
{
    // The line settings are read after the base settings. Keys that are absent leave Length, Angle
    // and the flags as they were.
    CBasicEmitter::LoadContent(element, flags);  // result superseded by the set-up below
    float v = 0.0f;
    if (Settings::ReadFloat(element, L"Length", v)) Length(v);
    if (Settings::ReadFloat(element, L"Angle", v)) Angle(v);
    Settings::ReadBool(element, L"Rectilinear", Rectilinear);
    Settings::ReadBool(element, L"EmitBothWays", EmitBothWays);
    return InitializeParticlesBuffer(flags);
}

void CLineEmitter::NextParticleParameters(CParticle* p)
{
    // With Length 200 the half length is 100, so the start lies between 100 units either side of
    // the centre, along (cos, sin) in X-Z.
    const float d = RandomFloat(-m_halfLength, m_halfLength);
    // Unlike the point emitter, the emitter's own position is part of the start.
    p->Position = GetPosition3D() + EmitterPosition + qelmath::Vec3(d * m_cos, 0.0f, d * m_sin);
    if (!(OffsetStartPosition == qelmath::Vec3())) {
        p->Position.x += RandomFloat(-OffsetStartPosition.x, OffsetStartPosition.x);
        p->Position.z += RandomFloat(-OffsetStartPosition.z, OffsetStartPosition.z);
    }
    // Only the x and z of the speed are replaced. Its y stays as the base set-up left it.
    if (!Rectilinear) return;
    const qelmath::Vec3& v = ReleaseSpeed.Value;
    float s = v.x * v.x + v.y * v.y + v.z * v.z;
    // The magnitude of ReleaseSpeed. The square root is skipped when it already equals 1.
    if (s != 1.0f) s = std::sqrt(s);
    // (sin, -cos) is the segment's direction turned a quarter turn. At angle 0 the segment runs
    // along X and particles leave along -Z at speed s.
    p->Speed.x = s * m_sin;
    p->Speed.z = -s * m_cos;
    if (EmitBothWays && RandomBool()) {
        p->Speed.x = -p->Speed.x;
        p->Speed.z = -p->Speed.z;
    }
}

CBasicEmitter* CLineEmitter::Clone()
{
    auto* copy = new CLineEmitter(m_core, m_pool->Count());
    CloneBaseSettings(copy);
    copy->m_halfLength = m_halfLength;
    // The angle goes through atan2 and back to cosine and sine, so the copy's values may differ
    // from the original's in the last bits.
    copy->Angle(Angle());
    copy->Rectilinear = Rectilinear;
    copy->EmitBothWays = EmitBothWays;
    return copy;
}

} // namespace Embervane
