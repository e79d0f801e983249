// SPDX-License-Identifier: GPL-3.0-or-later
// The emitter list: lookup by exact name, removal.
#include "EmbervaneFixture.h"

using namespace Embervane;

namespace {

// The fixture adds a helper that builds named emitters.
class EmbervaneCollection : public embervane_test::EmbervaneTest {
protected:
    CBasicEmitter* Named(const wchar_t* name)
    {
        // The emitter goes on the heap because AddEmitter hands it to the effect, and the effect
        // deletes it.
        auto* e = new CBasicEmitter(core.get(), 1);
        e->EmitterName = name;
        return e;
    }
};

TEST_F(EmbervaneCollection, LookupIsExactAndFirstMatch)
{
    CParticleEffect effect(core.get());
    effect.AddEmitter(Named(L"Sparks"));
    effect.AddEmitter(Named(L"Smoke"));
    effect.AddEmitter(Named(L"Sparks_Cloned"));
    // Lookups compare whole names with case: "S" is only a prefix and finds nothing, "smoke"
    // misses "Smoke", and "Sparks" finds entry 0 even though "Sparks_Cloned" also starts with it.
    EXPECT_EQ(effect.IndexOf(L"Smoke"), 1);
    EXPECT_EQ(effect.IndexOf(L"Sparks_Cloned"), 2);
    EXPECT_EQ(effect.IndexOf(L"S"), -1);
    EXPECT_EQ(effect.ObjectOf(L"smoke"), nullptr);
    EXPECT_EQ(effect.ObjectOf(L"Sparks"), effect[0]);
}

TEST_F(EmbervaneCollection, RemoveTakesEveryEntryAndDeletesOnce)
{
    CParticleEffect effect(core.get());
    CBasicEmitter* twice = Named(L"Twice");
    effect.AddEmitter(Named(L"A"));
    effect.AddEmitter(twice);
    effect.AddEmitter(Named(L"B"));
    effect.AddEmitter(twice);
    // Removing nullptr leaves all four entries in place.
    effect.Remove(nullptr);
    EXPECT_EQ(effect.Count(), 4);
    // One pointer held twice loses both entries, taking the count from 4 to 2, and the other
    // entries keep their order.
    effect.Remove(twice);  // a double delete would be caught by the sanitizer build
    ASSERT_EQ(effect.Count(), 2);
    EXPECT_EQ(effect[0]->EmitterName, L"A");
    EXPECT_EQ(effect[1]->EmitterName, L"B");
}

TEST_F(EmbervaneCollection, AddEmitterHandsCamera)
{
    CParticleEffect effect(core.get());
    // The camera pointer is only stored and compared, never dereferenced.
    auto* camera = reinterpret_cast<qelgame::CCamera*>(0x1234);
    effect.SetCamera(camera);
    effect.AddEmitter(Named(L"A"));
    EXPECT_EQ(effect[0]->GetCamera(), camera);
    // Setting the camera after an add also reaches emitters already in the effect.
    effect.SetCamera(nullptr);
    EXPECT_EQ(effect[0]->GetCamera(), nullptr);
}

} // namespace
