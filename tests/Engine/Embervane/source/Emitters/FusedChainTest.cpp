// SPDX-License-Identifier: GPL-3.0-or-later
// The common chains (colour, scale, linear gravity, damping) run in one pass
// with motion; every particle must end exactly where the modifier-by-modifier
// passes put it, whatever the order of the chain, with and without drag, with
// births and deaths on the way.
#include "EmbervaneFixture.h"

#include <array>
#include <cstring>
#include "Emitters/FusedChain.h"
#include "Modifiers/ColorModifier.h"
#include "Modifiers/DampingModifier.h"
#include "Modifiers/LinearGravityModifier.h"
#include "Modifiers/ModifierCollection.h"
#include "Modifiers/ScaleModifier.h"

using namespace Embervane;

namespace {

// Changes nothing, and no fused pass knows it: a chain holding it runs
// modifier by modifier.
class CUnfusedMarker : public CModifierOf<CUnfusedMarker> {
public:
    // The marker passes SpeedClampModifierType to its base, and its Apply leaves the particle as
    // it was. Appending it changes only the route through the chain, never the values.
    CUnfusedMarker() : CModifierOf(SpeedClampModifierType) {}
    void Apply(float, const SParticleRef&) const {}
};

// These are the chain links. DisabledColor is a colour modifier switched off, to check a disabled
// link inside a chain.
enum EKind { Color, Scale, Gravity, Damping, DisabledColor };

// Each call makes a new modifier that is handed straight to the collection's Add. It returns
// nullptr only for a value outside EKind.
CModifier* Make(EKind kind)
{
    switch (kind) {
    case Color: {
        auto* m = new CColorModifier();
        m->InitialColor = CColorFloat3(0.1f, 0.7f, 0.3f);
        m->UltimateColor = CColorFloat3(0.9f, 0.2f, 0.6f);
        return m;
    }
    case Scale: {
        auto* m = new CScaleModifier();
        m->InitialScale = 1.3f;
        m->UltimateScale = 0.2f;
        return m;
    }
    case Gravity: {
        auto* m = new CLinearGravityModifier();
        m->Gravity = {3.0f, 0.0f, -9.5f};
        return m;
    }
    case Damping: {
        auto* m = new CDampingModifier();
        m->DampingCoefficient = 0.7f;
        return m;
    }
    case DisabledColor: {
        auto* m = new CColorModifier();
        m->Enabled = false;
        return m;
    }
    }
    return nullptr;
}

class FusedChain : public embervane_test::EmbervaneTest {
protected:
    using Fields = std::array<float, 15>;
    // The live particles' fields after 90 frames of an emitter with this chain.
    std::vector<Fields> Run(const std::vector<EKind>& chain, bool drag, bool unfused)
    {
        // The same seed in both runs makes them release the same particles, so the two lists can
        // be compared index by index.
        qel::SRand(7);
        auto e = TexturedEmitter(400);
        // Wide variations give every particle its own speed, impulse, life, rotation and scale,
        // and `drag` switches resistance on.
        e->ReleaseSpeed = CVariableFloat3({5, 1, 20}, {40, 10, 40});
        e->ReleaseImpulse = CVariableFloat3({1, 0, -2}, {3, 1, 3});
        e->ParticleLiveTime = CVariableFloat(0.6f, 0.5f);
        e->ReleaseResistance = CVariableFloat(drag ? 0.01f : 0.0f, drag ? 0.01f : 0.0f);
        e->RotationVector = CVariableFloat(1.0f, 2.0f);
        e->ReleaseScale = CVariableFloat3({1, 1, 1}, {0.5f, 0.5f, 0.5f});
        e->ParticlesPerTick = CVariableInt(9, 3);
        e->TicksPerSecond = 60.0f;
        for (EKind k : chain) e->GetModifiers()->Add(Make(k));
        // Appending the marker makes the whole chain run modifier by modifier, which is the
        // reference the fused run is held to.
        if (unfused) e->GetModifiers()->Add(new CUnfusedMarker());
        float clock = 0.0f;
        // 90 frames of 1/60 s is 1.5 s, against lives of 0.6 ± 0.5 s, so particles are born and
        // die during the run.
        for (int frame = 0; frame < 90; ++frame) Step(*e, clock, 1.0f / 60.0f);
        std::vector<Fields> out;
        for (const CParticle* p : e->GetLiveParticles())
            out.push_back({p->Position.x, p->Position.y, p->Position.z, p->Speed.x, p->Speed.y, p->Speed.z,
                           p->Color.Red, p->Color.Green, p->Color.Blue, p->Scale.x, p->Scale.z,
                           p->ResistanceForce.x, p->ResistanceForce.z, p->Rotation, p->Age});
        return out;
    }
};

// Unlike ==, comparing bits tells -0 from +0 and matches a NaN with the same NaN, so any
// difference in rounding fails.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(FusedChain, EveryParticleMatchesTheModifierByModifierPassesToTheBit)
{
    const std::vector<std::vector<EKind>> chains = {
        {Color, Scale, Gravity, Damping}, {Damping, Gravity, Scale, Color}, {Gravity}, {Damping},
        {Scale, Damping, Color}, {Color, DisabledColor, Gravity, Damping}, {Gravity, Color},
    };
    // The fused loops in every build the processor runs: baseline, AVX2, AVX-512.
    using L = CFusedChain::ELoops;
    for (L loops : {L::Baseline, L::Avx2, L::Avx512})
        for (size_t c = 0; c < chains.size(); ++c)
            for (bool drag : {false, true}) {
                // SetLoops returns the loops in use. They are restored right after the fused run
                // so the chosen set does not carry past it.
                const L was = CFusedChain::SetLoops(loops);
                const auto fused = Run(chains[c], drag, false);
                CFusedChain::SetLoops(was);
                const auto plain = Run(chains[c], drag, true);
                ASSERT_EQ(fused.size(), plain.size()) << "chain " << c;
                // Requiring over 100 live particles keeps the comparison from passing on a
                // near-empty list.
                ASSERT_GT(fused.size(), 100u) << "chain " << c;
                for (size_t i = 0; i < fused.size(); ++i) {
                    const auto& fa = fused[i];
                    const auto& fb = plain[i];
                    for (size_t k = 0; k < fa.size(); ++k)
                        ASSERT_TRUE(SameBits(fa[k], fb[k]))
                            << "loops " << static_cast<int>(loops) << " chain " << c << " drag " << drag << " particle " << i
                            << " field " << k << ": " << fa[k] << " vs " << fb[k];
                }
            }
}

} // namespace
