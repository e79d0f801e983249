// SPDX-License-Identifier: GPL-3.0-or-later
// Records of the live particles for whoever asks for the live list: made on
// the first request, then read in before and written out after every
// operation on the particles.
#include "Emitters/BasicEmitter.h"

#include <algorithm>
#include "Particles/ParticleCollection.h"
#include "Particles/ParticleModel.h"

namespace Embervane {

const std::vector<CParticle*>& CBasicEmitter::GetLiveParticles() const
{
    if (!m_recordsOut) {
        m_recordsOut = true;
        RecordsOut();
    }
    return m_live;
}

CParticle* CBasicEmitter::NewRecord() const
{
    if (ParticleType == ParticleModelType) return new CParticleModel(m_model);
    return new CParticleTexture();
}

void CBasicEmitter::RecordsIn() const
{
    if (!m_recordsOut) return;
    m_overlayZero = false;  // a record may have been given an overlay opacity
    const SParticleBlock all = m_arrays.All();
    const size_t n = std::min(all.count, m_live.size());
    for (size_t i = 0; i < n; ++i) all.Store(i, *m_live[i]);
}

void CBasicEmitter::RecordsOut() const
{
    if (!m_recordsOut) return;
    const SParticleBlock all = m_arrays.All();
    m_live.resize(all.count);
    for (size_t i = 0; i < all.count; ++i) {
        const int slot = m_arrays.Slot(i);
        CParticle* r = m_pool->Record(slot);
        if (!r) {
            r = NewRecord();
            m_pool->SetRecord(slot, r);
        }
        all.Load(i, *r);
        r->IsAlive = true;
        m_live[i] = r;
    }
}

size_t CBasicEmitter::BytesPerParticle() const
{
    const size_t n = static_cast<size_t>(m_pool->Count() > 0 ? m_pool->Count() : 0);
    if (n == 0) return 0;
    // The arrays, the pool's slot and free index, the last place of the slot.
    const size_t pool = m_arrays.BytesPerParticle() + sizeof(CParticle*) + sizeof(int) + sizeof(qelmath::Vec3);
    const size_t buffers = m_positionBuffer.GetSize() + m_colorBuffer.GetSize() + m_overlayBuffer.GetSize();
    return pool + (buffers + n - 1) / n;
}

} // namespace Embervane
