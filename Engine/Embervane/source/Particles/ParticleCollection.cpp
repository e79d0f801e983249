// SPDX-License-Identifier: GPL-3.0-or-later
#include "Particles/ParticleCollection.h"
#include "Particles/Particle.h"

namespace Embervane {

// Only the capacity is stored; nothing is reserved until Load.
ParticleCollection::ParticleCollection(qelgame::CGameCore* core, int capacity)
    : m_core(core), m_capacity(capacity) {}

// The collection owns its particles, so destruction deletes each of them.
ParticleCollection::~ParticleCollection() { UnLoad(); }

void ParticleCollection::Load()
{
    // Storage is reserved only for a positive capacity and an empty pool, so a second Load does
    // nothing. Reserving creates no particles; AddParticle fills the pool.
    if (m_capacity >= 1 && m_particles.empty()) {
        m_particles.reserve(static_cast<size_t>(m_capacity));
        m_free.reserve(static_cast<size_t>(m_capacity));
    }
}

// The free list is LIFO, and an empty list gives -1. For example, after AddParticle for indices 0,
// 1 and 2, index 2 comes out first.
int ParticleCollection::PopFreeIndex()
{
    if (m_free.empty()) return -1;
    const int index = m_free.back();
    m_free.pop_back();
    return index;
}

void ParticleCollection::AddParticle(CParticle* particle)
{
    // A particle's index is its position in m_particles, which PoolIndex records.
    const int index = static_cast<int>(m_particles.size());
    if (particle) particle->PoolIndex = index;
    // A new particle starts on the free list. A null pointer still takes an index and a free
    // entry.
    m_free.push_back(index);
    m_particles.push_back(particle);
}

CParticle* ParticleCollection::PopFreeParticle()
{
    if (m_free.empty()) return nullptr;
    // When the last free index points at a null slot, this returns nullptr and leaves that index
    // on the list.
    return m_particles[static_cast<size_t>(m_free.back())] ? m_particles[static_cast<size_t>(PopFreeIndex())]
                                                           : nullptr;
}

void ParticleCollection::PushFreeParticle(CParticle* particle)
{
    // A null particle is ignored; otherwise its PoolIndex goes back to PushFreeIndex.
    if (particle) PushFreeIndex(particle->PoolIndex);
}

void ParticleCollection::SetRecord(int index, CParticle* particle)
{
    // index must already be in range, because operator[] does no check. The old occupant is
    // deleted, and the free list is left unchanged.
    CParticle*& slot = m_particles[static_cast<size_t>(index)];
    delete slot;
    slot = particle;
    if (particle) particle->PoolIndex = index;
}

void ParticleCollection::UnLoad()
{
    // Every held particle is deleted, so pointers handed out earlier must not be used afterwards.
    for (CParticle* p : m_particles) delete p;
    m_particles.clear();
    m_free.clear();
}

void ParticleCollection::ResizeCollection(int n)
{
    // The pool is emptied first, so after resizing it must be refilled with AddParticle. A value
    // of n at or below 0 leaves nothing reserved.
    UnLoad();
    m_capacity = n;
    if (n > 0) {
        m_particles.reserve(static_cast<size_t>(n));
        m_free.reserve(static_cast<size_t>(n));
    }
}

} // namespace Embervane
