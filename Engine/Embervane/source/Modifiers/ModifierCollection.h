// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ordered modifiers of one emitter; owns them. Later modifiers see what
// earlier ones wrote, so the file order decides which write wins.
#include <cstddef>
#include <vector>

namespace Embervane {

class CModifier;
class CParticle;
struct SParticleBlock;

class ModifierCollection {
public:
    ModifierCollection() = default;
    virtual ~ModifierCollection();
    // Owning list: a copy would delete every modifier twice.
    ModifierCollection(const ModifierCollection&) = delete;
    ModifierCollection& operator=(const ModifierCollection&) = delete;

    void Add(CModifier* modifier);
    int Count() const { return static_cast<int>(m_modifiers.size()); }
    CModifier*& operator[](int index) { return m_modifiers[static_cast<size_t>(index)]; }
    // Takes out every entry equal to it, then deletes it once; null does nothing.
    void Remove(CModifier* modifier);
    // Each modifier in turn on one particle, disabled ones included (each
    // Process tests its own switch).
    void RunProcessors(float dt, CParticle* particle);
    // The same over a run of live particles, modifier by modifier (see CModifier::ProcessBlock).
    void RunProcessors(float dt, const SParticleBlock& block);

private:
    std::vector<CModifier*> m_modifiers;
};

} // namespace Embervane
