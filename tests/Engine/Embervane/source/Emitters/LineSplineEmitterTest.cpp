// SPDX-License-Identifier: GPL-3.0-or-later
// Start positions of the line and spline emitters.
#include "EmbervaneFixture.h"

#include "Emitters/LineEmitter.h"
#include "Emitters/SplineEmitter.h"

using namespace Embervane;

namespace {

// Helpers that load an emitter of type T from an XML snippet and release a chosen number of
// particles at once.
class EmbervaneLineSpline : public embervane_test::EmbervaneTest {
protected:
    template <class T> std::unique_ptr<T> Loaded(const std::string& extra, int count = 400)
    {
        // Every snippet carries the texture particle type and file; `extra` adds the elements for
        // the emitter under test.
        embervane_test::XmlSnippet xml("<Emitter><ParticleType Value=\"Texture\"/><FileName Value=\"test_dot32.png\"/>"
                                       + extra + "</Emitter>");
        auto e = std::make_unique<T>(core.get(), count);
        // LoadContent returns 1 on success and 0 on failure, as the missing model test shows.
        EXPECT_EQ(e->LoadContent(xml.Root(), 11), 1);
        return e;
    }
    template <class T> void ReleaseAll(T& e, int n)
    {
        // One tick of zero time with n per tick releases all n together; a larger n stops at the
        // pool's end.
        e.ParticlesPerTick = CVariableInt(n, 0);
        e.TickEmitter(0.0f);
    }
};

TEST_F(EmbervaneLineSpline, LengthAndAngleRoundTrip)
{
    CLineEmitter e(core.get(), 1);
    // A new line emitter is 200 long at angle 0.
    EXPECT_EQ(e.Length(), 200.0f);
    EXPECT_EQ(e.Angle(), 0.0f);
    e.Length(10.0f);
    EXPECT_EQ(e.Length(), 10.0f);
    e.Angle(0.5f);
    // The angle read back is compared within 1e-6, not exactly.
    EXPECT_NEAR(e.Angle(), 0.5f, 1e-6f);
    EXPECT_EQ(e.GetEmitterType(), LineEmitterType);
}

TEST_F(EmbervaneLineSpline, LineStartsAlongSegmentIncludingEmitterPosition)
{
    // The segment's centre X is the 3D position's 100 plus the emitter position's 3, so 103. Y of
    // 1 and Z of 4 come from the emitter position alone.
    auto e = Loaded<CLineEmitter>(R"(<Length Value="50"/><Angle Value="0"/><EmitterPosition X="3" Y="1" Z="4"/>)");
    e->SetPosition3D(qelmath::Vec3(100, 0, 0));
    ReleaseAll(*e, 400);
    float lo = 1e9f, hi = -1e9f;
    for (const CParticle* p : e->GetLiveParticles()) {
        EXPECT_EQ(p->Position.z, 4.0f);
        EXPECT_EQ(p->Position.y, 1.0f);
        lo = std::min(lo, p->Position.x);
        hi = std::max(hi, p->Position.x);
    }
    // A length of 50 spans ±25 about 103. The first pair of checks keeps the starts on the
    // segment; the second requires that 400 starts reach past ±20.
    EXPECT_GE(lo, 103.0f - 25.0f);
    EXPECT_LE(hi, 103.0f + 25.0f);
    EXPECT_LT(lo, 103.0f - 20.0f);
    EXPECT_GT(hi, 103.0f + 20.0f);
}

TEST_F(EmbervaneLineSpline, QuarterTurnRunsAlongZ)
{
    // An angle of 1.5708 turns the segment a quarter turn, from along X to along Z.
    auto e = Loaded<CLineEmitter>(R"(<Length Value="50"/><Angle Value="1.5708"/>)");
    ReleaseAll(*e, 100);
    for (const CParticle* p : e->GetLiveParticles()) {
        EXPECT_NEAR(p->Position.x, 0.0f, 1e-3f);
        EXPECT_LE(std::fabs(p->Position.z), 25.0f + 1e-3f);
    }
}

TEST_F(EmbervaneLineSpline, RectilinearSpeedIsAtRightAngles)
{
    auto e = Loaded<CLineEmitter>(R"(<Angle Value="0"/><Rectilinear Value="1"/>
        <ReleaseSpeed><Value X="3" Y="0" Z="4"/><Variation X="0" Y="0" Z="0"/></ReleaseSpeed>)");
    ReleaseAll(*e, 100);
    for (const CParticle* p : e->GetLiveParticles()) {
        EXPECT_NEAR(p->Speed.x, 0.0f, 1e-6f);
        EXPECT_FLOAT_EQ(p->Speed.z, -5.0f);
    }
    auto both = Loaded<CLineEmitter>(R"(<Angle Value="0"/><Rectilinear Value="true"/><EmitBothWays Value="1"/>
        <ReleaseSpeed><Value X="3" Y="0" Z="4"/><Variation X="0" Y="0" Z="0"/></ReleaseSpeed>)");
    ReleaseAll(*both, 200);
    int up = 0;
    for (const CParticle* p : both->GetLiveParticles()) {
        EXPECT_FLOAT_EQ(std::fabs(p->Speed.z), 5.0f);
        up += p->Speed.z > 0;
    }
    EXPECT_GT(up, 60);
    EXPECT_LT(up, 140);
}

TEST_F(EmbervaneLineSpline, LineCloneKeepsGeometry)
{
    auto e = Loaded<CLineEmitter>(R"(<Length Value="30"/><Angle Value="0.5"/><Rectilinear Value="1"/>)");
    e->EmitterName = L"Line";
    std::unique_ptr<CBasicEmitter> c(e->Clone());
    auto* line = dynamic_cast<CLineEmitter*>(c.get());
    ASSERT_NE(line, nullptr);
    // The clone's name has "_Cloned" appended, and the caller owns the clone through the
    // unique_ptr.
    EXPECT_EQ(line->EmitterName, L"Line_Cloned");
    EXPECT_FLOAT_EQ(line->Length(), 30.0f);
    EXPECT_NEAR(line->Angle(), 0.5f, 1e-6f);
    EXPECT_TRUE(line->Rectilinear);
}

// test_path.QELM holds the model "Path". As the tests below find them, its points lie at (0, 0),
// (10, 0) and (10, 10) in X and Z.
const char* kPath = R"(<SplineFileName Value="test_path.QELM"/><SplineName Value="Path"/>)";

TEST_F(EmbervaneLineSpline, SplineFromPointsStartsAtPointsXZ)
{
    auto e = Loaded<CSplineEmitter>(std::string(kPath) + R"(<EmitterPosition X="1" Y="2" Z="3"/>)");
    ASSERT_EQ(e->GetPoints().size(), 3u);
    e->SetPosition3D(qelmath::Vec3(100, 0, 0));
    ReleaseAll(*e, 300);
    int seen[3] = {};
    for (const CParticle* p : e->GetLiveParticles()) {
        // Offsets from X 101 (100 + 1) and Z 3; Y is the emitter position's 2.
        const float x = p->Position.x - 101, z = p->Position.z - 3;
        EXPECT_EQ(p->Position.y, 2.0f);
        // Without FromPoints set in the XML, every start is exactly one of the three points.
        if (x == 0 && z == 0) ++seen[0];
        else if (x == 10 && z == 0) ++seen[1];
        else if (x == 10 && z == 10) ++seen[2];
        else ADD_FAILURE() << x << "," << z;
    }
    // 300 starts over three points must put more than 50 on each.
    for (int n : seen) EXPECT_GT(n, 50);
}

// Which piece a start lies on: 0 the first, 1 the second, 2 the closing diagonal.
int PieceOf(const qelmath::Vec3& p)
{
    // The checks run in order, so a corner shared by two pieces counts for the first one that
    // matches. -1 marks a start off the path.
    if (std::fabs(p.z) < 1e-4f && p.x >= 0 && p.x <= 10) return 0;
    if (std::fabs(p.x - 10) < 1e-4f && p.z >= 0 && p.z <= 10) return 1;
    if (std::fabs(p.x - p.z) < 1e-4f) return 2;
    return -1;
}

TEST_F(EmbervaneLineSpline, OpenPathNeverUsesClosingPiece)
{
    // FromPoints 0 spreads starts along the pieces. An open path has only the two pieces joining
    // the three points.
    auto e = Loaded<CSplineEmitter>(std::string(kPath) + R"(<FromPoints Value="0"/>)");
    ReleaseAll(*e, 300);
    int pieces[3] = {};
    for (const CParticle* p : e->GetLiveParticles()) {
        const int k = PieceOf(p->Position);
        ASSERT_GE(k, 0);
        ++pieces[k];
    }
    EXPECT_EQ(pieces[2], 0);
    EXPECT_GT(pieces[0], 100);
    EXPECT_GT(pieces[1], 100);
}

TEST_F(EmbervaneLineSpline, ClosedPathUsesDiagonalAsOften)
{
    auto e = Loaded<CSplineEmitter>(std::string(kPath) + R"(<FromPoints Value="0"/><ClosedSpline Value="1"/>)");
    ReleaseAll(*e, 390);
    int pieces[3] = {};
    for (const CParticle* p : e->GetLiveParticles()) {
        // The diagonal is checked first here: it shares its ends with the others.
        const qelmath::Vec3& q = p->Position;
        // Points within 1e-3 of the diagonal's ends, (0, 0) and (10, 10), are left to the other
        // pieces.
        if (std::fabs(q.x - q.z) < 1e-4f && q.x > 1e-3f && q.x < 10 - 1e-3f) ++pieces[2];
        else if (PieceOf(q) >= 0) ++pieces[PieceOf(q)];
    }
    // 390 starts over three pieces is about 130 each, so more than 90 on every one means the
    // closing piece is chosen as often.
    for (int n : pieces) EXPECT_GT(n, 90);
}

TEST_F(EmbervaneLineSpline, SinglePointOpenPathStartsAtThePoint)
{
    auto e = Loaded<CSplineEmitter>(R"(<SplineFileName Value="test_onepoint.QELM"/><FromPoints Value="0"/>)");
    // A single point makes no piece, so the open path starts every particle at that point.
    ASSERT_EQ(e->GetPoints().size(), 1u);
    ReleaseAll(*e, 50);
    for (const CParticle* p : e->GetLiveParticles()) EXPECT_EQ(p->Position, qelmath::Vec3(4, 0, 6));
}

TEST_F(EmbervaneLineSpline, EmptyPathLeavesPreviousPosition)
{
    CSplineEmitter e(core.get(), 1);
    e.ParticleType = ParticleTextureType;
    e.FileName = L"test_dot32.png";
    e.SplineFileName = L"test_path.QELM";
    ASSERT_EQ(e.InitializeParticlesBuffer(11), 1);
    // With an empty point list, NextParticleParameters has nothing to place the particle on and
    // leaves its position as it was.
    e.SetPoints({});
    CParticleTexture p;
    p.Position = {7, 8, 9};
    e.NextParticleParameters(&p);
    EXPECT_EQ(p.Position, qelmath::Vec3(7, 8, 9));
}

TEST_F(EmbervaneLineSpline, MissingPointModelFailsLoadAndNamesIt)
{
    embervane_test::XmlSnippet xml(R"(<Emitter><ParticleType Value="Texture"/><FileName Value="test_dot32.png"/>
        <SplineFileName Value="nowhere.QELM"/><SplineName Value="Rail"/></Emitter>)");
    CSplineEmitter e(core.get(), 4);
    // The load fails and logs an error naming both the file and the model.
    EXPECT_EQ(e.LoadContent(xml.Root(), 11), 0);
    EXPECT_TRUE(Logged(L"SplineEmitter->InitializeSplineBuffer(), Error loading File: nowhere.QELM, Model: Rail",
                       qelcore::LogLevel::Error));
    // The failed path model stops the load before the basic set-up, so no position buffer is made.
    EXPECT_FALSE(e.GetPositionBuffer().IsValid()) << "the basic set-up does not run";
}

TEST_F(EmbervaneLineSpline, SplineCloneKeepsPathAndFlags)
{
    auto e = Loaded<CSplineEmitter>(std::string(kPath) + R"(<FromPoints Value="0"/><ClosedSpline Value="1"/>)");
    std::unique_ptr<CBasicEmitter> c(e->Clone());
    auto* s = dynamic_cast<CSplineEmitter*>(c.get());
    ASSERT_NE(s, nullptr);
    // The clone holds the same points, flags, path name and emitter type.
    EXPECT_EQ(s->GetPoints(), e->GetPoints());
    EXPECT_FALSE(s->FromPoints);
    EXPECT_TRUE(s->ClosedSpline);
    EXPECT_EQ(s->SplineName, L"Path");
    EXPECT_EQ(s->GetEmitterType(), SplineEmitterType);
}

} // namespace
