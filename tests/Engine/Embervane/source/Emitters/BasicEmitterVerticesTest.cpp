// SPDX-License-Identifier: GPL-3.0-or-later
// The quads written for textured particles and the two draw passes.
#include "EmbervaneFixture.h"

#include <cstring>
#include <limits>
#include <vector>
#include "Emitters/QuadWriter.h"
#include "Modifiers/ColorMergeModifier.h"
#include "Modifiers/ModifierCollection.h"

using namespace Embervane;

namespace {

// Helpers that read back what the emitter's vertex buffers hold, through Drawn, and build emitters
// whose particles stay put, so each test can check exact written values.
class EmbervaneVertices : public embervane_test::EmbervaneTest {
protected:
    const float* Positions(const CBasicEmitter& e)
    {
        // Each vertex is five floats (x, y, z, then the two texture coordinates) and each quad is
        // six vertices. Quad i therefore starts at float i × 30, and vertex k of it at float i ×
        // 30 + k × 5.
        return reinterpret_cast<const float*>(Drawn(e.GetPositionBuffer()));
    }
    uint32_t ColorAt(const qelcore::CVertexBuffer& b, size_t i)
    {
        uint32_t c;
        // Colours take 4 bytes per vertex, so 24 per quad. memcpy reads one without assuming the
        // byte pointer is aligned for a uint32_t.
        std::memcpy(&c, Drawn(b) + i * 4, 4);
        return c;
    }
    // `live` particles released at once in a pool of `pool`, standing still and not dying.
    std::unique_ptr<CBasicEmitter> StillParticles(int pool, int live)
    {
        // ReleaseSpeed at its default gives no starting speed, and a 10 second life outlasts every
        // test. One TickEmitter(0) releases all `live` at once, and SetRunning(false) stops later
        // Steps from releasing more.
        auto e = TexturedEmitter(pool);
        e->ReleaseSpeed = CVariableFloat3();
        e->ParticleLiveTime = CVariableFloat(10.0f, 0.0f);
        e->ParticlesPerTick = CVariableInt(live, 0);
        e->TickEmitter(0.0f);
        e->SetRunning(false);
        return e;
    }
    // One frame with a single particle placed and shaped by hand.
    std::unique_ptr<CBasicEmitter> OneParticle(const std::wstring& texture, float rotation, float scale)
    {
        // A pool of 4 means quads 0 to 3 exist. The tests take a return of 1 from
        // InitializeParticlesBuffer as a successful set-up.
        auto e = std::make_unique<CBasicEmitter>(core.get(), 4);
        e->ParticleType = ParticleTextureType;
        e->FileName = texture;
        EXPECT_EQ(e->InitializeParticlesBuffer(11), 1);
        e->ReleaseSpeed = CVariableFloat3();
        e->ReleaseRotation = CVariableFloat(rotation, 0.0f);
        // Only X and Z scale are set here; they size the quad's two half extents, as the next test
        // shows.
        e->ReleaseScale = CVariableFloat3({scale, 1, scale}, {0, 0, 0});
        e->ParticleLiveTime = CVariableFloat(10.0f, 0.0f);
        e->EmitterPosition = {100, 5, 200};
        e->TickEmitter(0.0f);
        e->EmitLiveTime = 0.0f;
        e->SetRunning(false);
        float clock = 0.0f;
        // A zero-second step writes the frame's quads without ageing or moving the particle, so it
        // still sits at the emitter position (100, 5, 200).
        Step(*e, clock, 0.0f);
        return e;
    }
};

TEST_F(EmbervaneVertices, BuffersStartWithCornerUVsAndGreyColours)
{
    auto e = TexturedEmitter(2);
    // 120 bytes a quad is 6 vertices × 5 floats × 4 bytes; 24 bytes a quad is 6 vertices × one
    // 4-byte colour.
    EXPECT_EQ(e->GetPositionBuffer().GetSize(), 2u * 120u);
    EXPECT_EQ(e->GetColorBuffer().GetSize(), 2u * 24u);
    EXPECT_EQ(e->GetPositionBuffer().GetFVF(), 258u);
    EXPECT_EQ(e->GetColorBuffer().GetFVF(), 64u);
    const float* v = Positions(*e);
    // The six vertices' texture coordinates repeat for every quad. i up to 12 walks both quads of
    // the pool, hence i % 6.
    const float u[6] = {0, 0, 1, 1, 1, 0}, w[6] = {0, 1, 1, 1, 0, 0};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(v[i * 5 + 0], 0.0f);
        EXPECT_EQ(v[i * 5 + 3], u[i % 6]) << i;
        EXPECT_EQ(v[i * 5 + 4], w[i % 6]) << i;
        EXPECT_EQ(ColorAt(e->GetColorBuffer(), i), 0x88888888u);
        EXPECT_EQ(ColorAt(e->GetOverlayBuffer(), i), 0xFFFFFFFFu);
    }
}

