// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CurveMan.h"
#include "GameHarness.h"
#include "GlobalCurves.h"
#include "LogSourceLine.h"
#include "qelcore/Log.h"
#include "qelcore/StringUtil.h"

using qelmath::Vec3;
namespace fs = std::filesystem;

namespace {

// Each axis is compared on its own against the same eps, so a point matches only when x, y and z
// are all within eps. The default 1e-4 covers float rounding in the Bezier sums.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

CCurveMan MenuCurve() { return CCurveMan(2.0f, 3, Vec3(0.5f, 0, 0), Vec3(1.5f, 0, 0), Vec3(1, 0, 1)); }

struct CurveFile {
    // Each instance gets its own temporary folder. The destructor uses the error_code overload of
    // remove_all so that a failed delete cannot throw out of a destructor.
    fs::path dir = rwtest::MakeTempFolder("curves");
    ~CurveFile() { std::error_code ec; fs::remove_all(dir, ec); }
    std::wstring Write(const std::string& text)
    {
        const fs::path p = dir / "Way.xml";
        // The unnamed ofstream is destroyed at the end of this statement, so the file is flushed
        // and closed before the path is handed to a reader. Binary mode writes the text byte for
        // byte.
        std::ofstream(p, std::ios::binary) << text;
        // The path is returned wide because the file constructor and LoadFromFile take a wchar_t
        // path.
        return qelcore::Utf8ToWide(p.string());
    }
};

void Step(CCurveMan& c, float dt, int frames)
{
    // Every frame uses the same dt, so t moves by speed * dt per frame until a state change clamps
    // it.
    for (int i = 0; i < frames; ++i) c.Update(dt);
}

} // namespace

TEST(CurveMan, BezierPointsOfTheMenuCurve)
{
    CCurveMan c(2.0f, 3, Vec3(0.5f, 0, 0), Vec3(1.5f, 0, 0), Vec3(1, 0, 1));
    ExpectNear(c.GetPoint(0.0f), Vec3(0.5f, 0, 0));
    // The quadratic weights at t = 0.5 are 0.25, 0.5 and 0.25. That gives x = 0.25*0.5 + 0.5*1.5 +
    // 0.25*1 = 1.125 and z = 0.25*1 = 0.25.
    ExpectNear(c.GetPoint(0.5f), Vec3(1.125f, 0, 0.25f));
    ExpectNear(c.GetPoint(1.0f), Vec3(1, 0, 1));
    // Degree is the control-point count minus one: three points give 2, two give 1, and an empty
    // curve gives -1.
    EXPECT_EQ(c.GetDegree(), 2);
    EXPECT_EQ(c.GetState(), CCurveMan::kIdle);
}

TEST(CurveMan, ForwardOvershootsOneFrameThenSettlesAtEnd)
{
    CCurveMan c = MenuCurve();
    c.Start();
    c.Update(0.3f);
    EXPECT_NEAR(c.GetT(), 0.6f, 1e-6f);
    c.Update(0.3f);
    // The frame that crosses 1 leaves t at 0.6 + 0.6 = 1.2 and the state still forward. The clamp
    // to exactly 1 and kAtEnd come only on the next Update.
    EXPECT_NEAR(c.GetT(), 1.2f, 1e-6f);
    EXPECT_EQ(c.GetState(), CCurveMan::kForward);
    c.Update(0.3f);
    EXPECT_EQ(c.GetT(), 1.0f);
    EXPECT_EQ(c.GetState(), CCurveMan::kAtEnd);
    ExpectNear(c.GetCurrentPoint(), Vec3(1, 0, 1));
    // Backward: down past 0, then idle at exactly 0.
    c.StartBack();
    // Going back works the same way: 1 - 0.6 = 0.4, then 0.4 - 0.6 = -0.2 while still backward.
    // The third frame clamps t to 0 and sets idle.
    Step(c, 0.3f, 2);
    EXPECT_EQ(c.GetState(), CCurveMan::kBackward);
    Step(c, 0.3f, 2);
    EXPECT_EQ(c.GetState(), CCurveMan::kIdle);
    EXPECT_EQ(c.GetT(), 0.0f);
}

