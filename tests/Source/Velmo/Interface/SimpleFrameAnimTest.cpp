// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogSourceLine.h"
#include "SimpleFrameAnim.h"
#include "ToolkitFixture.h"
#include "qelgame/StaticObject3D.h"

using qelmath::Vec3;

namespace {

// Test fixture whose FiveFrames helper writes a model file, an optional hit-shape file and an
// animation description into the test folder. It returns what Write gives back for Anim.xml, and
// that value is passed straight to LoadFromXml.
class FrameAnimTest : public tktest::ToolkitTest {
protected:
    // Five frames of a model written to the test folder; the third mirrored, one element without a model name.
    std::wstring FiveFrames(bool withHits)
    {
        // Each of the five objects sits at the same point with the same 40 by 20 quad, so the
        // frames differ only by name. Any frame-selection result therefore comes from the phase
        // and never from geometry.
        std::string model = "<QELM>";
        for (int i = 0; i < 5; ++i)
            model += "<Object Name='f" + std::to_string(i) + "' Position='0 200 0'><Quad Width='40' Height='20'/></Object>";
        Write("Anim.QELM", model + "</QELM>");
        Write("Anim.QELT", "<QELT><Object Name='hit' Position='0 200 0'><Quad Width='40' Height='20'/></Object></QELT>");
        // Of the seven F elements, the one without ModelName and the one naming 'missing' have no
        // object in Anim.QELM. The test below expects both to be dropped, leaving 5 frames. FlipX
        // is present with an empty value, yet frame 2 still loads mirrored.
        std::string xml = "<Animation><Frames FileName='Anim.QELM'><F ModelName='f0'/><F ModelName='f1'/>"
                          "<F ModelName='f2' FlipX=''/><F Note='no model'/><F ModelName='f3'/><F ModelName='f4'/>"
                          "<F ModelName='missing'/></Frames>";
        // There are only three hit entries for five frames, so frames 0 to 2 get a hit shape and
        // frames 3 and 4 have none.
        if (withHits)
            xml += "<hitFrames FileName='Anim.QELT'><H ModelName='hit'/><H ModelName='hit'/><H ModelName='hit'/></hitFrames>";
        return Write("Anim.xml", xml + "</Animation>");
    }
};

} // namespace

TEST_F(FrameAnimTest, LoopPicksTheNearestFrameAndSkipsBadElements)
{
    CSimpleFrameAnim anim(core.get());
    ASSERT_TRUE(anim.LoadFromXml(FiveFrames(false)));
    ASSERT_EQ(anim.FrameCount(), 5);
    EXPECT_EQ(anim.HitModelCount(), 0);
    EXPECT_EQ(anim.BaseScales()[2].x, -1.0f);
    // No hitFrames element was loaded, so even the frames' own point reports no hit.
    EXPECT_EQ(anim.HitTest(Vec3(0, 200, 0)), 0);
    anim.Play();
    struct Case { float phase; int frame; };
    // The frame is the nearest of the five to phase times 4. 0.5 gives 2. 0.9 gives 3.6, which
    // becomes 4. 0.125 gives exactly 0.5, which becomes 1. 0.374 gives 1.496, which stays 1.
    for (Case c : {Case{0.0f, 0}, Case{0.5f, 2}, Case{0.9f, 4}, Case{0.125f, 1}, Case{0.374f, 1}}) {
        anim.m_phase = c.phase;
        // A zero time step leaves the phase as set, so this update only re-derives m_frameIndex
        // from it.
        anim.Update(0.0f, nullptr);
        EXPECT_EQ(anim.m_frameIndex, c.frame) << c.phase;
    }
    anim.m_phase = 0.95f;
    anim.Update(0.1f, nullptr);   // passes 1: starts again from 0
    // Passing 1 restarts at exactly 0 rather than keeping the overshoot past 1.
    EXPECT_EQ(anim.m_phase, 0.0f);
}

TEST_F(FrameAnimTest, BackAndForthReflectsAtTheEnds)
{
    CSimpleFrameAnim anim(core.get());
    anim.LoadFromXml(FiveFrames(false));
    anim.m_mode = CSimpleFrameAnim::kBackAndForth;
    anim.m_speed = 1.0f;
    anim.m_phase = 0.95f;
    // 0.95 + 0.1 = 1.05 overshoots the end by 0.05 and is reflected to 0.95, and the direction
    // turns to falling.
    anim.Update(0.1f, nullptr);
    EXPECT_NEAR(anim.m_phase, 0.95f, 1e-6f);
    EXPECT_EQ(anim.m_rising, 0);
    anim.m_phase = 0.05f;
    // While falling, 0.05 - 0.1 = -0.05 is reflected to 0.05 and the direction turns back to
    // rising. This step depends on the m_rising value left by the previous update.
    anim.Update(0.1f, nullptr);
    EXPECT_NEAR(anim.m_phase, 0.05f, 1e-6f);
    EXPECT_EQ(anim.m_rising, 1);
}

