// SPDX-License-Identifier: GPL-3.0-or-later
// The modifier base, the chain, the curve sampling and the type table.
#include "ModifierTestUtil.h"

#include "Modifiers/ColorModifier.h"
#include "Modifiers/ColorSplineModifier.h"
#include "Modifiers/LinearGravityModifier.h"
#include "Modifiers/ModifierCollection.h"
#include "Modifiers/ModifierFactory.h"
#include "Modifiers/SplineCurve.h"

using namespace Embervane;
using embervane_test::Loaded;
using embervane_test::LiveParticle;
using embervane_test::RunChain;

namespace {

// Loaded wraps the text in a Modifier element and calls LoadContent. The lowercase modifiername
// key and the uppercase ENABLED key, with both value and Value attributes, are all expected to
// load. So key and attribute names match without regard to case, while the name's own text keeps
// its case.
TEST(EmbervaneModifier, BaseSettingsLoadAndCloneWithSuffix)
{
    auto m = Loaded<CColorModifier>(R"(<modifiername value="Smoke"/><ENABLED Value="0"/>)");
    EXPECT_EQ(m.ModifierName, L"Smoke");
    EXPECT_FALSE(m.Enabled);
    // Each Clone appends "_Cloned" to the name, so a clone of a clone carries two suffixes.
    // Enabled and the type are expected to travel with every copy.
    std::unique_ptr<CModifier> c1(m.Clone());
    std::unique_ptr<CModifier> c2(c1->Clone());
    EXPECT_EQ(c2->ModifierName, L"Smoke_Cloned_Cloned");
    EXPECT_FALSE(c2->Enabled);
    EXPECT_EQ(c2->GetType(), ColorModifierType);
}

// A default colour modifier at half life would paint half grey (see the straight-blend test in the
// colour tests). An unchanged colour after both calls therefore shows that the original and its
// clone both skip work when Enabled is false.
TEST(EmbervaneModifier, DisabledModifierAndItsCloneChangeNothing)
{
    CColorModifier m;
    m.Enabled = false;
    std::unique_ptr<CModifier> clone(m.Clone());
    auto p = LiveParticle(0.5f, 1.0f);
    p.Color = CColorFloat3(0.3f, 0.6f, 0.9f);
    m.Process(0.1f, &p);
    clone->Process(0.1f, &p);
    EXPECT_EQ(p.Color, CColorFloat3(0.3f, 0.6f, 0.9f));
}

TEST(EmbervaneModifier, DeadParticleIsLeftAlone)
{
    // Process must look at IsAlive. The same default modifier on a live particle at half life
    // would change 0.3 grey to 0.5 grey.
    CColorModifier m;
    auto p = LiveParticle(0.5f, 1.0f);
    p.IsAlive = false;
    p.Color = CColorFloat3(0.3f, 0.3f, 0.3f);
    m.Process(0.1f, &p);
    EXPECT_EQ(p.Color, CColorFloat3(0.3f, 0.3f, 0.3f));
}

TEST(EmbervaneModifier, LaterModifierInChainWins)
{
    // Setting InitialColor equal to UltimateColor makes each modifier paint one colour at any age.
    // Both write the colour, so only the order in the chain decides the result: the second runs
    // last and its blue stays. The test never deletes first or second after handing them to Add.
    ModifierCollection chain;
    auto* first = new CColorModifier();
    first->InitialColor = first->UltimateColor = CColorFloat3(1, 0, 0);
    auto* second = new CColorModifier();
    second->InitialColor = second->UltimateColor = CColorFloat3(0, 0, 1);
    chain.Add(first);
    chain.Add(second);
    auto p = LiveParticle(0.2f, 1.0f);
    RunChain(chain, 0.02f, p);
    EXPECT_EQ(p.Color, CColorFloat3(0, 0, 1));
}

TEST(EmbervaneModifier, OneParticleRunMatchesTheRunOverTheArrays)
{
    // Enabled red, gravity, then a disabled blue: the disabled one is asked and does nothing.
    ModifierCollection chain;
    // The same chain is run twice: through RunProcessors on one particle, and through RunChain on
    // the arrays the emitter uses. Every field the three modifiers can touch must then agree.
    auto* red = new CColorModifier();
    red->InitialColor = red->UltimateColor = CColorFloat3(1, 0, 0);
    auto* gravity = new CLinearGravityModifier();
    gravity->Gravity = {2, 0, -9};
    auto* blue = new CColorModifier();
    blue->InitialColor = blue->UltimateColor = CColorFloat3(0, 0, 1);
    blue->Enabled = false;
    chain.Add(red);
    chain.Add(gravity);
    chain.Add(blue);
    auto one = LiveParticle(0.3f, 1.0f);
    one.Speed = {1, 0, 1};
    // The copy is taken before either run, so both paths start from the same speed {1, 0, 1} and
    // the same colour.
    auto run = one;
    chain.RunProcessors(0.1f, &one);
    RunChain(chain, 0.1f, run);
    EXPECT_EQ(one.Color, CColorFloat3(1, 0, 0));
    EXPECT_NE(one.Speed, qelmath::Vec3(1, 0, 1)) << "the gravity ran";
    EXPECT_EQ(one.Color, run.Color);
    EXPECT_EQ(one.Speed, run.Speed);
    EXPECT_EQ(one.Impulse, run.Impulse);
    EXPECT_EQ(one.Position, run.Position);
}

TEST(EmbervaneModifier, RemoveTakesAllEntriesAndNullIsIgnored)
{
    // Add accepts the same pointer twice, so the count is 3. Remove(nullptr) leaves the chain
    // alone. Remove(a) drops both entries of a, so b moves to index 0.
    ModifierCollection chain;
    auto* a = new CColorModifier();
    auto* b = new CLinearGravityModifier();
    chain.Add(a);
    chain.Add(b);
    chain.Add(a);
    chain.Remove(nullptr);
    EXPECT_EQ(chain.Count(), 3);
    chain.Remove(a);
    ASSERT_EQ(chain.Count(), 1);
    EXPECT_EQ(chain[0], b);
}

TEST(EmbervaneSpline, SamplesPiecewiseAndHoldsEnds)
{
    // Between points the sample is linear. At t = 0.25 on the rising pair it is 0 + (0.25 / 0.5) ·
    // (1 − 0) = 0.5. Outside the x range the end y is held: 2 gives the last y and −1 gives the
    // first y, both 0 here.
    const SplineCurve tent = {Vector2(0, 0), Vector2(0.5f, 1), Vector2(1, 0)};
    struct Case { float t, expected; } cases[] = {
        {0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f}, {1.0f, 0.0f}, {2.0f, 0.0f}, {-1.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(SampleSpline(tent, c.t), c.expected) << c.t;
    // A curve of one point is flat: its y at every t.
    const SplineCurve single = {Vector2(0.3f, 0.7f)};
    for (float t : {0.0f, 0.3f, 0.9f}) EXPECT_FLOAT_EQ(SampleSpline(single, t), 0.7f);
    // Points are walked in file order, not sorted.
    const SplineCurve backwards = {Vector2(0.5f, 0.2f), Vector2(0.2f, 0.9f)};
    // The pair (0.5, 0.2) to (0.2, 0.9) never brackets 0.6 when walked in order, so the sample
    // falls through to the last point's y.
    EXPECT_FLOAT_EQ(SampleSpline(backwards, 0.3f), 0.2f) << "below the first x";
    EXPECT_FLOAT_EQ(SampleSpline(backwards, 0.6f), 0.9f) << "no pair matches: the last y";
}

TEST(EmbervaneSpline, LoadingClampsYUnlessAskedNot)
{
    // Spline and spline are both read, so two curves load. The second has no points and stays
    // empty. The second point has no X and gets 0.
    embervane_test::XmlSnippet xml(R"(<C><Spline><Point X="0" Y="2"/><Point Y="-1"/></Spline><spline/></C>)");
    SplineCurves clamped, raw;
    // With the flag set, y is clamped into 0..1: 2 becomes 1 and −1 becomes 0. Without the flag,
    // raw keeps 2 and −1.
    AppendCurves(xml.Root(), true, clamped);
    AppendCurves(xml.Root(), false, raw);
    ASSERT_EQ(clamped.size(), 2u);
    ASSERT_EQ(clamped[0].size(), 2u);
    EXPECT_TRUE(clamped[1].empty());
    EXPECT_EQ(clamped[0][0].y, 1.0f);
    EXPECT_EQ(clamped[0][1].x, 0.0f);
    EXPECT_EQ(clamped[0][1].y, 0.0f);
    EXPECT_EQ(raw[0][0].y, 2.0f);
    EXPECT_EQ(raw[0][1].y, -1.0f);
}

TEST(EmbervaneModifierTypes, TextsMatchWholeAndWithCase)
{
    // Only the whole text in its exact case matches: a lowercase copy and a copy with a trailing X
    // both fail. A known type text can still have no class, and CreateModifier returns nullptr for
    // it, for 3, and for 99.
    ModifierTypes t = ColorModifierType;
    EXPECT_TRUE(ModifierTypeFromText(L"SpeedClampModifierType", t));
    EXPECT_EQ(t, SpeedClampModifierType);
    EXPECT_FALSE(ModifierTypeFromText(L"colormodifiertype", t));
    EXPECT_FALSE(ModifierTypeFromText(L"ColorModifierTypeX", t));
    EXPECT_TRUE(ModifierTypeFromText(L"RectangleConstraintModifierType", t));
    EXPECT_EQ(CreateModifier(t), nullptr) << "no class for the rectangle constraint";
    EXPECT_EQ(CreateModifier(3), nullptr);
    EXPECT_EQ(CreateModifier(99), nullptr);
}

TEST(EmbervaneModifierTypes, EveryNumberedClassReportsItsType)
{
    // 24 of the 26 numbers from 0 to 25 must yield a modifier. For each, the modifier and its
    // clone report the loop number as their type, so the numbers CreateModifier takes agree with
    // GetType.
    int made = 0;
    for (int type = 0; type <= 25; ++type) {
        std::unique_ptr<CModifier> m(CreateModifier(type));
        if (!m) continue;
        ++made;
        EXPECT_EQ(m->GetType(), type);
        std::unique_ptr<CModifier> c(m->Clone());
        EXPECT_EQ(c->GetType(), type);
    }
    EXPECT_EQ(made, 24);
}

TEST(EmbervaneModifierTypes, OnlyLinearGravityStartsNamed)
{
    // Every modifier the factory makes starts with an empty name, except the linear gravity one. A
    // loaded ModifierName then replaces that default.
    for (int type = 0; type <= 24; ++type) {
        std::unique_ptr<CModifier> m(CreateModifier(type));
        if (!m) continue;
        EXPECT_EQ(m->ModifierName, type == LinearGravityModifierType ? L"LinearGravityModifier" : L"") << type;
    }
    auto named = Loaded<CLinearGravityModifier>(R"(<ModifierName Value="Fall"/>)");
    EXPECT_EQ(named.ModifierName, L"Fall");
}

} // namespace
