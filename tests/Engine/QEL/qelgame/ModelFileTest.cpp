// SPDX-License-Identifier: GPL-3.0-or-later
// The model container: parsing, names with spaces, authored positions, and
// the failure results of the three loaders.
#include "ObjectsFixture.h"
#include "qelfile/FileSystem.h"
#include "qelgame/ModelFile.h"
#include "qelgame/PointObject3D.h"
#include "qelgame/StaticObject3D.h"
#include "qelgame/TriangleObject3D.h"

namespace objtest {

using qelgame::CModelFile;
using qelmath::Vec3;

const char* kModel = R"(<QELM>
  <Object Name="career_fashion _pod_rekomed1_def" Position="10 200 -20" Color="80FFFFFF">
    <Quad Width="100" Height="50" UV="0 0 0.5 1"/>
  </Object>
  <Object Name="tri"><V P="0 0 0" T="0 0"/><V P="10 0 0" T="1 0"/><V P="0 0 10" T="0 1"/></Object>
  <Object Name="pts" Position="1 2 3"><Point P="5 0 5"/><Point P="-5 0 5"/><Point P="0 0 -7"/></Object>
</QELM>)";

TEST(ModelFile, NamesWithSpacesMatchExactly) {
    CModelFile f;
    ASSERT_TRUE(f.Parse(kModel)) << f.Error();
    EXPECT_EQ(f.Count(), 3u);
    // The name keeps its inner space; lookup matches it byte for byte.
    const auto* o = f.Find(L"career_fashion _pod_rekomed1_def");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->position, Vec3(10, 200, -20));
    // No space folding, no trimming and no case folding: each near miss fails.
    EXPECT_EQ(f.Find(L"career_fashion_pod_rekomed1_def"), nullptr);
    EXPECT_EQ(f.Find(L"career_fashion _pod_rekomed1_def "), nullptr);
    EXPECT_EQ(f.Find(L"TRI"), nullptr);
}

TEST(ModelFile, QuadLiesInTheXZPlaneWithTheTextureTopUp) {
    CModelFile f;
    ASSERT_TRUE(f.Parse(kModel));
    const auto& v = f.At(0)->vertices;
    // A quad becomes two triangles, six vertices.
    ASSERT_EQ(v.size(), 6u);
    // Corners: top-left (-50, +25) takes (u0, v0); bottom-right (50, -25) takes (u1, v1).
    bool topLeft = false, bottomRight = false;
    for (const auto& p : v) {
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_EQ(p.color, 0x80FFFFFFu);
        // Width 100 and height 50 put the corners at x = ±50 and z = ±25, and +z is the texture's
        // top.
        if (p.x == -50 && p.z == 25) topLeft = p.u == 0.0f && p.v == 0.0f;
        if (p.x == 50 && p.z == -25) bottomRight = p.u == 0.5f && p.v == 1.0f;
    }
    EXPECT_TRUE(topLeft);
    EXPECT_TRUE(bottomRight);
    // The box is the vertex extent, flat in y.
    EXPECT_EQ(f.At(0)->boxMin, Vec3(-50, 0, -25));
    EXPECT_EQ(f.At(0)->boxMax, Vec3(50, 0, 25));
}

TEST(ModelFile, MalformedContentIsRefused) {
    // In order: not XML, wrong root, two vertices (not whole triangles), a non-number, a NaN
    // position, a negative width, three UV values, a two-value point, a non-hex colour and nine
    // hex digits.
    const char* cases[] = {
        "not xml at all <",
        "<Model><Object Name=\"a\"><Quad Width=\"1\" Height=\"1\"/></Object></Model>",       // wrong root
        "<QELM><Object Name=\"a\"><V P=\"0 0 0\"/><V P=\"1 0 0\"/></Object></QELM>",          // not triangles
        "<QELM><Object Name=\"a\"><V P=\"0 zero 0\"/><V P=\"1 0 0\"/><V P=\"0 0 1\"/></Object></QELM>",
        "<QELM><Object Name=\"a\" Position=\"nan 0 0\"><Quad Width=\"1\" Height=\"1\"/></Object></QELM>",
        "<QELM><Object Name=\"a\"><Quad Width=\"-4\" Height=\"1\"/></Object></QELM>",
        "<QELM><Object Name=\"a\"><Quad Width=\"4\" Height=\"1\" UV=\"0 0 1\"/></Object></QELM>",
        "<QELM><Object Name=\"a\"><Point P=\"1 2\"/></Object></QELM>",
        "<QELM><Object Name=\"a\" Color=\"red\"><Quad Width=\"1\" Height=\"1\"/></Object></QELM>",
        "<QELM><Object Name=\"a\" Color=\"FFFFFFFFF\"><Quad Width=\"1\" Height=\"1\"/></Object></QELM>",
    };
    for (const char* text : cases) {
        CModelFile f;
        EXPECT_FALSE(f.Parse(text)) << text;
        // A failed parse keeps no objects, not even the ones read before the error.
        EXPECT_EQ(f.Count(), 0u) << text;
    }
}