TEST_F(EmbervaneVertices, QuadSpansHalfTextureTimesScale)
{
    // 64 x 32 texels: half width 32 x scale X along the a-axis, half height 16 x scale Z.
    auto e = OneParticle(L"test_bar64x32.png", 0.0f, 1.0f);
    const float* v = Positions(*e);
    // With no rotation, Z takes the ±32 half width from the 64 texel side, and X takes the ±16
    // half height from the 32 texel side.
    const float ax[6] = {32, 32, -32, -32, -32, 32}, bx[6] = {16, -16, -16, -16, 16, 16};
    for (int k = 0; k < 6; ++k) {
        EXPECT_FLOAT_EQ(v[k * 5 + 0], 100 + bx[k]) << k;
        // Every vertex keeps the particle's height, so the quad lies flat in the XZ plane.
        EXPECT_FLOAT_EQ(v[k * 5 + 1], 5.0f);
        EXPECT_FLOAT_EQ(v[k * 5 + 2], 200 + ax[k]) << k;
    }
}

TEST_F(EmbervaneVertices, RotationTurnsQuadAboutParticle)
{
    // 1.5707964 is the float nearest a quarter turn in radians. At scale 2 the 32 texel dot has
    // half extents of 32.
    auto e = OneParticle(L"test_dot32.png", 1.5707964f, 2.0f);
    const float* v = Positions(*e);
    // Quarter turn: X = P.x - a, Z = P.z + b, with a = +-32, b = +-32 at scale 2.
    EXPECT_NEAR(v[0], 100 - 32, 1e-3f);
    EXPECT_NEAR(v[2], 200 + 32, 1e-3f);
    // Vertex 2 is the corner opposite vertex 0, so both of its offsets have the opposite sign.
    EXPECT_NEAR(v[2 * 5 + 0], 100 + 32, 1e-3f);
    EXPECT_NEAR(v[2 * 5 + 2], 200 - 32, 1e-3f);
}

TEST_F(EmbervaneVertices, ColoursPackOpacityAndMaskAsArgb)
{
    auto e = OneParticle(L"test_dot32.png", 0.0f, 1.0f);
    CParticle* p = e->GetLiveParticles()[0];
    p->OpacityNormal = 0.5f;
    // An overlay opacity of 2 saturates the overlay alpha to 255 over the white overlay colour,
    // giving 0xFFFFFFFF.
    p->OpacityOverlay = 2.0f;
    p->Color = CColorFloat3(1.5f, 0.2f, -0.3f);
    float clock = 0.0f;
    Step(*e, clock, 0.0f);
    // 0.5 x 255 + 0.5 = 128; 0.2 x 255 + 0.5 = 51.5 -> 51.
    for (int k = 0; k < 6; ++k) {
        // Packed as alpha, red, green, blue from the top byte: 0.5 gives 0x80, red 1.5 saturates
        // to 0xFF, green 0.2 gives 0x33, and blue -0.3 clamps to 0.
        EXPECT_EQ(ColorAt(e->GetColorBuffer(), k), 0x80FF3300u) << k;
        EXPECT_EQ(ColorAt(e->GetOverlayBuffer(), k), 0xFFFFFFFFu) << k;
    }
}

TEST_F(EmbervaneVertices, OneQuadIsWrittenFromARecordAtTheIndexGiven)
{
    auto e = OneParticle(L"test_dot32.png", 0.0f, 1.0f);   // a pool of 4
    CParticle* p = e->GetLiveParticles()[0];
    p->Position = {-50, 7, 30};
    p->OpacityNormal = 0.5f;
    p->Color = CColorFloat3(1, 0, 0);
    // Quad 0's bytes are kept to prove the two rejected calls below write nothing.
    const std::vector<uint8_t> before(Drawn(e->GetPositionBuffer()), Drawn(e->GetPositionBuffer()) + 120);
    int index = 0;
    // setNewPos writes one quad at `index` and then advances it. A null particle, or an index at
    // or past the pool size of 4, leaves both the buffers and `index` unchanged.
    e->setNewPos(nullptr, index);
    EXPECT_EQ(index, 0) << "a null particle is skipped";
    index = 4;
    e->setNewPos(p, index);
    EXPECT_EQ(index, 4) << "past the pool nothing is written";
    EXPECT_EQ(std::memcmp(Drawn(e->GetPositionBuffer()), before.data(), before.size()), 0);

    index = 2;
    e->setNewPos(p, index);
    EXPECT_EQ(index, 3);
    const float* v = Positions(*e);
    // Quad 2, vertex 0: the corner (+w, +h) of a 32 x 32 texture at scale 1.
    EXPECT_FLOAT_EQ(v[2 * 30 + 0], -50 + 16.0f);
    EXPECT_FLOAT_EQ(v[2 * 30 + 1], 7.0f);
    EXPECT_FLOAT_EQ(v[2 * 30 + 2], 30 + 16.0f);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(ColorAt(e->GetColorBuffer(), 12 + k), 0x80FF0000u) << k;
    // Quad 0 keeps what the frame wrote.
    EXPECT_FLOAT_EQ(v[0], 100 + 16.0f);
    EXPECT_FLOAT_EQ(v[2], 200 + 16.0f);
}

