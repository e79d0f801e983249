// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live particles of an emitter, one contiguous array per field, in
// release order (the order they are drawn in). Allocated once when the
// emitter loads its pool; release appends, death removes by moving the
// survivors down in the same pass that updates them. Each entry keeps the
// index of its particle in the pool (its identity for the free list).
#include <cstddef>
#include <memory>
#include <vector>
#include "Particles/ParticleBlock.h"

namespace Embervane {

class CParticleArrays {
public:
    // Room for capacity particles, empty; kept as it is when it already has that room.
    void Allocate(size_t capacity);
    void Release();
    size_t Size() const { return m_size; }
    size_t Capacity() const { return m_capacity; }
    bool Empty() const { return m_size == 0; }
    // Bytes held per particle of the capacity.
    size_t BytesPerParticle() const;

    // Entries begin .. end - 1 (life left null: the caller fills it).
    SParticleBlock Block(size_t begin, size_t end) const
    {
        SParticleBlock b;
        for (int k = 0; k < SParticleBlock::kFields; ++k)
            b.f[k] = Field(static_cast<SParticleBlock::Field>(k)) + begin;
        b.smoothing = const_cast<uint8_t*>(m_smoothing.data()) + begin;
        b.count = end > begin ? end - begin : 0;
        b.life = nullptr;
        return b;
    }
    SParticleBlock All() const { return Block(0, m_size); }
    float* Field(SParticleBlock::Field f) const { return m_data + static_cast<size_t>(f) * m_stride; }
    int Slot(size_t i) const { return m_slots[i]; }

    // Appends a released particle (its PoolIndex is its slot); false when full.
    bool Append(const CParticle& p);
    // Entry from goes to place to (to < from); the entry at to is overwritten.
    void Move(size_t from, size_t to);
    void Truncate(size_t n) { if (n < m_size) m_size = n; }
    void Clear() { m_size = 0; }

private:
    // Not cleared: an entry's fields are all written when its particle is
    // released, before anything reads them.
    std::unique_ptr<float[]> m_storage;
    size_t m_storageFloats = 0;
    float* m_data = nullptr;
    std::vector<int> m_slots;
    std::vector<uint8_t> m_smoothing;
    size_t m_stride = 0;
    size_t m_capacity = 0;
    size_t m_size = 0;
};

} // namespace Embervane
