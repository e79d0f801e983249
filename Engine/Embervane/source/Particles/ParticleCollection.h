// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed pool of an emitter's particles with a stack of free indices:
// the last particle freed is the next one released. An emitter keeps the
// fields of its particles in arrays (CParticleArrays) and fills its pool with
// empty slots; the record of a slot is made only when someone asks to see it.
#include <cstddef>
#include <vector>

namespace qelgame { class CGameCore; }

namespace Embervane {

class CParticle;

class ParticleCollection {
public:
    ParticleCollection(qelgame::CGameCore* core, int capacity);
    virtual ~ParticleCollection();
    // The pool owns its particles: a copy would delete them twice.
    ParticleCollection(const ParticleCollection&) = delete;
    ParticleCollection& operator=(const ParticleCollection&) = delete;

    int Count() const { return m_capacity; }
    int Held() const { return static_cast<int>(m_particles.size()); }
    int FreeCount() const { return static_cast<int>(m_free.size()); }
    bool IsAddParticle() const { return static_cast<int>(m_particles.size()) < m_capacity; }
    CParticle* At(int i) const { return m_particles[static_cast<size_t>(i)]; }

    void Load();
    // A new slot, free, whose index becomes the particle's PoolIndex. The
    // particle becomes the slot's record; null adds a slot without one (see Record).
    void AddParticle(CParticle* particle);
    // The record of the last slot freed; null when none is free. A slot
    // without a record is not handed out this way: it stays free (see PopFreeIndex).
    CParticle* PopFreeParticle();
    // Frees the particle's slot (its PoolIndex).
    void PushFreeParticle(CParticle* particle);
    // The same by index, for pools kept as arrays: the last index freed, -1 when none is free.
    int PopFreeIndex();
    void PushFreeIndex(int index) { m_free.push_back(index); }
    // The record of a slot, null until SetRecord gives it one; the pool owns it.
    CParticle* Record(int index) const { return m_particles[static_cast<size_t>(index)]; }
    void SetRecord(int index, CParticle* particle);
    void UnLoad();
    void ResizeCollection(int n);

private:
    std::vector<CParticle*> m_particles;
    // Kept from the constructor in the pool's field order; the pool itself
    // has no use for it.
    [[maybe_unused]] qelgame::CGameCore* m_core;
    std::vector<int> m_free;
    int m_capacity;
};

} // namespace Embervane