TEST_F(FrameAnimTest, FacingFollowsMovementBeyondAHundredthOfAUnit)
{
    CSimpleFrameAnim anim(core.get());
    anim.LoadFromXml(FiveFrames(false));
    anim.m_faceMovement = 1;
    anim.SetPosition3D(10, 200, 0);
    // This first update only records the starting point, since there is no earlier position to
    // compare against.
    anim.Update(0.0f, nullptr);
    anim.SetPosition3D(5, 200, 0);   // moving left
    anim.Update(0.0f, nullptr);
    EXPECT_EQ(anim.GetScale().x, -1.0f);
    // A step of 0.005 in x is under the hundredth-of-a-unit threshold, so the facing kept from the
    // last move stays.
    anim.SetPosition3D(5.005f, 200, 0);   // too small to turn
    anim.Update(0.0f, nullptr);
    EXPECT_EQ(anim.GetScale().x, -1.0f);
    // x rises from 5.005 to 8, so the animation faces right again. The z change does not prevent
    // the turn.
    anim.SetPosition3D(8, 200, 3);
    anim.Update(0.0f, nullptr);
    EXPECT_EQ(anim.GetScale().x, 1.0f);
    // After these facing updates the test expects every base scale to read x 1, including that of
    // frame 2.
    for (const Vec3& s : anim.BaseScales()) EXPECT_EQ(s.x, 1.0f);
}

TEST_F(FrameAnimTest, HitTestUsesTheCurrentFramesShape)
{
    CSimpleFrameAnim anim(core.get());
    anim.LoadFromXml(FiveFrames(true));
    ASSERT_EQ(anim.HitModelCount(), 3);
    anim.SetPosition3D(100, 200, 50);
    // The anim sits at (100, 200, 50), so this point is (5, 0, 2) from it and lies inside the 40
    // by 20 hit quad. The quad's authored position of 0 200 0 is not where the test is made.
    EXPECT_EQ(anim.HitTest(Vec3(105, 200, 52)), 1);
    EXPECT_EQ(anim.HitTest(Vec3(0, 200, 0)), 0);
    anim.m_phase = 1.0f;
    // Phase 1 selects frame 4, which lies beyond the three hit entries.
    anim.Update(0.0f, nullptr);   // frame 4 has no shape
    EXPECT_EQ(anim.HitTest(Vec3(105, 200, 52)), 0);
}

// An animation whose frames all failed must not read frames that are not there.
TEST_F(FrameAnimTest, WithoutFramesEverythingIsHarmless)
{
    CSimpleFrameAnim anim(core.get());
    const size_t before = qelcore::GetLogEntries().size();
    // A description that cannot be loaded makes LoadFromXml return false and adds at least one log
    // entry.
    EXPECT_FALSE(anim.LoadFromXml(L"Data\\Velmo\\XMLs\\FrameAnimations\\Nothing.xml"));
    ASSERT_GT(qelcore::GetLogEntries().size(), before);
    // rwtest::FiledAt checks the newest log entry against "ErrorAddFileAndLine".
    EXPECT_TRUE(rwtest::FiledAt(qelcore::GetLogEntries().back(), "ErrorAddFileAndLine"));
    Write("Empty.xml", "<Animation><Frames FileName='Anim.QELM'/></Animation>");
    // A Frames element with no F children still loads successfully, but with zero frames.
    EXPECT_TRUE(anim.LoadFromXml(Wide(dir / "Empty.xml")));
    anim.Play();
    anim.m_faceMovement = 1;
    // Ten updates of 0.3 with playback and facing turned on must not move the frame index or touch
    // any frame.
    for (int i = 0; i < 10; ++i) anim.Update(0.3f, nullptr);
    EXPECT_EQ(anim.m_frameIndex, 0);
    EXPECT_EQ(anim.Render(), 0);
    EXPECT_EQ(anim.GetScale(), Vec3(1, 1, 1));
    EXPECT_EQ(anim.HitTest(Vec3()), 0);
    // There is no assertion here: the call only has to return when there are no frames to texture.
    anim.SetFrameTexture(L"nothing.png");
}

TEST_F(FrameAnimTest, ShippedSaucersLoad)
{
    CSimpleFrameAnim ufo(core.get()), ufo2(core.get());
    ASSERT_TRUE(ufo.LoadFromXml(L"Data\\Velmo\\XMLs\\FrameAnimations\\UFO.xml"));
    ASSERT_TRUE(ufo2.LoadFromXml(L"Data\\Velmo\\XMLs\\FrameAnimations\\UFO2.xml"));
    EXPECT_EQ(ufo.FrameCount(), 4);
    EXPECT_EQ(ufo2.HitModelCount(), 4);
    // After loading, UFO2 already faces left, before any update has been made.
    EXPECT_EQ(ufo2.GetScale().x, -1.0f);
    EXPECT_EQ(ufo2.CurrentFrame()->GetRender2D(), 0);
}