TEST(ModelFile, ColoursAreHexWithOptionalAlpha) {
    struct Case { const wchar_t* text; bool ok; uint32_t value; };
    // Eight digits are taken as written; six digits get full alpha, so ff0010 becomes FFFF0010;
    // lowercase is accepted; empty, three digits, a 0x prefix and non-hex letters fail.
    const Case cases[] = {{L"80FF0010", true, 0x80FF0010u}, {L"ff0010", true, 0xFFFF0010u}, {L"00000000", true, 0},
                          {L"", false, 0}, {L"FFF", false, 0}, {L"0xFF0010", false, 0}, {L"GG000000", false, 0}};
    for (const auto& c : cases) {
        // The 7 is only checked against on success, so failures may leave it as they like.
        uint32_t v = 7;
        EXPECT_EQ(qelgame::ParseColor(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

class ModelLoaders : public ObjectsTest {};

TEST_F(ModelLoaders, StaticModelKeepsItsAuthoredPositionAndName) {
    Write("Shop.QELM", kModel);
    qelgame::CStaticObject3D model(core.get());
    ASSERT_EQ(model.LoadModel(L"Shop.QELM", L"career_fashion _pod_rekomed1_def", 11, 0), 1);
    EXPECT_EQ(model.GetPosition3D(), Vec3(10, 200, -20));
    EXPECT_EQ(model.GetName(), L"career_fashion _pod_rekomed1_def");
    // Six vertices, from the quad.
    EXPECT_EQ(model.GetNumVertices(), 6);
}

TEST_F(ModelLoaders, ModelFilesResolveWithoutRegardToLetterCaseOfTheName) {
    Write("Shop.QELM", kModel);
    qelgame::CStaticObject3D model(core.get());
    // The file is written as Shop.QELM, yet the lowercase full path opens it.
    EXPECT_EQ(model.LoadModel(Path("shop.qelm"), L"tri", 9, 0), 1);
}

// Each loader's failure result: static 0, triangle -1, point -1.
TEST_F(ModelLoaders, FailuresReportTheirOwnResult) {
    Write("Shop.QELM", kModel);
    Write("Broken.QELM", "<QELM><Object Name=\"x\"><V P=\"0 0 0\"/></Object></QELM>");
    struct Case { const wchar_t* file; const wchar_t* name; int index; };
    // A missing file, a file with a lone vertex, a name or index with no object, and an empty name
    // or index -1.
    const Case cases[] = {
        {L"Missing.QELM", L"tri", 0},
        {L"Broken.QELM", L"x", 0},
        {L"Shop.QELM", L"no such object", 7},
        {L"Shop.QELM", L"", -1},
    };
    for (const auto& c : cases) {
        qelgame::CStaticObject3D model(core.get());
        EXPECT_EQ(model.LoadModel(c.file, c.name, 9, 0), 0) << c.file << L" " << c.name;
        EXPECT_FALSE(model.IsLoaded());
        // A failed load leaves nothing to draw or pick and no points.
        EXPECT_EQ(model.Render(), 0);
        qelgame::CTriangleObject3D trigger(core.get());
        EXPECT_EQ(trigger.LoadModel(c.file, c.name, 9, 0), -1);
        EXPECT_EQ(trigger.PickOrthoPointY(Vec3(0, 0, 0)), 0);
        qelgame::CPointObject3D points(core.get());
        EXPECT_EQ(points.LoadModel(c.file, c.index, 9, 0), -1);
        EXPECT_EQ(points.GetNumPoints(), 0);
    }
}

TEST_F(ModelLoaders, PointModelListsPointsInFileOrder) {
    Write("Path.QELM", kModel);
    qelgame::CPointObject3D points(core.get());
    // Index 2 is "pts", the third object.
    ASSERT_EQ(points.LoadModel(L"Path.QELM", 2, 9, 0), 1);
    ASSERT_EQ(points.GetNumPoints(), 3);
    // Each point is offset by the object's Position (1, 2, 3): (5, 0, 5) becomes (6, 2, 8), (-5,
    // 0, 5) becomes (-4, 2, 8), (0, 0, -7) becomes (1, 2, -4).
    EXPECT_EQ(points.GetPoint(0), Vec3(6, 2, 8));
    EXPECT_EQ(points.GetPoint(1), Vec3(-4, 2, 8));
    EXPECT_EQ(points.GetPoint(2), Vec3(1, 2, -4));
    // An index outside 0..2, either way, gives a zero vector.
    EXPECT_EQ(points.GetPoint(3), Vec3());
    EXPECT_EQ(points.GetPoint(-1), Vec3());
    // Object 0 is a quad without points.
    qelgame::CPointObject3D none(core.get());
    EXPECT_EQ(none.LoadModel(L"Path.QELM", 0, 9, 0), -1);
}

TEST_F(ModelLoaders, AChangedFileIsReadAgain) {
    Write("Live.QELM", "<QELM><Object Name=\"a\" Position=\"1 0 0\"><Quad Width=\"2\" Height=\"2\"/></Object></QELM>");
    qelgame::CStaticObject3D first(core.get());
    ASSERT_EQ(first.LoadModel(L"Live.QELM", L"a", 9, 0), 1);
    Write("Live.QELM", "<QELM><Object Name=\"a\" Position=\"5 0 0\"><Quad Width=\"2\" Height=\"2\"/></Object>"
                       "<Object Name=\"b\"><Quad Width=\"2\" Height=\"2\"/></Object></QELM>");
    qelgame::CStaticObject3D second(core.get());
    // Object b exists only in the rewritten file, so this load proves the new content was read.
    ASSERT_EQ(second.LoadModel(L"Live.QELM", L"b", 9, 0), 1);
    EXPECT_EQ(first.GetPosition3D(), Vec3(1, 0, 0));   // the first object keeps its copy
}

// Within a load each file is resolved and read once, whatever changes during
// it; the next open after the load sees the file as it is.
TEST_F(ModelLoaders, ALoadReadsEachFileOnce) {
    const std::string one = "<QELM><Object Name=\"a\" Position=\"1 0 0\"><Quad Width=\"2\" Height=\"2\"/></Object></QELM>";
    Write("Once.QELM", one);
    qelfile::CFileSystem* files = core->GetFileSystem();
    std::shared_ptr<const qelgame::CModelFile> first;
    {
        // While this scope lives, Open hands back the one instance already read for a file.
        qelfile::CFileSystem::CLoadScope load(files);
        first = qelgame::CModelFile::Open(L"once.qelm", files);
        ASSERT_TRUE(first);
        Write("Once.QELM", "<QELM><Object Name=\"a\" Position=\"17 0 0\"><Quad Width=\"2\" Height=\"2\"/></Object></QELM>");
        // After the rewrite, the same shared instance comes back, not a new read.
        EXPECT_EQ(qelgame::CModelFile::Open(L"once.qelm", files), first);
        qelgame::CStaticObject3D during(core.get());
        ASSERT_EQ(during.LoadModel(L"once.qelm", L"a", 9, 0), 1);
        // A model loaded inside the scope gets the old Position 1, not 17.
        EXPECT_EQ(during.GetPosition3D(), Vec3(1, 0, 0));
    }
    qelgame::CStaticObject3D after(core.get());
    ASSERT_EQ(after.LoadModel(L"once.qelm", L"a", 9, 0), 1);
    // Once the scope has ended, the rewritten Position 17 is seen.
    EXPECT_EQ(after.GetPosition3D(), Vec3(17, 0, 0));
}

} // namespace objtest