TEST(CurveMan, StartAndStartBackOnlyFromTheirStates)
{
    CCurveMan c = MenuCurve();
    // Each start is honoured only from its resting state. StartBack from idle is ignored, and so
    // are a second Start while forward, StartBack while forward, Start at the end and Start while
    // backward. Reset returns to idle at t = 0 from any state, here from backward.
    c.StartBack();
    EXPECT_EQ(c.GetState(), CCurveMan::kIdle);
    c.Start();
    c.Start();
    EXPECT_EQ(c.GetState(), CCurveMan::kForward);
    c.StartBack();
    EXPECT_EQ(c.GetState(), CCurveMan::kForward);
    // At speed 2, three frames of 0.5 are enough to reach kAtEnd.
    Step(c, 0.5f, 3);
    ASSERT_EQ(c.GetState(), CCurveMan::kAtEnd);
    c.Start();
    EXPECT_EQ(c.GetState(), CCurveMan::kAtEnd);
    c.StartBack();
    c.Start();
    EXPECT_EQ(c.GetState(), CCurveMan::kBackward);
    c.Reset();
    EXPECT_EQ(c.GetState(), CCurveMan::kIdle);
    EXPECT_EQ(c.GetT(), 0.0f);
}

TEST(CurveMan, CurrentPointFollowsTAfterSetT)
{
    CCurveMan c = MenuCurve();
    // GetCurrentPoint evaluates the curve at its own t. At t = 0 that is the first control point.
    ExpectNear(c.GetCurrentPoint(), Vec3(0.5f, 0, 0));
    c.SetT(0.5f);
    ExpectNear(c.GetCurrentPoint(), Vec3(1.125f, 0, 0.25f));
    c.SetT(1.0f);
    ExpectNear(c.GetCurrentPoint(), Vec3(1, 0, 1));
}

TEST(CurveMan, StartDependenceFiresOnlyStrictlyPastTheLimitWhileForward)
{
    CCurveMan lead = MenuCurve();
    CCurveMan follower = MenuCurve();
    // The follower's own t stays put because every Update uses dt 0. Only the lead's t and state
    // decide the follower's start: t = 0.5 equal to the limit does nothing, and 0.5001 starts it.
    follower.SetStartDependence(&lead, 0.5f, 0);
    lead.SetT(0.5f);
    lead.Start();
    follower.Update(0.0f);
    EXPECT_EQ(follower.GetState(), CCurveMan::kIdle);
    lead.SetT(0.5001f);
    follower.Update(0.0f);
    EXPECT_EQ(follower.GetState(), CCurveMan::kForward);
    // Past the limit but not running forward: no start.
    CCurveMan other = MenuCurve();
    other.SetStartDependence(&lead, 0.5f, 0);
    // Reset leaves the lead idle, so a t of 0.9, above the limit, still starts nothing.
    lead.Reset();
    lead.SetT(0.9f);
    other.Update(0.0f);
    EXPECT_EQ(other.GetState(), CCurveMan::kIdle);
}

TEST(CurveMan, BackDependenceOfKindOneFollowsABackwardCurve)
{
    CCurveMan lead = MenuCurve();
    CCurveMan follower = MenuCurve();
    // With kind 1 and limit 0.3, the follower at its end starts backward only once the lead runs
    // backward with t under the limit. At t = 1 it stays put; at 0.2 it goes.
    follower.SetBackDependence(&lead, 0.3f, 1);
    follower.Start();
    Step(follower, 0.5f, 3);
    ASSERT_EQ(follower.GetState(), CCurveMan::kAtEnd);
    lead.Start();
    Step(lead, 0.5f, 3);
    lead.StartBack();
    follower.Update(0.0f);
    EXPECT_EQ(follower.GetState(), CCurveMan::kAtEnd);   // lead at t = 1
    lead.SetT(0.2f);
    follower.Update(0.0f);
    EXPECT_EQ(follower.GetState(), CCurveMan::kBackward);
}

TEST(CurveMan, BadDependenceIsLoggedAndKeepsTheOldOne)
{
    CCurveMan lead = MenuCurve();
    CCurveMan c = MenuCurve();
    // A valid dependence is stored first. A limit of 1.5, a kind of 2 and a back limit of -0.1 are
    // each refused with one error entry, and nothing stored is changed.
    c.SetStartDependence(&lead, 0.25f, 1);
    const size_t before = qelcore::GetLogEntries().size();
    c.SetStartDependence(&lead, 1.5f, 0);
    c.SetStartDependence(&lead, 0.5f, 2);
    c.SetBackDependence(&lead, -0.1f, 0);
    const auto& log = qelcore::GetLogEntries();
    ASSERT_EQ(log.size(), before + 3);
    EXPECT_EQ(log.back().text, L"Some incorrect input parameter when try to set Dependence");
    // Each row names the setter that refused: the start's or the back's.
    EXPECT_TRUE(rwtest::FiledAt(log[before], "m_startDep")) << rwtest::SourceLineOf(log[before]);
    EXPECT_TRUE(rwtest::FiledAt(log.back(), "m_backDep")) << rwtest::SourceLineOf(log.back());
    EXPECT_EQ(log.back().level, qelcore::LogLevel::Error);
    ASSERT_NE(c.GetStartDependence(), nullptr);
    EXPECT_EQ(c.GetStartDependence()->limit, 0.25f);
    EXPECT_EQ(c.GetStartDependence()->kind, 1);
    // The back dependence was never set, because its only call was refused.
    EXPECT_EQ(c.GetBackDependence(), nullptr);
}

