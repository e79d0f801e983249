// SPDX-License-Identifier: GPL-3.0-or-later
#include "Particles/ParticleBlock.h"

#include <array>

namespace Embervane {

// Each field of the record, in the order of Field.
template <class P> auto SParticleBlock::FieldsOf(P& p)
{
    // The order must match the Field enum, because Load and Store pair pointer k with f[k]. P may
    // be CParticle or const CParticle, giving float* or const float*. The private cos/sin cache is
    // reachable here through the friend declaration.
    return std::array<decltype(&p.Age), SParticleBlock::kFields>{
        &p.Position.x, &p.Position.y, &p.Position.z, &p.Speed.x, &p.Speed.y, &p.Speed.z, &p.Impulse.x,
        &p.Impulse.y, &p.Impulse.z, &p.ResistanceForce.x, &p.ResistanceForce.y, &p.ResistanceForce.z,
        &p.Resistance, &p.Color.Red, &p.Color.Green, &p.Color.Blue, &p.OpacityNormal, &p.OpacityOverlay,
        &p.Scale.x, &p.Scale.y, &p.Scale.z, &p.ReleaseScale.x, &p.ReleaseScale.y, &p.ReleaseScale.z,
        &p.Rotation, &p.RotationRate, &p.Age, &p.LiveTime, &p.m_cosSinAngle, &p.m_cos, &p.m_sin};
}

void SParticleBlock::Load(size_t i, CParticle& p) const
{
    const auto fields = FieldsOf(p);
    // This also overwrites the record's cos/sin cache with entry i. PoolIndex and IsAlive keep
    // their values.
    for (int k = 0; k < kFields; ++k) *fields[static_cast<size_t>(k)] = f[k][i];
    p.Smoothing = smoothing[i] != 0;
}

void SParticleBlock::Store(size_t i, const CParticle& p) const
{
    const auto fields = FieldsOf(p);
    for (int k = 0; k < kFields; ++k) f[k][i] = *fields[static_cast<size_t>(k)];
    // Smoothing lives in its own byte array rather than among the float fields, so it is written
    // as 1 or 0 here.
    smoothing[i] = p.Smoothing ? 1 : 0;
}

} // namespace Embervane
