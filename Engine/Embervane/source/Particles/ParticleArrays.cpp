// SPDX-License-Identifier: GPL-3.0-or-later
#include "Particles/ParticleArrays.h"

namespace Embervane {

// An unchanged capacity with storage already present returns early, keeping m_size and every
// entry. Any other call empties the arrays.
void CParticleArrays::Allocate(size_t capacity)
{
    if (capacity == m_capacity && m_data) return;  // already there, with its particles
    m_size = 0;
    // Each field starts on a 64-byte line: rows of 16 floats.
    m_stride = (capacity + 15) / 16 * 16;
    m_storageFloats = m_stride * SParticleBlock::kFields + 16;
    m_storage.reset(new float[m_storageFloats]);
    auto base = reinterpret_cast<uintptr_t>(m_storage.get());
    // The 16 spare floats absorb the round-up of the base address to the next multiple of 64,
    // which moves it by at most 60 bytes. Because the stride is a multiple of 16 floats, every
    // field then starts on a 64-byte boundary.
    m_data = reinterpret_cast<float*>((base + 63) / 64 * 64);
    m_slots.assign(capacity, 0);
    m_smoothing.assign(capacity, 1);
    m_capacity = capacity;
}

void CParticleArrays::Release()
{
    m_storage.reset();
    m_storageFloats = 0;
    // All sizes drop to 0, and m_data becomes null, so a later Allocate always rebuilds.
    m_slots = {};
    m_smoothing = {};
    m_data = nullptr;
    m_stride = m_capacity = m_size = 0;
}

size_t CParticleArrays::BytesPerParticle() const
{
    if (m_capacity == 0) return 0;
    const size_t bytes = m_storageFloats * sizeof(float) + m_slots.capacity() * sizeof(int) +
                         m_smoothing.capacity();
    // The division rounds up. With capacity 100 and vectors holding exactly 100 entries, 13952 +
    // 400 + 100 = 14452 bytes gives 145.
    return (bytes + m_capacity - 1) / m_capacity;
}

bool CParticleArrays::Append(const CParticle& p)
{
    // A full array returns false without writing anything.
    if (m_size >= m_capacity) return false;
    // Store fills every float field of the new entry and its smoothing flag, so no stale value is
    // read later.
    Block(m_size, m_size + 1).Store(0, p);
    m_slots[m_size] = p.PoolIndex;
    ++m_size;
    return true;
}

void CParticleArrays::Move(size_t from, size_t to)
{
    // This copies every float field, then the slot and the smoothing flag. The entry at from keeps
    // its values.
    for (int k = 0; k < SParticleBlock::kFields; ++k) {
        float* f = Field(static_cast<SParticleBlock::Field>(k));
        f[to] = f[from];
    }
    m_slots[to] = m_slots[from];
    m_smoothing[to] = m_smoothing[from];
}

} // namespace Embervane