TEST(CurveMan, FileWithThreeSegmentsRunsTheChainAndEndsAtTheFirstPoint)
{
    CurveFile f;
    // The first child of Way gives the head's points. Each later child becomes one sub-curve
    // whatever its tag, so Seg and Any both count. An attribute left out, such as z, reads as 0.
    const std::wstring path = f.Write(
        "<Way><S><P x='10' z='20'/><P x='30' z='20'/></S>"
        "<Seg><P x='30' z='20'/><P x='30'/></Seg>"
        "<Any><P x='30' z='0'/><P x='0' z='0'/></Any></Way>");
    CCurveMan c(1.0f, path.c_str());
    ASSERT_EQ(c.GetPoints().size(), 2u);
    ASSERT_EQ(c.GetSubCurveCount(), 2);
    EXPECT_EQ(c.GetSubCurve(0)->GetPoints()[1], Vec3(30, 0, 0));   // missing z counts 0
    EXPECT_EQ(c.GetSubCurve(0)->GetSpeed(), 1.0f);
    c.Start();
    // At speed 1 with dt 0.25, four frames bring t to 1. The fifth hands over to sub-curve 0,
    // which starts at its first point (30, 0, 20).
    Step(c, 0.25f, 5);   // 4 steps to t = 1, then the chain takes over
    EXPECT_EQ(c.GetState(), CCurveMan::kSubCurves);
    EXPECT_EQ(c.GetSubCurveIndex(), 0);
    ExpectNear(c.GetCurrentPoint(), Vec3(30, 0, 20));
    // Sub-curve 0 also has speed 1, so five more frames finish it and the chain moves to index 1,
    // which starts at (30, 0, 0).
    Step(c, 0.25f, 5);   // sub-curve 0 reaches its end
    EXPECT_EQ(c.GetSubCurveIndex(), 1);
    ExpectNear(c.GetCurrentPoint(), Vec3(30, 0, 0));
    Step(c, 0.25f, 5);
    // When the last sub-curve ends, the head is at its end with t reset to 0. Its current point is
    // therefore its own first point, (10, 0, 20), not the chain's last.
    EXPECT_EQ(c.GetState(), CCurveMan::kAtEnd);
    EXPECT_EQ(c.GetT(), 0.0f);
    ExpectNear(c.GetCurrentPoint(), Vec3(10, 0, 20));
}

// A used curve read again from a file: the file's points and chain only, no dependence, at rest.
TEST(CurveMan, ReadingAFileIntoAUsedCurveReplacesItsPointsChainAndDependences)
{
    CurveFile f;
    const std::wstring path = f.Write("<Way><S><P x='10' z='20'/><P x='30' z='20'/></S><Seg><P x='30'/></Seg></Way>");
    CCurveMan c = MenuCurve();
    CCurveMan other = MenuCurve();
    c.SetStartDependence(&other, 0.5f, 0);
    c.AddSubCurve(new CCurveMan(1.0f, {Vec3(1, 0, 0), Vec3(2, 0, 0)}));
    c.AddSubCurve(new CCurveMan(1.0f, {Vec3(3, 0, 0), Vec3(4, 0, 0)}));
    c.Start();
    Step(c, 0.1f, 3);
    // The load replaces the points with the file's, leaves one sub-curve, drops the start
    // dependence, takes the speed 4 passed in, and puts the curve at rest at t = 0, even in the
    // middle of a run.
    c.LoadFromFile(path.c_str(), 4.0f);
    EXPECT_EQ(c.GetPoints(), (std::vector<Vec3>{Vec3(10, 0, 20), Vec3(30, 0, 20)}));
    EXPECT_EQ(c.GetDegree(), 1);
    EXPECT_EQ(c.GetSubCurveCount(), 1);
    EXPECT_EQ(c.GetStartDependence(), nullptr);
    EXPECT_EQ(c.GetSpeed(), 4.0f);
    EXPECT_EQ(c.GetState(), CCurveMan::kIdle);
    EXPECT_EQ(c.GetT(), 0.0f);
    // A null path empties the curve: degree -1 and no sub-curves.
    c.LoadFromFile(nullptr, 1.0f);
    EXPECT_EQ(c.GetDegree(), -1);
    EXPECT_EQ(c.GetSubCurveCount(), 0);
}

