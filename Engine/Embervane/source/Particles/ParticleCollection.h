#pragma once
// The fixed pool of an emitter's particles with a stack of free indices:
// the last particle freed is the next one released.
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
    void AddParticle(CParticle* particle);
    CParticle* PopFreeParticle();
    void PushFreeParticle(CParticle* particle);
    void UnLoad();
    void ResizeCollection(int n);

private:
    std::vector<CParticle*> m_particles;
    qelgame::CGameCore* m_core;
    std::vector<int> m_free;
    int m_capacity;
};

} // namespace Embervane
