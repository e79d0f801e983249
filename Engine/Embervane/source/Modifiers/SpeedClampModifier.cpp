#include "Modifiers/SpeedClampModifier.h"

#include <cmath>
#if defined(__SSE2__)
#include <xmmintrin.h>
#endif
#include "Particles/Particle.h"
#include "Settings/SettingsReader.h"

namespace Embervane {

void CSpeedClampModifier::LoadContent(TiXmlElement* element)
{
    CModifier::LoadContent(element);
    Settings::ReadFloat(element, L"MaximumSpeed", MaximumSpeed);
}

void CSpeedClampModifier::Process(float, CParticle* p)
{
    if (!Acts(p)) return;
    const float s2 = p->Speed.x * p->Speed.x + p->Speed.z * p->Speed.z;
    if (!(MaximumSpeed * MaximumSpeed < s2)) return;
    const float len = std::sqrt(s2);
    p->Speed.x = p->Speed.x / len * MaximumSpeed;
    p->Speed.z = p->Speed.z / len * MaximumSpeed;
}

void CSpeedClampModifier::ProcessAll(float dt, CParticle* const* particles, size_t count)
{
    if (!Enabled) return;  // as Acts() for every particle
    size_t i = 0;
#if defined(__SSE2__)
    auto sx = [](const CParticle* p) { return p ? p->Speed.x : 0.0f; };
    auto sz = [](const CParticle* p) { return p ? p->Speed.z : 0.0f; };
    const __m128 maximum = _mm_set1_ps(MaximumSpeed), square = _mm_set1_ps(MaximumSpeed * MaximumSpeed);
    for (; i + 4 <= count; i += 4) {
        CParticle* const* q = particles + i;
        const __m128 x = _mm_setr_ps(sx(q[0]), sx(q[1]), sx(q[2]), sx(q[3]));
        const __m128 z = _mm_setr_ps(sz(q[0]), sz(q[1]), sz(q[2]), sz(q[3]));
        const __m128 s2 = _mm_add_ps(_mm_mul_ps(x, x), _mm_mul_ps(z, z));
        const int over = _mm_movemask_ps(_mm_cmplt_ps(square, s2));  // false for NaN, as in Process
        if (!over) continue;
        const __m128 len = _mm_sqrt_ps(s2);
        alignas(16) float nx[4], nz[4];
        _mm_store_ps(nx, _mm_mul_ps(_mm_div_ps(x, len), maximum));
        _mm_store_ps(nz, _mm_mul_ps(_mm_div_ps(z, len), maximum));
        for (int k = 0; k < 4; ++k) {
            CParticle* p = q[k];
            if (!(over >> k & 1) || !p || !p->IsAlive) continue;
            p->Speed.x = nx[k];
            p->Speed.z = nz[k];
        }
    }
#endif
    for (; i < count; ++i) CSpeedClampModifier::Process(dt, particles[i]);
}

} // namespace Embervane
