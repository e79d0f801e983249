// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Blends over a particle's life shared by the colour, opacity and scale modifiers.
#include "Particles/ParticleBlock.h"

namespace Embervane {

inline float LifeFraction(const SParticleRef& p) { return p.age / p.liveTime; }

// Initial -> Middle until the middle position m of the life, then Middle -> Final.
// The end of the second leg is 1.000001 held in single precision, not 1.
inline float ThreePoint(const SParticleRef& p, float initial, float middle, float final, float m)
{
    const float f = p.age / p.liveTime;
    if (p.liveTime * m > p.age) return initial + (f / m) * (middle - initial);
    return middle + ((f - m) / (1.000001f - m)) * (final - middle);
}

} // namespace Embervane
