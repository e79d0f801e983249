// SPDX-License-Identifier: GPL-3.0-or-later
// Loading an effect folder: paths, emitter kinds, pool sizes, modifiers, failures.
#include "EffectTestUtil.h"

#include "Emitters/LineEmitter.h"
#include "Emitters/SplineEmitter.h"
#include "Modifiers/ModifierCollection.h"
#include "Modifiers/Modifier.h"

using namespace Embervane;
using embervane_test::EffectXml;
using embervane_test::TexturedEmitterXml;

namespace {

class EmbervaneEffectLoad : public embervane_test::EmbervaneTest {
protected:
    embervane_test::TempEffects temp;
};

// The two-argument LoadEffect reads the folder's default file and the four-argument form reads the
// named file. The emitter counts (1 against 2) show which file was parsed, because both files sit
// in the same folder.
TEST_F(EmbervaneEffectLoad, FolderAndFileNameJoinWithBackslash)
{
    const std::wstring folder = temp.Write("Fx", EffectXml(TexturedEmitterXml("")));
    // This second file holds two emitters so that its count differs from the default file written
    // just above.
    temp.Write("Fx", EffectXml(TexturedEmitterXml("") + TexturedEmitterXml("")), "Other.xml");
    CParticleEffect a(core.get());
    ASSERT_EQ(a.LoadEffect(folder, 0, 11), 1);
    EXPECT_EQ(a.Count(), 1);
    EXPECT_EQ(a.GetFolder(), folder);
    CParticleEffect b(core.get());
    ASSERT_EQ(b.LoadEffect(folder, L"Other.xml", 0, 11), 1);
    EXPECT_EQ(b.Count(), 2);
    // Each loaded emitter also records the folder it came from, not just the effect.
    EXPECT_EQ(b[0]->GetEffectFolder(), folder);
}

// The emitter kind depends on the first letter of the type value, with case: "Line" and "LINE"
// give Line, and "line" falls back to Basic. The attribute name itself is matched without case, so
// "emittertype" still selects Spline. An emitter with no type attribute is Basic.
TEST_F(EmbervaneEffectLoad, EmitterTypeFirstLetterWithCase)
{
    const std::string spline = "<SplineFileName Value=\"test_path.QELM\"/>";
    const std::wstring folder = temp.Write("Kinds", EffectXml(
        TexturedEmitterXml("EmitterType=\"Line\"") + TexturedEmitterXml("EmitterType=\"LINE\"") +
        TexturedEmitterXml("EmitterType=\"line\"") + TexturedEmitterXml("emittertype=\"Spline\"", spline) +
        TexturedEmitterXml("")));
    CParticleEffect e(core.get());
    ASSERT_EQ(e.LoadEffect(folder, 0, 11), 1);
    ASSERT_EQ(e.Count(), 5);
    const EmitterTypes expected[] = {LineEmitterType, LineEmitterType, BasicEmitterType, SplineEmitterType,
                                     BasicEmitterType};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(e[i]->GetEmitterType(), expected[i]) << i;
    // Index 3 must also be the spline subclass, not only report the spline type.
    EXPECT_NE(dynamic_cast<CSplineEmitter*>(e[3]), nullptr);
}

// A missing ParticlesCount gives a pool of 1000, but an explicit 0 is kept as 0 rather than
// replaced by that default. Seven particles take 7 × 120 = 840 bytes of position buffer.
TEST_F(EmbervaneEffectLoad, PoolSizeFromParticlesCountElse1000)
{
    const std::wstring folder = temp.Write("Counts", EffectXml(
        TexturedEmitterXml("") + TexturedEmitterXml("ParticlesCount=\"7\"") + TexturedEmitterXml("ParticlesCount=\"0\"")));
    CParticleEffect e(core.get());
    ASSERT_EQ(e.LoadEffect(folder, 0, 11), 1);
    EXPECT_EQ(e[0]->ParticlesCount(), 1000);
    EXPECT_EQ(e[1]->ParticlesCount(), 7);
    EXPECT_EQ(e[2]->ParticlesCount(), 0);
    EXPECT_EQ(e[1]->GetPositionBuffer().GetSize(), 7u * 120u);
}

// A count from the file sizes the buffers (120 bytes per particle): values
// that overflow or cannot be meant are refused with an error, not allocated.
TEST_F(EmbervaneEffectLoad, AbsurdParticlesCountFailsTheLoad)
{
    // At 120 bytes a particle, 35791395 × 120 = 4294967400, just past the largest 32-bit unsigned
    // value. -1 is negative, and 2000000000 overflows by far more.
    for (const char* count : {"-1", "100001", "35791395", "2000000000"}) {
        const std::wstring folder = temp.Write(std::string("Bad") + count, EffectXml(
            TexturedEmitterXml("ParticlesCount=\"3\"") + TexturedEmitterXml(std::string("ParticlesCount=\"") + count + "\"")));
        CParticleEffect e(core.get());
        EXPECT_EQ(e.LoadEffect(folder, 0, 11), 0) << count;
        EXPECT_EQ(e.Count(), 1) << "emitters loaded before stay";
        EXPECT_TRUE(Logged(L"ParticlesCount", qelcore::LogLevel::Error)) << count;
    }
}

// Element and attribute names are matched without case, but the type value is matched with case.
// The lowercase value, the RectangleConstraint type (which the factory refuses, see
// FactoriesRefuseUnknownTypes) and the element with no type are each skipped with one warning,
// three in all. That leaves the named colour modifier and the speed clamp.
TEST_F(EmbervaneEffectLoad, UnknownModifierIsSkippedWithWarning)
{
    const std::string mods = R"(<Modifiers>
        <modifier ModifierType="ColorModifierType"><ModifierName Value="A"/></modifier>
        <Modifier ModifierType="colormodifiertype"/>
        <Modifier ModifierType="RectangleConstraintModifierType"/>
        <Modifier/>
        <Modifier modifiertype="SpeedClampModifierType"><MaximumSpeed Value="3"/></Modifier>
        </Modifiers>)";
    const std::wstring folder = temp.Write("Mods", EffectXml(TexturedEmitterXml("", mods)));
    CParticleEffect e(core.get());
    ASSERT_EQ(e.LoadEffect(folder, 0, 11), 1);
    ModifierCollection* m = e[0]->GetModifiers();
    ASSERT_EQ(m->Count(), 2);
    EXPECT_EQ((*m)[0]->ModifierName, L"A");
    EXPECT_EQ((*m)[1]->GetType(), SpeedClampModifierType);
    EXPECT_EQ(NewEntries(qelcore::LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
    // The loaded effect still plays.
    e.Start(1);
    for (int i = 0; i < 10; ++i) e.Update(0.05f, nullptr);
    EXPECT_GT(e[0]->GetLiveCount(), 0);
}

// These are three failure paths, each returning 0: no folder, a root element other than
// ParticleEffect, and XML that is cut off. A wrong root reads no emitters at all.
TEST_F(EmbervaneEffectLoad, MissingFileOrRootFails)
{
    CParticleEffect none(core.get());
    EXPECT_EQ(none.LoadEffect(embervane_test::FixtureFolder("no_such_folder"), 0, 11), 0);
    const std::wstring wrongRoot = temp.Write("Root", "<Effect><EffectSettings/></Effect>");
    CParticleEffect bad(core.get());
    EXPECT_EQ(bad.LoadEffect(wrongRoot, 0, 11), 0);
    EXPECT_EQ(bad.Count(), 0);
    const std::wstring broken = temp.Write("Broken", "<ParticleEffect><EffectSettings>");
    CParticleEffect b2(core.get());
    EXPECT_EQ(b2.LoadEffect(broken, 0, 11), 0);
}

TEST_F(EmbervaneEffectLoad, FailingEmitterStopsLoadKeepingEarlierOnes)
{
    // The middle emitter names a texture that does not exist. The load stops there, keeping the
    // first emitter and never reading the third.
    const std::string missing = "<Emitter><ParticleType Value=\"Texture\"/><FileName Value=\"nope.png\"/></Emitter>";
    const std::wstring folder = temp.Write("Fail", EffectXml(TexturedEmitterXml("") + missing + TexturedEmitterXml("")));
    CParticleEffect e(core.get());
    EXPECT_EQ(e.LoadEffect(folder, 0, 11), 0);
    EXPECT_EQ(e.Count(), 1);
}

// Settings names and attribute names are matched without case ("AUTHOR", "value"). The Position
// element sets only the axes it gives, so Y keeps the 2 set before loading.
TEST_F(EmbervaneEffectLoad, SettingsNamesPositionAndStartMatrix)
{
    const std::wstring folder = temp.Write("Named", EffectXml(TexturedEmitterXml(""),
        R"(<EffectName Value="Glow"/><AUTHOR value="Me"/><Description Value="d"/><Position X="5" Z="-7"/>)"));
    CParticleEffect e(core.get());
    e.SetPosition3D(qelmath::Vec3(1, 2, 3));
    ASSERT_EQ(e.LoadEffect(folder, 0, 11), 1);
    EXPECT_EQ(e.EffectName, L"Glow");
    EXPECT_EQ(e.Author, L"Me");
    EXPECT_EQ(e.GetPosition3D(), qelmath::Vec3(5, 2, -7)) << "only the given axes change";
    // The start matrix holds the loaded position in its fourth row; the other entries checked are
    // zero.
    const qelmath::Mat4& m = e.GetStartMatrix();
    EXPECT_EQ(m.m[3][0], 5.0f);
    EXPECT_EQ(m.m[3][1], 2.0f);
    EXPECT_EQ(m.m[3][2], -7.0f);
    EXPECT_EQ(m.m[3][3], 0.0f);
    EXPECT_EQ(m.m[0][0], 0.0f);
}

// A second load appends the file's emitters to those already present rather than replacing them.
TEST_F(EmbervaneEffectLoad, LoadingTwiceAppendsEmitters)
{
    const std::wstring folder = temp.Write("Twice", EffectXml(TexturedEmitterXml("")));
    CParticleEffect e(core.get());
    ASSERT_EQ(e.LoadEffect(folder, 0, 11), 1);
    ASSERT_EQ(e.LoadEffect(folder, 0, 11), 1);
    EXPECT_EQ(e.Count(), 2);
}

// Without EffectSettings the Emitters element is not read, yet the load still reports success.
TEST_F(EmbervaneEffectLoad, WithoutEffectSettingsLoadsEmpty)
{
    const std::wstring folder = temp.Write("Empty", "<ParticleEffect><Emitters>" + TexturedEmitterXml("") +
                                                    "</Emitters></ParticleEffect>");
    CParticleEffect e(core.get());
    EXPECT_EQ(e.LoadEffect(folder, 0, 11), 1);
    EXPECT_EQ(e.Count(), 0);
}

// Both factories return null for a kind they do not build. A built emitter is owned by the caller
// here, and the Line kind yields a CLineEmitter.
TEST_F(EmbervaneEffectLoad, FactoriesRefuseUnknownTypes)
{
    CParticleEffect e(core.get());
    EXPECT_EQ(e.GetEmitterInstance(static_cast<EmitterTypes>(7), 10), nullptr);
    EXPECT_EQ(e.GetModifierInstance(RectangleConstraintModifierType), nullptr);
    std::unique_ptr<CBasicEmitter> line(e.GetEmitterInstance(LineEmitterType, 10));
    EXPECT_NE(dynamic_cast<CLineEmitter*>(line.get()), nullptr);
}

} // namespace