TEST(CurveMan, UnreadableFileGivesAnEmptyCurve)
{
    // An unreadable file still keeps the speed it was given. GetPoint on an empty curve returns
    // the origin.
    CCurveMan c(3.0f, L"Data\\NoSuchFolder\\Missing.xml");
    EXPECT_EQ(c.GetDegree(), -1);
    EXPECT_EQ(c.GetSpeed(), 3.0f);
    EXPECT_EQ(c.GetSubCurveCount(), 0);
    ExpectNear(c.GetPoint(0.5f), Vec3(0, 0, 0));
    // The cast picks the wide-path constructor for a null argument.
    CCurveMan nullPath(2.0f, static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(nullPath.GetDegree(), -1);
}

TEST(CurveMan, ShareSpeedGivesEverySegmentTheHeadsLinearSpeed)
{
    // The head moves 100 units at speed 2, so it covers 200 units a second. Sub-curve 0 is 300
    // long and gets 200/300 = 2/3; sub-curve 1 is 50 long and gets 200/50 = 4.
    CCurveMan c(2.0f, 2, Vec3(0, 0, 0), Vec3(100, 0, 0));
    c.AddSubCurve(new CCurveMan(std::vector<Vec3>{Vec3(100, 0, 0), Vec3(100, 0, 300)}));
    c.AddSubCurve(new CCurveMan(std::vector<Vec3>{Vec3(100, 0, 300), Vec3(150, 0, 300)}));
    // The 0.05 tolerance allows for a length that is measured rather than exact.
    EXPECT_NEAR(c.GetLength(), 100.0f, 0.05f);
    c.ShareSpeed();
    EXPECT_NEAR(c.GetSubCurve(0)->GetSpeed(), 2.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(c.GetSubCurve(1)->GetSpeed(), 4.0f, 1e-2f);
}

// A zero-length segment must not turn a speed into inf or 0.
TEST(CurveMan, ShareSpeedKeepsSpeedOfZeroLengthSegments)
{
    // A one-point head has length 0, so it has no linear speed to share. The sub-curve keeps the
    // speed 1 that the vector constructor gives it.
    CCurveMan pointHead(2.0f, 1, Vec3(5, 0, 5));
    pointHead.AddSubCurve(new CCurveMan(std::vector<Vec3>{Vec3(0, 0, 0), Vec3(100, 0, 0)}));
    pointHead.ShareSpeed();
    EXPECT_EQ(pointHead.GetSubCurve(0)->GetSpeed(), 1.0f);

    // Here the head has a length but the sub-curve has none, so it also keeps speed 1 rather than
    // dividing by zero.
    CCurveMan head(2.0f, 2, Vec3(0, 0, 0), Vec3(100, 0, 0));
    head.AddSubCurve(new CCurveMan(std::vector<Vec3>{Vec3(7, 0, 7), Vec3(7, 0, 7)}));
    head.ShareSpeed();
    EXPECT_EQ(head.GetSubCurve(0)->GetSpeed(), 1.0f);
}

// Replaying a finished chain without Reset must not step past the last sub-curve.
TEST(CurveMan, ReplayedChainWithoutResetStaysInRange)
{
    // At speed 1 with dt 0.5, the head and its one sub-curve finish well within ten frames. The
    // chain ends with t at 0, so going back reaches idle in two frames.
    CCurveMan c(1.0f, 2, Vec3(0, 0, 0), Vec3(10, 0, 0));
    c.AddSubCurve(new CCurveMan(std::vector<Vec3>{Vec3(10, 0, 0), Vec3(20, 0, 0)}));
    c.Start();
    Step(c, 0.5f, 10);
    ASSERT_EQ(c.GetState(), CCurveMan::kAtEnd);
    c.StartBack();
    Step(c, 0.5f, 2);
    ASSERT_EQ(c.GetState(), CCurveMan::kIdle);
    c.Start();
    // Every frame of the replay checks that the sub-curve index stays between -1 and count minus
    // one. GetCurrentPoint is called each time so that any lookup with that index also runs.
    for (int i = 0; i < 20; ++i) {
        c.Update(0.5f);
        ASSERT_GE(c.GetSubCurveIndex(), -1);
        ASSERT_LT(c.GetSubCurveIndex(), c.GetSubCurveCount());
        (void)c.GetCurrentPoint();
    }
    EXPECT_EQ(c.GetState(), CCurveMan::kAtEnd);
    EXPECT_EQ(c.GetT(), 0.0f);
}

TEST(CurveMan, EmptySubCurveSlotsAreSkipped)
{
    CCurveMan c(1.0f, 2, Vec3(0, 0, 0), Vec3(10, 0, 0));
    // Null slots are stored and counted. After the head finishes (two frames, the third hands
    // over), the chain is already at index 1, past the empty slot 0. It ends with index 2, the
    // last, empty slot.
    c.AddSubCurve(nullptr);
    c.AddSubCurve(new CCurveMan(std::vector<Vec3>{Vec3(10, 0, 0), Vec3(20, 0, 0)}));
    c.AddSubCurve(nullptr);
    c.Start();
    Step(c, 0.5f, 3);
    EXPECT_EQ(c.GetState(), CCurveMan::kSubCurves);
    EXPECT_EQ(c.GetSubCurveIndex(), 1);
    Step(c, 0.5f, 10);
    EXPECT_EQ(c.GetState(), CCurveMan::kAtEnd);
    EXPECT_EQ(c.GetSubCurveIndex(), 2);
}

// Weights of long file segments: a 32-bit factorial would give garbage past 13 points.
TEST(CurveMan, LongSegmentsStayWithinTheirControlPolygon)
{
    std::vector<Vec3> pts;
    // Twenty control points make a degree-19 curve, whose binomial weights go past 13!. All z are
    // 1, so z stays 1 only if the weights sum to one. Evenly spaced x control points give x = 19t.
    for (int i = 0; i < 20; ++i) pts.emplace_back(static_cast<float>(i), 0.0f, 1.0f);
    CCurveMan c(std::move(pts));
    for (float t : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        const Vec3 p = c.GetPoint(t);
        EXPECT_NEAR(p.z, 1.0f, 1e-4f) << t;   // weights sum to one
        EXPECT_NEAR(p.x, 19.0f * t, 1e-3f) << t;
    }
}

TEST(GlobalCurves, PointsOfTheBuiltInCurves)
{
    // The built-in credits-menu curve has the same midpoint as MenuCurve. g_curveNextButton points
    // at the same object as g_placeCurveF.
    ExpectNear(g_curveCreditsMenu.GetPoint(0.5f), Vec3(1.125f, 0, 0.25f));
    ExpectNear(g_curvePacebook.GetPoint(0.0f), Vec3(0, -25, -171));
    ExpectNear(g_curvePacebook.GetPoint(1.0f), Vec3(0, 33, -300), 1e-3f);
    ASSERT_NE(g_placeCurveA, nullptr);
    ExpectNear(g_placeCurveA->GetPoint(1.0f), Vec3(0, 0, 0));
    EXPECT_EQ(g_curveNextButton, g_placeCurveF);
    EXPECT_EQ(g_placeCurveB->GetSpeed(), 4.0f);
}

TEST(CurveMan, ShippedCurveFilesLoadAsChains)
{
    const std::string folder = std::string(RW_SOURCE_DIR) + "/Data/Velmo/XMLs/CurvesXMLs/";
    for (const char* name : {"WayAirplane2.xml", "WayCar0.xml", "WayCar1.xml", "WayCar2.xml", "WayCar3.xml",
                             "WayCar4.xml", "WayCar5.xml", "WayBus.xml", "WayBus2.xml"}) {
        CCurveMan c(40.0f, qelcore::Utf8ToWide(folder + name).c_str());
        // Every shipped file must load with a degree from 1 to 12.
        ASSERT_GE(c.GetDegree(), 1) << name;
        ASSERT_LE(c.GetDegree(), 12) << name;
        // ShareSpeed runs before Start, so each sub-curve moves at the head's linear speed.
        c.ShareSpeed();
        c.Start();
        int frames = 0;
        // The cap of 100000 frames of 0.02 is 2000 simulated seconds. A curve that never reaches
        // its end fails the test instead of hanging it.
        while (c.GetState() != CCurveMan::kAtEnd && frames < 100000) {
            c.Update(0.02f);
            ++frames;
        }
        EXPECT_EQ(c.GetState(), CCurveMan::kAtEnd) << name;
    }
}
