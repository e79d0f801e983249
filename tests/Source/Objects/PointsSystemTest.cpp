// SPDX-License-Identifier: GPL-3.0-or-later
// The point-sprite pool: emission, motion, ageing, quads in the buffer, drawing.
#include <cmath>

#include "PointsSystem.h"
#include "HeadlessCoreFixture.h"

namespace tk2 {

namespace {
// An uncompressed 32-bit TGA of one colour.
std::string SolidTga(int w, int h)
{
    std::string t(18, '\0');
    t[2] = 2;
    t[12] = static_cast<char>(w);
    t[14] = static_cast<char>(h);
    t[16] = 32;
    t[17] = 8;
    // w and h are written as single bytes, so only sizes below 256 come out right.
    for (int i = 0; i < w * h; ++i) t += std::string("\xff\xff\xff\x80", 4);
    return t;
}
// The settings functions receive the point's share of its life: with LiveTime 2 and age 1 Size25
// gets 0.5 and returns 2.25.
float Size25(float t) { return 2.5f * t + 1.0f; }
uint32_t RainColor(float) { return 0xB2808080u; }
int32_t FrameTwo(float) { return 2; }
// Returns 3 for any number and -1000 for NaN, so a 3 in the buffer shows the size function got a
// number.
float NanProbe(float t) { return std::isnan(t) ? -1000.0f : 3.0f; }
} // namespace

// Each test gets a 4 by 4 texture and a pool of three points, so a few emits fill it.
class Points : public Toolkit2Test {
protected:
    void SetUp() override {
        Toolkit2Test::SetUp();
        Write("drop.tga", SolidTga(4, 4));
        std::wcsncpy(settings.TextureFile, L"drop.tga", 99);
        settings.MaxPoints = 3;
    }
    SPointsSystemSettings settings;
};

// Emit takes the position, the velocity, the age and the spin; a point from the default settings
// gets size 5, width -5, colour 0x55FFFFFF and a life of 1.
TEST_F(Points, EmitFillsThePoolAndDropsTheRest) {
    PointsSystem sys(core.get());
    ASSERT_EQ(sys.Create(settings), 1);
    EXPECT_EQ(sys.GetCapacity(), 3);
    for (int i = 0; i < 5; ++i) sys.Emit(float(i), 0, 0, 0, 0, 0, 0.5f, 0);
    ASSERT_EQ(sys.GetCount(), 3);
    const SPointsParticle* p = sys.GetPoint(2);
    EXPECT_EQ(p->Position, qelmath::Vec3(2, 0, 0));   // the fourth and fifth were dropped
    EXPECT_EQ(p->Direction, qelmath::Vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(p->Size, 5.0f);
    EXPECT_FLOAT_EQ(p->Width, -5.0f);
    EXPECT_EQ(p->Color, 0x55FFFFFFu);
    EXPECT_FLOAT_EQ(p->LiveTime, 1.0f);
    EXPECT_FLOAT_EQ(p->Age, 0.5f);
    // Kill moves the last point into the freed slot, so order is not kept: the point at x 2 is now
    // first.
    sys.Kill(0);
    EXPECT_EQ(sys.GetCount(), 2);
    EXPECT_EQ(sys.GetPoint(0)->Position, qelmath::Vec3(2, 0, 0));   // the last took the slot
    sys.Clear();
    EXPECT_EQ(sys.GetCount(), 0);
    sys.Emit(9, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(sys.GetCount(), 1);
}

TEST_F(Points, PointsDieOnceTheirAgePassesTheLifeTime) {
    settings.LiveTime = 2.6f;
    PointsSystem sys(core.get());
    ASSERT_EQ(sys.Create(settings), 1);
    sys.Emit(0, 0, 0, 0, 0, 0, 0, 0);
    sys.Emit(1, 0, 0, 0, 0, 0, 2.0f, 0);
    int moves = 0;
    while (sys.GetCount() == 2 && moves < 100) { sys.Move(0.5f); ++moves; }
    EXPECT_EQ(moves, 2);   // the older one: 3.0 > 2.6 after the second move
    EXPECT_FLOAT_EQ(sys.GetPoint(0)->Position.x, 0.0f);
    while (sys.GetCount() == 1 && moves < 100) { sys.Move(0.5f); ++moves; }
    EXPECT_EQ(moves, 6);   // 3.0 > 2.6 after six moves; 2.5 was not enough
}

// A zero LiveTime keeps the age and the life fraction at 0, so nothing divides by zero; the six
// vertices are the one point's quad.
TEST_F(Points, ZeroLifeTimeNeverAgesAndGivesNoNaN) {
    settings.LiveTime = 0.0f;
    settings.SizeFunc = NanProbe;
    PointsSystem sys(core.get());
    ASSERT_EQ(sys.Create(settings), 1);
    sys.Emit(0, 0, 0, 0, 0, 0, 0, 0);
    for (int i = 0; i < 50; ++i) sys.Move(1.0f);
    ASSERT_EQ(sys.GetCount(), 1);
    EXPECT_FLOAT_EQ(sys.GetPoint(0)->Age, 0.0f);
    EXPECT_FLOAT_EQ(PointsSystem::LifeFraction(*sys.GetPoint(0)), 0.0f);
    const auto& bytes = sys.GetBuffer().Data();
    for (int k = 0; k < 6; ++k) {
        const SVertex v = VertexOf(bytes, static_cast<size_t>(k));
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
        EXPECT_FLOAT_EQ(std::fabs(v.x), 3.0f);   // the size function saw 0, not NaN
    }
}

// A negative LiveTime counts the age down and wraps it: -0.6, then -1.2, below -1, goes back to 0,
// and the point lives on.
TEST_F(Points, NegativeLifeTimeCyclesTheAge) {
    settings.LiveTime = -1.0f;
    PointsSystem sys(core.get());
    ASSERT_EQ(sys.Create(settings), 1);
    sys.Emit(0, 0, 0, 0, 0, 0, 0, 0);
    sys.Move(0.6f);
    EXPECT_FLOAT_EQ(sys.GetPoint(0)->Age, -0.6f);
    sys.Move(0.6f);   // -1.2 is below -1: back to 0
    EXPECT_FLOAT_EQ(sys.GetPoint(0)->Age, 0.0f);
    EXPECT_EQ(sys.GetCount(), 1);
}

// Velocity is damped first and the position moves by the new velocity: 10 becomes 5 and x moves 5
// x 0.1 = 0.5.
TEST_F(Points, AccelerationDragAndSpin) {
    settings.Resistance = 0.5f;
    settings.NoRender = 1;
    PointsSystem sys(core.get());
    ASSERT_EQ(sys.Create(settings), 1);
    sys.Emit(0, 0, 0, 10, 0, 0, 0, 0);
    sys.Move(0.1f);
    EXPECT_FLOAT_EQ(sys.GetPoint(0)->Velocity.x, 5.0f);   // 10 - 10 * 0.5 * 10 * 0.1
    EXPECT_FLOAT_EQ(sys.GetPoint(0)->Position.x, 0.5f);

    SPointsSystemSettings fall = settings;
    fall.Resistance = 0;
    fall.Acceleration = {0, 0, -150};
    // Creating again empties the pool, so point 0 below is the new point and not the damped one.
    ASSERT_EQ(sys.Create(fall), 1);
    // Spin pi for 0.5 s turns the direction by pi / 2, from (0, 0, 1) to (1, 0, 0); the fall gives
    // -150 x 0.5 = -75 and z -75 x 0.5 = -37.5.
    sys.Emit(0, 0, 0, 0, 0, 0, 0, static_cast<float>(M_PI));
    sys.Move(0.5f);
    const SPointsParticle& p = *sys.GetPoint(0);
    EXPECT_FLOAT_EQ(p.Velocity.z, -75.0f);
    EXPECT_FLOAT_EQ(p.Position.z, -37.5f);
    EXPECT_NEAR(p.Direction.x, 1.0f, 1e-6f);   // (0, 0, 1) turned by a quarter
    EXPECT_NEAR(p.Direction.z, 0.0f, 1e-6f);
}

// Move(0) rebuilds the buffer without ageing; x and z carry the position plus the offset (1, 2,
// 3), giving 101 and 53, and y is 0 + 2.
TEST_F(Points, QuadsColoursAndFramesInTheBuffer) {
    settings.LiveTime = 2.0f;
    settings.SizeFunc = Size25;
    settings.ColorFunc = RainColor;
    PointsSystem sys(core.get());
    ASSERT_EQ(sys.Create(settings), 1);
    sys.Emit(100, 0, 50, 0, 0, 0, 1.0f, 0);
    sys.SetPositionOffset({1, 2, 3});
    sys.Move(0.0f);
    const auto& bytes = sys.GetBuffer().Data();
    // Half-size 2.5 * 0.5 + 1; direction (0, 0, 1): 2w across x, 2h along z.
    const float w = 2.25f;
    // Two triangles of three vertices each; the u and v columns follow the same corners.
    const float wantX[6] = {-w, -w, w, w, w, -w}, wantZ[6] = {w, -w, -w, -w, w, w};
    const float wantU[6] = {0, 0, 1, 1, 1, 0}, wantV[6] = {0, 1, 1, 1, 0, 0};
    for (int k = 0; k < 6; ++k) {
        const SVertex v = VertexOf(bytes, static_cast<size_t>(k));
        EXPECT_FLOAT_EQ(v.x, 101 + wantX[k]) << k;
        EXPECT_FLOAT_EQ(v.y, 2.0f);
        EXPECT_FLOAT_EQ(v.z, 53 + wantZ[k]) << k;
        EXPECT_EQ(v.color, 0xB2808080u);
        EXPECT_FLOAT_EQ(v.u, wantU[k]);
        EXPECT_FLOAT_EQ(v.v, wantV[k]);
    }
    // Halving alpha 178 gives 89, 0x59; ScaleColorAlpha clamps, so 2.0 keeps 0xFF and -1 gives 0.
    sys.SetAlpha(0.5f);
    sys.Move(0.0f);
    EXPECT_EQ(VertexOf(sys.GetBuffer().Data(), 0).color, 0x59808080u);   // alpha 178 -> 89
    EXPECT_EQ(PointsSystem::ScaleColorAlpha(0xFF000000u, 2.0f), 0xFF000000u);
    EXPECT_EQ(PointsSystem::ScaleColorAlpha(0x80FF0000u, -1.0f), 0x00FF0000u);
}

// With four frames, frame 2 spans u 0.5 to 0.75; zero, negative and one frame all count as one
// frame, so frame 2 spans 2 to 3 and is not wrapped.
TEST_F(Points, FrameFunctionPicksAColumnAndZeroFramesCountAsOne) {
    struct SCase { int frames; float lo, hi; };
    const SCase cases[] = {{4, 0.5f, 0.75f}, {0, 2.0f, 3.0f}, {-3, 2.0f, 3.0f}, {1, 2.0f, 3.0f}};
    for (const auto& c : cases) {
        settings.FrameFunc = FrameTwo;
        settings.FrameCount = c.frames;
        PointsSystem sys(core.get());
        ASSERT_EQ(sys.Create(settings), 1);
        sys.Emit(0, 0, 0, 0, 0, 0, 0, 0);
        sys.Move(0.0f);
        const float want[6] = {c.lo, c.lo, c.hi, c.hi, c.hi, c.lo};
        for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(VertexOf(sys.GetBuffer().Data(), size_t(k)).u, want[k]) << c.frames;
    }
}

// Each failure returns 0 and logs one line: no texture, then no vertex declaration once the
// settings are cleared, then no MT_PARTICLE setting once only the declaration is loaded; a system
// without a core fails unless NoRender is set.
TEST_F(Points, CreateFailuresAreLogged) {
    PointsSystem sys(core.get());
    std::wcsncpy(settings.TextureFile, L"no_such_drop.tga", 99);
    EXPECT_EQ(sys.Create(settings), 0);
    EXPECT_EQ(Logged(L"No find texture for PointsSystem"), 1);
    EXPECT_EQ(sys.GetCapacity(), 3);   // the pool is there, the owner decides

    std::wcsncpy(settings.TextureFile, L"drop.tga", 99);
    core->GetRender()->GetRenderSetingsManager()->Clear();
    EXPECT_EQ(sys.Create(settings), 0);
    EXPECT_EQ(Logged(L"No find declaration XYZDiffuseTex1"), 1);
    ASSERT_GT(core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromText(
                  "<RenderSetings><Declaration Name=\"XYZDiffuseTex1\"><Element Usage=\"POSITION\" Type=\"FLOAT3\"/>"
                  "</Declaration></RenderSetings>", L"test"), 0);
    EXPECT_EQ(sys.Create(settings), 0);
    EXPECT_EQ(Logged(L"No find render seting MT_PARTICLE"), 1);

    PointsSystem coreless;
    EXPECT_EQ(coreless.Create(settings), 0);
    SPointsSystemSettings models = settings;
    models.NoRender = 1;
    EXPECT_EQ(coreless.Create(models), 1);   // no texture, no buffer needed
}

// With no live points Render draws nothing; two points make one textured draw of 12 vertices, six
// per quad, and the view transform is the same afterwards.
TEST_F(Points, RenderIsOneDrawOfTheLiveQuads) {
    PointsSystem sys(core.get());
    ASSERT_EQ(sys.Create(settings), 1);
    size_t before = DrawCount();
    sys.Render();
    EXPECT_EQ(DrawCount(), before);   // nothing live, nothing drawn
    sys.Emit(0, 0, 0, 0, 0, 0, 0, 0);
    sys.Emit(0, 0, 0, 0, 0, 0, 0, 0);
    sys.Update(0.01f, nullptr);
    const qelmath::Mat4 view = qelmath::Mat4::Translation(1, 2, 3);
    core->GetRender()->SetTransform(qelcore::TS_VIEW, view);
    sys.Render();
    ASSERT_EQ(DrawCount(), before + 1);
    EXPECT_EQ(dev->Draws().back().vertexCount, 12);
    EXPECT_NE(dev->Draws().back().state.texture, 0u);
    EXPECT_TRUE(core->GetRender()->GetTransform(qelcore::TS_VIEW) == view);
    EXPECT_EQ(core->GetRender()->GetRenderState(19), 5u);
    EXPECT_EQ(core->GetRender()->GetRenderState(20), 6u);
}

// In NoRender mode Render places each point's model at the point's position, scaled to (Size, 1,
// Size) and faded by its alpha, 0x55 = 85 out of 255; a point without a model is skipped.
TEST_F(Points, NoRenderModeDrawsThePointsModels) {
    settings.NoRender = 1;
    PointsSystem sys(core.get());
    ASSERT_EQ(sys.Create(settings), 1);
    qelgame::CBaseGeometryObject marker(core.get());
    sys.Emit(7, 8, 9, 0, 0, 0, 0, 0);
    sys.Emit(1, 1, 1, 0, 0, 0, 0, 0);   // no model: skipped
    sys.GetPoint(0)->Model = &marker;
    sys.Render();
    EXPECT_EQ(marker.GetPosition3D(), qelmath::Vec3(7, 8, 9));
    EXPECT_EQ(marker.GetScale(), qelmath::Vec3(5, 1, 5));
    EXPECT_NEAR(marker.GetAlpha(), 85.0f / 255.0f, 1e-6f);
}

} // namespace tk2
