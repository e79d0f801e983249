// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for the modifier tests: a live particle at a given age and
// a Modifier element parsed from text.
#include "EmbervaneFixture.h"

#include "Modifiers/Modifier.h"
#include "Modifiers/ModifierCollection.h"
#include "Particles/ParticleArrays.h"
#include "Particles/ParticleTexture.h"

namespace embervane_test {

inline Embervane::CParticleTexture LiveParticle(float age, float liveTime)
{
    Embervane::CParticleTexture p;
    p.IsAlive = true;
    p.Age = age;
    p.LiveTime = liveTime;
    return p;
}

// Runs the chain over p as the emitter does each frame: as a run of live particles.
inline void RunChain(Embervane::ModifierCollection& chain, float dt, Embervane::CParticle& p)
{
    Embervane::CParticleArrays arrays;
    arrays.Allocate(1);
    ASSERT_TRUE(arrays.Append(p));
    Embervane::SParticleBlock run = arrays.All();
    const float life = p.Age / p.LiveTime;
    run.life = &life;
    chain.RunProcessors(dt, run);
    run.Load(0, p);
}

// Loads the modifier from <Modifier>body</Modifier>.
template <class T> T Loaded(const std::string& body)
{
    T m;
    XmlSnippet xml("<Modifier>" + body + "</Modifier>");
    EXPECT_TRUE(xml.ok);
    m.LoadContent(xml.Root());
    return m;
}

} // namespace embervane_test
