#pragma once
// Blends over a particle's life shared by the colour, opacity and scale modifiers.
#include <cstddef>
#include "Particles/Particle.h"
#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace Embervane {

inline float LifeFraction(const CParticle& p) { return p.Age / p.LiveTime; }

// LifeFraction of count particles into out, four divisions at a time (each
// lane is the same division as the scalar one). A null particle gives 0.
inline void LifeFractions(CParticle* const* particles, size_t count, float* out)
{
    auto age = [](const CParticle* p) { return p ? p->Age : 0.0f; };
    auto life = [](const CParticle* p) { return p ? p->LiveTime : 1.0f; };
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        CParticle* const* q = particles + i;
        const __m128 a = _mm_setr_ps(age(q[0]), age(q[1]), age(q[2]), age(q[3]));
        const __m128 l = _mm_setr_ps(life(q[0]), life(q[1]), life(q[2]), life(q[3]));
        _mm_storeu_ps(out + i, _mm_div_ps(a, l));
    }
#endif
    for (; i < count; ++i) out[i] = age(particles[i]) / life(particles[i]);
}

// Initial -> Middle until the middle position m of the life, then Middle -> Final.
// The end of the second leg is 1.000001 held in single precision, not 1.
inline float ThreePoint(const CParticle& p, float initial, float middle, float final, float m)
{
    const float f = p.Age / p.LiveTime;
    if (p.LiveTime * m > p.Age) return initial + (f / m) * (middle - initial);
    return middle + ((f - m) / (1.000001f - m)) * (final - middle);
}

} // namespace Embervane