TEST_F(EmbervaneVertices, EachQuadOfAManyParticleFrameGetsItsOwnShapeAndColour)
{
    // Quads are written four at a time and the rest one by one: 7 particles
    // cover both, each with its own place and colour.
    auto e = StillParticles(8, 7);
    const auto& live = e->GetLiveParticles();
    ASSERT_EQ(live.size(), 7u);
    for (size_t i = 0; i < live.size(); ++i) {
        // Each particle gets its own position, colour and opacity, so a quad written from the
        // wrong particle or at the wrong index fails below.
        live[i]->Position = {10.0f * static_cast<float>(i), 1.0f, -3.0f * static_cast<float>(i)};
        live[i]->Color = CColorFloat3(0.1f * static_cast<float>(i), 1.0f - 0.1f * static_cast<float>(i), 0.5f);
        live[i]->OpacityNormal = static_cast<float>(i) / 7.0f;
    }
    float clock = 0.0f;
    Step(*e, clock, 0.0f);
    const float* v = Positions(*e);
    const float half = 16.0f;  // test_dot32.png is 32 x 32 texels
    for (size_t i = 0; i < 7; ++i) {
        const CParticle& p = *live[i];
        // The expected colour uses the same packing as CQuadWriter::Argb, so this checks which
        // particle each quad came from, not the rounding.
        const uint32_t want = CQuadWriter::Argb(p.OpacityNormal, p.Color.Red, p.Color.Green, p.Color.Blue);
        for (size_t k = 0; k < 6; ++k) EXPECT_EQ(ColorAt(e->GetColorBuffer(), i * 6 + k), want) << i << " " << k;
        // Vertex 0 is the corner (+w, +h): X = P.x + h, Z = P.z + w (no rotation, scale 1).
        EXPECT_FLOAT_EQ(v[i * 30 + 0], p.Position.x + half) << i;
        EXPECT_FLOAT_EQ(v[i * 30 + 1], p.Position.y) << i;
        EXPECT_FLOAT_EQ(v[i * 30 + 2], p.Position.z + half) << i;
    }
}

TEST_F(EmbervaneVertices, AParticleThatTurnsAmongManyStillOnesGetsItsTurnedQuad)
{
    // The sines and cosines are worked out again only where an angle changed:
    // one particle turned, deep in a long frame, and one set to NaN.
    auto e = StillParticles(300, 300);
    float clock = 0.0f;
    Step(*e, clock, 0.0f);
    const auto& live = e->GetLiveParticles();
    ASSERT_EQ(live.size(), 300u);
    // The first Step ran with no angle changed. The positions and the two angles are set only
    // after it, so later frames see one angle changed among many kept.
    for (size_t i = 0; i < live.size(); ++i) live[i]->Position = {10.0f * static_cast<float>(i), 0.0f, 0.0f};
    live[201]->Rotation = 1.5707964f;
    live[77]->Rotation = std::numeric_limits<float>::quiet_NaN();
    // The second frame has no new angle at all, yet it must still give particle 201 its turned
    // quad and particle 77 its NaN.
    for (int frame = 0; frame < 2; ++frame) {
        Step(*e, clock, 0.0f);
        const float* v = Positions(*e);
        // These are neighbours of the changed particles and both ends of the pool, where a sine or
        // cosine from the wrong particle would show.
        for (size_t i : {size_t{0}, size_t{76}, size_t{200}, size_t{201}, size_t{202}, size_t{299}}) {
            const float x = 10.0f * static_cast<float>(i);
            // Vertex 0, corner (+w, +h) of half size 16: still X = P.x + 16, Z = 16;
            // a quarter turn X = P.x - 16, Z = 16.
            EXPECT_NEAR(v[i * 30 + 0], i == 201 ? x - 16.0f : x + 16.0f, 1e-3f) << frame << " " << i;
            EXPECT_NEAR(v[i * 30 + 2], 16.0f, 1e-3f) << frame << " " << i;
        }
        // A NaN angle gives NaN sines and cosines, so the vertex position is NaN too.
        EXPECT_TRUE(std::isnan(v[77 * 30 + 0])) << frame;
    }
}

