// SPDX-License-Identifier: GPL-3.0-or-later
// What a released particle gets: scale, inherited speed, clamped settings,
// particle type, the start offset and cloning.
#include "EmbervaneFixture.h"

#include "Modifiers/ColorModifier.h"
#include "Modifiers/ModifierCollection.h"
#include "Particles/ParticleCollection.h"

using namespace Embervane;

namespace {

class EmbervaneRelease : public embervane_test::EmbervaneTest {};

// When X and Z have equal variation they share one random draw, and Y is always 1 whatever its
// value (7 here). The range for X and Z is 2 ± 0.5, that is 1.5 to 2.5. The second tick uses
// unequal variations (0.5 and 0.25), so its 100 new particles mostly get X ≠ Z, while the first
// 100 stay equal.
TEST_F(EmbervaneRelease, ScaleSharesOneDrawForEqualXZVariation)
{
    auto e = TexturedEmitter(300);
    e->ReleaseScale = CVariableFloat3({2, 7, 2}, {0.5f, 3, 0.5f});
    e->ParticlesPerTick = CVariableInt(100, 0);
    e->TickEmitter(0.0f);
    ASSERT_EQ(e->GetLiveCount(), 100);
    bool differs = false;
    for (const CParticle* p : e->GetLiveParticles()) {
        EXPECT_EQ(p->Scale.x, p->Scale.z);
        EXPECT_EQ(p->Scale.y, 1.0f);
        EXPECT_GE(p->Scale.x, 1.5f);
        EXPECT_LE(p->Scale.x, 2.5f);
        EXPECT_EQ(p->ReleaseScale, p->Scale);
        differs |= p->Scale.x != e->GetLiveParticles()[0]->Scale.x;
    }
    EXPECT_TRUE(differs);
    e->ReleaseScale = CVariableFloat3({2, 1, 2}, {0.5f, 0, 0.25f});
    e->TickEmitter(0.0f);
    int unequal = 0;
    for (const CParticle* p : e->GetLiveParticles()) unequal += p->Scale.x != p->Scale.z;
    EXPECT_GT(unequal, 50) << "different variations draw separately";
}

// Moving the effect 10 units adds half of that move, 5, to the X speed of released particles,
// giving 1 + 5 = 6. The Y speed of 9 is dropped. The boost lasts for the move frame plus three
// more, and the fifth step after the move is back to 1.
TEST_F(EmbervaneRelease, InertiaPassesShareOfMovementForThreeMoreFrames)
{
    auto e = TexturedEmitter(100);
    e->ParticleInertionPercent = 0.5f;
    e->ReleaseSpeed = CVariableFloat3({1, 9, 0}, {0, 0, 0});
    e->ParticleLiveTime = CVariableFloat(100.0f, 0.0f);
    float clock = 0.0f;
    auto lastSpeedX = [&]() { return e->GetLiveParticles().back()->Speed; };
    Step(*e, clock, 0.05f);
    e->SetPosition3D(qelmath::Vec3(10, 0, 0));
    Step(*e, clock, 0.05f);
    EXPECT_NEAR(lastSpeedX().x, 5.0f + 1.0f, 1e-5f);
    EXPECT_EQ(lastSpeedX().y, 0.0f) << "the Y part of the release speed is not used";
    for (int frame = 0; frame < 3; ++frame) {
        Step(*e, clock, 0.05f);
        EXPECT_NEAR(lastSpeedX().x, 6.0f, 1e-5f) << frame;
    }
    Step(*e, clock, 0.05f);
    EXPECT_NEAR(lastSpeedX().x, 1.0f, 1e-5f);
}

// Loading clamps colour parts, variations and opacities to 0 to 1: 1.7 becomes 1, -1 becomes 0,
// and a variation of 3 becomes 1. Names match without case, as with RELEASESPEED and value, and a
// speed with no Variation keeps the default (100, 0, 100).
TEST_F(EmbervaneRelease, LoadClampsColourAndOpacities)
{
    embervane_test::XmlSnippet xml(R"(<Emitter>
        <ParticleType Value="Texture"/><FileName Value="test_dot32.png"/>
        <ReleaseMaskColor><Value Red="1.7" Green="0.5" Blue="-1"/><Variation Red="2" Green="0.1" Blue="0"/></ReleaseMaskColor>
        <ReleaseOpacityNormal Value="-0.2" Variation="3"/>
        <ReleaseOpacityOverlay Value="0.4" Variation="0.1"/>
        <RELEASESPEED><value X="1" Y="2" Z="3"/></RELEASESPEED>
        </Emitter>)");
    CBasicEmitter e(core.get(), 4);
    ASSERT_EQ(e.LoadContent(xml.Root(), 11), 1);
    EXPECT_EQ(e.ReleaseMaskColor.Value, CColorFloat3(1.0f, 0.5f, 0.0f));
    EXPECT_EQ(e.ReleaseMaskColor.Variation, CColorFloat3(1.0f, 0.1f, 0.0f));
    EXPECT_EQ(e.ReleaseOpacityNormal.Value, 0.0f);
    EXPECT_EQ(e.ReleaseOpacityNormal.Variation, 1.0f);
    EXPECT_FLOAT_EQ(e.ReleaseOpacityOverlay.Value, 0.4f);
    EXPECT_EQ(e.ReleaseSpeed.Value, qelmath::Vec3(1, 2, 3));
    EXPECT_EQ(e.ReleaseSpeed.Variation, qelmath::Vec3(100, 0, 100)) << "missing Variation keeps the default";
}

// Only a value starting with capital 'T' gives a texture. Every other value, including "texture"
// and the empty string, gives a model.
TEST_F(EmbervaneRelease, ParticleTypeFirstLetterIsCaseSensitive)
{
    struct Case { const char* text; ParticleTypes expected; } cases[] = {
        {"Texture", ParticleTextureType}, {"texture", ParticleModelType}, {"Model", ParticleModelType},
        {"Tx", ParticleTextureType}, {"", ParticleModelType}};
    for (const Case& c : cases) {
        embervane_test::XmlSnippet xml(std::string("<Emitter><ParticleType Value=\"") + c.text + "\"/></Emitter>");
        CBasicEmitter e(core.get(), 1);
        e.LoadContent(xml.Root(), 0);
        EXPECT_EQ(e.ParticleType, c.expected) << c.text;
    }
}

// Each particle starts within ±10 on X and ±5 on Z of EmitterPosition. The Y offset of 99 is not
// applied, and the effect position of 1000 is not added.
TEST_F(EmbervaneRelease, OffsetAppliesToXZAroundEmitterPosition)
{
    auto e = TexturedEmitter(200);
    e->EmitterPosition = {100, 50, -100};
    e->OffsetStartPosition = {10, 99, 5};
    e->SetPosition3D(qelmath::Vec3(1000, 0, 0));  // the effect's position is not added
    e->ParticlesPerTick = CVariableInt(200, 0);
    e->TickEmitter(0.0f);
    for (const CParticle* p : e->GetLiveParticles()) {
        EXPECT_LE(std::fabs(p->Position.x - 100), 10.0f);
        EXPECT_EQ(p->Position.y, 50.0f);
        EXPECT_LE(std::fabs(p->Position.z + 100), 5.0f);
    }
}

// Normal opacity takes the effect alpha of 0.5, and overlay opacity is 0.8 × 0.5 = 0.4. A
// bilateral rotation keeps the size 2 but picks a random sign, so about half of 200 come out
// negative; the bounds 60 and 140 allow for chance.
TEST_F(EmbervaneRelease, ReleaseTakesEffectAlphaAndBilateralSign)
{
    auto e = TexturedEmitter(200);
    e->SetEmitterAlpha(0.5f);
    e->ReleaseOpacityOverlay = CVariableFloat(0.8f, 0.0f);
    e->RotationVector = CVariableFloat(2.0f, 0.0f);
    e->IsRotationBilateral = true;
    e->ParticlesPerTick = CVariableInt(200, 0);
    e->TickEmitter(0.0f);
    int negative = 0;
    for (const CParticle* p : e->GetLiveParticles()) {
        EXPECT_FLOAT_EQ(p->OpacityNormal, 0.5f);
        EXPECT_FLOAT_EQ(p->OpacityOverlay, 0.4f);
        EXPECT_EQ(std::fabs(p->RotationRate), 2.0f);
        negative += p->RotationRate < 0;
    }
    EXPECT_GT(negative, 60);
    EXPECT_LT(negative, 140);
}

// The 0.2 s step makes live particles so the test can show they are not copied. The clone copies
// settings and makes new modifier objects with the "_Cloned" suffix. It refills its own pool of 20
// and creates its own position buffer.
TEST_F(EmbervaneRelease, CloneCopiesSettingsAndModifiersNotParticles)
{
    auto e = TexturedEmitter(20);
    e->EmitterName = L"Sparks";
    e->TicksPerSecond = 7.0f;
    e->ReleaseSpeed = CVariableFloat3({1, 2, 3}, {4, 5, 6});
    auto* mod = new CColorModifier();
    mod->ModifierName = L"Tint";
    e->GetModifiers()->Add(mod);
    float clock = 0.0f;
    Step(*e, clock, 0.2f);
    ASSERT_GT(e->GetLiveCount(), 0);
    std::unique_ptr<CBasicEmitter> c(e->Clone());
    EXPECT_EQ(c->EmitterName, L"Sparks_Cloned");
    EXPECT_EQ(c->TicksPerSecond, 7.0f);
    EXPECT_EQ(c->ReleaseSpeed.Variation, qelmath::Vec3(4, 5, 6));
    EXPECT_EQ(c->ParticlesCount(), 20);
    EXPECT_EQ(c->GetLiveCount(), 0);
    EXPECT_EQ(c->GetPool()->FreeCount(), 20) << "the clone fills its own pool";
    ASSERT_EQ(c->GetModifiers()->Count(), 1);
    EXPECT_NE((*c->GetModifiers())[0], mod);
    EXPECT_EQ((*c->GetModifiers())[0]->ModifierName, L"Tint_Cloned");
    EXPECT_TRUE(c->GetPositionBuffer().IsValid());
    EXPECT_NE(c->GetPositionBuffer().GetHandle(), e->GetPositionBuffer().GetHandle());
}

// A missing texture makes buffer setup return 0 and logs an error.
TEST_F(EmbervaneRelease, MissingTextureFailsLoadWithMessage)
{
    CBasicEmitter e(core.get(), 4);
    e.ParticleType = ParticleTextureType;
    e.FileName = L"no_such_texture.png";
    EXPECT_EQ(e.InitializeParticlesBuffer(11), 0);
    EXPECT_TRUE(Logged(L"No find texture for PointsSystem", qelcore::LogLevel::Error));
}

// Clearing the render settings removes the vertex declaration that textured particles need, so
// setup returns 0.
TEST_F(EmbervaneRelease, MissingRenderSettingFailsLoad)
{
    core->GetRender()->GetRenderSetingsManager()->Clear();
    CBasicEmitter e(core.get(), 4);
    e.ParticleType = ParticleTextureType;
    e.FileName = L"test_dot32.png";
    EXPECT_EQ(e.InitializeParticlesBuffer(11), 0);
    EXPECT_TRUE(Logged(L"No find declaration XYZDiffuseTex1", qelcore::LogLevel::Error));
}

// A missing model is logged twice, yet setup returns 1 and still fills a pool of 4. Its particles
// then draw nothing.
TEST_F(EmbervaneRelease, MissingModelIsLoggedTwiceAndLoadSucceeds)
{
    CBasicEmitter e(core.get(), 4);
    e.ParticleType = ParticleModelType;
    e.FileName = L"test_models.QELM";
    e.ModelName = L"nothing";
    EXPECT_EQ(e.InitializeParticlesBuffer(11), 1);
    EXPECT_EQ(e.GetModel(), nullptr);
    EXPECT_TRUE(Logged(L"BasicEmitter->LoadModel(), Error loading File: test_models.QELM, Model: nothing",
                       qelcore::LogLevel::Error));
    EXPECT_TRUE(Logged(L"BasicEmitter->InitializeParticlesBuffer(), Error loading file", qelcore::LogLevel::Error));
    EXPECT_EQ(e.GetPool()->Held(), 4);
    float clock = 0.0f;
    Step(e, clock, 0.1f);
    EXPECT_EQ(e.Render(), 0) << "particles without a model draw nothing";
}

// Model particles take one draw call each, so two live particles give two draws.
TEST_F(EmbervaneRelease, ModelParticlesDrawOncePerLiveParticle)
{
    CBasicEmitter e(core.get(), 10);
    e.ParticleType = ParticleModelType;
    e.FileName = L"test_models.QELM";
    e.ModelName = L"star";
    ASSERT_EQ(e.InitializeParticlesBuffer(11), 1);
    ASSERT_NE(e.GetModel(), nullptr);
    float clock = 0.0f;
    Step(e, clock, 0.1f);
    ASSERT_EQ(e.GetLiveCount(), 2);
    const int before = Device()->DrawCount();
    e.Render();
    EXPECT_EQ(Device()->DrawCount(), before + 2);
}

} // namespace
