// SPDX-License-Identifier: GPL-3.0-or-later
// What a frame writes and uploads: the live quads only, the overlay colours
// only in a frame where some particle has an overlay opacity.
#include "EmbervaneFixture.h"

#include <cstring>
#include <functional>
#include <limits>
#include "Modifiers/ColorModifier.h"
#include "Modifiers/ModifierCollection.h"
#include "Modifiers/OpacityModifier.h"

using namespace Embervane;

namespace {

class EmbervaneUpload : public embervane_test::EmbervaneTest {
protected:
    // A pool of `pool` with `live` particles released at once, none dying.
    std::unique_ptr<CBasicEmitter> Live(int pool, int live, float overlay)
    {
        auto e = TexturedEmitter(pool);
        e->ParticleLiveTime = CVariableFloat(100.0f, 0.0f);
        e->ReleaseOpacityOverlay = CVariableFloat(overlay, 0.0f);
        e->ParticlesPerTick = CVariableInt(live, 0);
        e->TickEmitter(0.0f);
        e->SetRunning(false);
        return e;
    }
    uint32_t ColorAt(const qelcore::CVertexBuffer& b, size_t i)
    {
        uint32_t c;
        std::memcpy(&c, Drawn(b) + i * 4, 4);
        return c;
    }
    const std::vector<uint8_t>& OnDevice(const qelcore::CVertexBuffer& b) { return Device()->Buffers().at(b.GetHandle()); }
};

TEST_F(EmbervaneUpload, FrameUploadsTheLiveQuadsOnly)
{
    auto e = Live(10, 3, 0.0f);
    float clock = 0.0f;
    const int uploads = Device()->BufferUploadCount();
    Step(*e, clock, 0.01f);
    EXPECT_EQ(Device()->BufferUploadCount(), uploads + 2) << "positions and colours; no overlay opacity";
    EXPECT_EQ(Device()->LastUpload().buffer, e->GetColorBuffer().GetHandle());
    EXPECT_EQ(Device()->LastUpload().bytes, 3u * 24u);
    EXPECT_FALSE(e->GetPositionBuffer().IsLocked());
    // Written in place: the device holds the quads, the emitter's own copy
    // still holds the buffer as it was made (no second copy per frame).
    const auto& cpu = e->GetPositionBuffer().Data();
    ASSERT_EQ(OnDevice(e->GetPositionBuffer()).size(), cpu.size());
    EXPECT_NE(std::memcmp(OnDevice(e->GetPositionBuffer()).data(), cpu.data(), 3 * 120), 0);
    EXPECT_EQ(std::memcmp(OnDevice(e->GetPositionBuffer()).data() + 3 * 120, cpu.data() + 3 * 120, 7 * 120), 0)
        << "quads past the live ones are not touched";

    auto o = Live(10, 4, 0.5f);
    const int before = Device()->BufferUploadCount();
    Step(*o, clock, 0.01f);
    EXPECT_EQ(Device()->BufferUploadCount(), before + 3);
    EXPECT_EQ(Device()->LastUpload().buffer, o->GetOverlayBuffer().GetHandle());
    EXPECT_EQ(Device()->LastUpload().bytes, 4u * 24u);
    EXPECT_EQ(ColorAt(o->GetOverlayBuffer(), 0), 0x80FFFFFFu);
}

TEST_F(EmbervaneUpload, OneOverlayOpacityWritesTheOverlayOfEveryQuad)
{
    // More particles than one run of the update, the overlay on the last only.
    auto e = Live(300, 300, 0.0f);
    float clock = 0.0f;
    Step(*e, clock, 0.01f);
    EXPECT_EQ(ColorAt(e->GetOverlayBuffer(), 0), 0xFFFFFFFFu) << "not written: the buffer's first colour";
    e->GetLiveParticles().back()->OpacityOverlay = 0.5f;
    Step(*e, clock, 0.01f);
    for (size_t quad : {size_t{0}, size_t{150}, size_t{298}})
        EXPECT_EQ(ColorAt(e->GetOverlayBuffer(), quad * 6 + 5), 0x00FFFFFFu) << quad;
    EXPECT_EQ(ColorAt(e->GetOverlayBuffer(), 299 * 6), 0x80FFFFFFu);
}

TEST_F(EmbervaneUpload, AnOverlayOpacityComingAfterFramesWithoutOneIsWrittenAndDrawn)
{
    // Frames without any overlay opacity stop looking for one; whatever can
    // bring one back must make the next frame write it.
    struct SCase {
        const char* what;
        std::function<void(CBasicEmitter&)> bring;
        size_t quad;        // a quad whose overlay colour that frame writes
        uint32_t expected;  // its colour
    };
    const SCase cases[] = {
        {"a release with an overlay opacity",
         [](CBasicEmitter& e) {
             e.ReleaseOpacityOverlay = CVariableFloat(0.5f, 0.0f);
             e.TickEmitter(0.0f);
         },
         3, 0x80FFFFFFu},
        {"a modifier that sets it",
         [](CBasicEmitter& e) {
             auto* m = new COpacityModifier();
             m->InitialOpacityOverlay = m->UltimateOpacityOverlay = 0.5f;
             e.GetModifiers()->Add(m);
         },
         0, 0x80FFFFFFu},
        {"a record given one", [](CBasicEmitter& e) { e.GetLiveParticles()[1]->OpacityOverlay = 0.5f; }, 1,
         0x80FFFFFFu},
        {"an effect opacity of infinity (0 x inf is NaN)",
         [](CBasicEmitter& e) { e.SetEmitterAlpha(std::numeric_limits<float>::infinity()); }, 0, 0x00FFFFFFu},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto e = Live(10, 3, 0.0f);
        // A fused chain (colour) keeps its frames free of the scan.
        e->GetModifiers()->Add(new CColorModifier());
        float clock = 0.0f;
        for (int frame = 0; frame < 3; ++frame) {
            const int uploads = Device()->BufferUploadCount();
            Step(*e, clock, 0.01f);
            ASSERT_EQ(Device()->BufferUploadCount(), uploads + 2) << "no overlay yet, frame " << frame;
            ASSERT_FALSE(e->NeedOpacityOverlayToRender());
        }
        c.bring(*e);
        const int uploads = Device()->BufferUploadCount();
        Step(*e, clock, 0.01f);
        EXPECT_EQ(Device()->BufferUploadCount(), uploads + 3);
        EXPECT_EQ(Device()->LastUpload().buffer, e->GetOverlayBuffer().GetHandle());
        EXPECT_EQ(ColorAt(e->GetOverlayBuffer(), c.quad * 6 + 5), c.expected);
        EXPECT_EQ(e->NeedOpacityOverlayToRender(), c.expected == 0x80FFFFFFu);
    }
}

} // namespace