TEST_F(EmbervaneVertices, OpacityByteRoundsAndSaturates)
{
    auto e = OneParticle(L"test_dot32.png", 0.0f, 1.0f);
    CParticle* p = e->GetLiveParticles()[0];
    struct Case { float opacity; uint32_t byte; } cases[] = {
        {1.0f, 255}, {7.0f, 255}, {0.998f, 254}, {0.5f, 128}, {0.002f, 1}, {0.0019f, 0}, {0.0f, 0}, {-3.0f, 0}};
    for (const Case& c : cases) {
        p->OpacityNormal = c.opacity;
        float clock = 0.0f;
        Step(*e, clock, 0.0f);
        EXPECT_EQ(ColorAt(e->GetColorBuffer(), 0) >> 24, c.byte) << c.opacity;
    }
}

TEST_F(EmbervaneVertices, NonFiniteValuesWriteDefinedBytes)
{
    auto e = OneParticle(L"test_dot32.png", 0.0f, 1.0f);
    CParticle* p = e->GetLiveParticles()[0];
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    p->Color = CColorFloat3(nan, inf, -inf);
    p->OpacityNormal = nan;
    p->OpacityOverlay = nan;
    float clock = 0.0f;
    Step(*e, clock, 0.0f);
    // NaN writes 0, infinity writes 255 and minus infinity writes 0. So alpha and red (both NaN)
    // are 0, green is 0xFF and blue is 0.
    EXPECT_EQ(ColorAt(e->GetColorBuffer(), 0), 0x0000FF00u);
    EXPECT_EQ(ColorAt(e->GetOverlayBuffer(), 0), 0x00FFFFFFu);
}

TEST_F(EmbervaneVertices, RunawayMergeKeepsArithmeticAndWritesSaturatedBytes)
{
    auto e = OneParticle(L"test_dot32.png", 0.0f, 1.0f);
    auto* merge = new CColorMergeModifier();
    merge->MergeColor = CColorFloat3(1, 1, 1);
    e->GetModifiers()->Add(merge);
    CParticle* p = e->GetLiveParticles()[0];
    p->LiveTime = 1e9f;
    p->Age = 200.0f;  // weight 14: the colour grows about x13 a frame, changing sign
    p->Color = CColorFloat3(0.5f, 0.5f, 0.5f);
    float clock = 0.0f;
    // At about ×13 a frame, the colour passes the float maximum long before 60 frames, since 13 to
    // the 35th already exceeds it.
    for (int frame = 0; frame < 60; ++frame) Step(*e, clock, 0.0f);
    ASSERT_TRUE(std::isinf(p->Color.Red)) << "the unclamped merge arithmetic is kept";
    // Red, green and blue start equal and merge toward the same white, so the test accepts only
    // all three at 0 or all three at 0xFF.
    const uint32_t c = ColorAt(e->GetColorBuffer(), 0) & 0x00FFFFFFu;
    EXPECT_TRUE(c == 0u || c == 0x00FFFFFFu) << std::hex << c;
}

TEST_F(EmbervaneVertices, RenderDrawsNormalAndOverlayPassesWhenNeeded)
{
    auto e = OneParticle(L"test_dot32.png", 0.0f, 1.0f);
    qelcore::CNullRenderDevice* dev = Device();
    const int before = dev->DrawCount();
    // Render is called without a Step, so the number of passes follows the particles' opacities as
    // they are at this call.
    e->Render();
    ASSERT_EQ(dev->DrawCount(), before + 1) << "overlay opacity 0: one pass";
    EXPECT_EQ(dev->LastDraw()->vertexCount, 6);
    e->GetLiveParticles()[0]->OpacityOverlay = 0.5f;
    e->Render();
    // An overlay opacity of 0.5 adds the overlay pass, making two draws for this Render.
    EXPECT_EQ(dev->DrawCount(), before + 3);
    e->GetLiveParticles()[0]->OpacityNormal = 0.01f;
    e->GetLiveParticles()[0]->OpacityOverlay = 0.01f;
    e->Render();
    EXPECT_EQ(dev->DrawCount(), before + 3) << "nothing above 0.01: no draw";
}

} // namespace
