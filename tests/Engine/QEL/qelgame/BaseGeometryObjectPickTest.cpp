// SPDX-License-Identifier: GPL-3.0-or-later
// Transforms of geometry objects and the orthographic pick of triggers.
#include <cmath>
#include "ObjectsFixture.h"
#include "qelgame/BaseGeometryObject.h"
#include "qelgame/TriangleObject3D.h"

namespace objtest {

using qelgame::CBaseGeometryObject;
using qelgame::CTriangleObject3D;
using qelmath::Vec3;

// Compares componentwise within a tolerance (1e-3 by default), because positions read back through
// matrix products carry float rounding that exact equality would reject.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Pixels map to interface space with the screen centre (512, 384) as the origin: x = px - 512 and
// z = 384 - py, so (100, 50) gives x = -412, z = 334.
TEST(Geometry, ScreenPixelsMapToInterfaceSpace) {
    CBaseGeometryObject o(nullptr);
    o.SetPosition3D(Vec3(0, 200, 0));
    o.SetPosition2D(100, 50, 0, 1);
    // With 0 as the third argument y stays at the 200 set before; the later call with 150 moves y
    // to 150.
    EXPECT_EQ(o.GetPosition3D(), Vec3(-412, 200, 334));   // depth kept
    EXPECT_EQ(o.GetPosition2D(), qelmath::Vec2(100, 50));
    o.SetPosition2D(512, 384, 150, 1);
    EXPECT_EQ(o.GetPosition3D(), Vec3(0, 150, 0));
}

// Anchoring the form at the screen centre makes its scale act about the origin, so halving x and z
// takes the child's (100, 50) to (50, 25) while y, scaled by 1, stays 200.
TEST(Geometry, AnchorAtTheScreenCentreScalesAboutIt) {
    CBaseGeometryObject form(nullptr);
    CBaseGeometryObject child(nullptr, &form);
    child.SetPosition3D(Vec3(100, 200, 50));
    form.KorectOpornPoint2D(512, 384, 0, 1, 1);
    form.SetScale(0.5f, 1, 0.5f);
    ExpectNear(child.GetWorldPosition3D(), Vec3(50, 200, 25));
    // Anchored at the point (100, 50) of the screen's upper-left quarter instead.
    form.KorectOpornPoint3D(Vec3(-412, 0, 334), 1);
    ExpectNear(child.GetWorldPosition3D(), Vec3(-412 + 256, 200, 334 - 142));
}

// A child's world position is the parent's position plus its own: (100, 200, -100) + (10, 0, 5) =
// (110, 200, -95).
TEST(Geometry, ChildrenFollowTheParentAndAxisSettersOnlyTouchTheirAxis) {
    CBaseGeometryObject parent(nullptr);
    CBaseGeometryObject child(nullptr, &parent);
    child.SetPosition3D(Vec3(10, 0, 5));
    parent.SetPosition3D(Vec3(100, 200, -100));
    ExpectNear(child.GetWorldPosition3D(), Vec3(110, 200, -95));
    parent.AddPositionX3D(117);
    parent.AddPositionZ3D(-180);
    parent.SetPositionY3D(150);
    // The three setters each change one axis: x 100 + 117 = 217, z -100 - 180 = -280, y replaced
    // by 150, and the child moves along by the same amounts.
    EXPECT_EQ(parent.GetPosition3D(), Vec3(217, 150, -280));
    ExpectNear(child.GetWorldPosition3D(), Vec3(227, 150, -275));
}

TEST(Geometry, DirectionTurnsTheModelXAxis) {
    CBaseGeometryObject o(nullptr);
    const float a = 0.7f;
    // The model's +x axis is turned onto the given direction, checked as a normal so position
    // plays no part.
    o.SetDirection3D(Vec3(std::cos(a), 0, std::sin(a)));
    ExpectNear(o.GetWorldMatrix().TransformNormal(Vec3(1, 0, 0)), Vec3(std::cos(a), 0, std::sin(a)));
    // Setting the up vector to world +y turns the model's +z onto it.
    o.SetUp3D(Vec3(0, 1, 0));
    ExpectNear(o.GetWorldMatrix().TransformNormal(Vec3(0, 0, 1)), Vec3(0, 1, 0));
    // On this fresh object, with zero position and unit scale, resetting the rotation leaves an
    // identity world matrix.
    o.ResetRotation();
    EXPECT_TRUE(o.GetWorldMatrix().IsIdentity());
    // Turns about y add up: two steps of 0.1 read back as 0.2.
    o.RotateAxisY(0.1f);
    o.RotateAxisY(0.1f);
    EXPECT_FLOAT_EQ(o.GetAngleAxisY(), 0.2f);
}

TEST(Geometry, AWorldSetFromOutsideHoldsTheObjectsOwnTransform) {
    CBaseGeometryObject o(nullptr);
    // A world matrix given from outside is applied after the object's own transform rather than
    // replacing it.
    o.SetWorldMatrix3D(qelmath::Mat4::Translation(300, 200, -100));
    ExpectNear(o.GetWorldPosition3D(), Vec3(300, 200, -100));
    o.SetPosition3D(Vec3(5, 0, 0));   // moves inside that world
    ExpectNear(o.GetWorldPosition3D(), Vec3(305, 200, -100));
    // The scale acts before the outside translation: local x = 1 becomes 2, plus the own 5 and the
    // outside 300, giving 307.
    o.SetScaleX(2);
    ExpectNear(o.GetWorldMatrix().TransformPoint(Vec3(1, 0, 0)), Vec3(307, 200, -100));
    CBaseGeometryObject parent(nullptr);
    parent.SetPosition3D(Vec3(0, 0, 50));
    // Once there is a parent it alone supplies the outer transform: (0, 0, 50) + (5, 0, 0), and
    // the earlier translation no longer counts.
    o.SetParent(&parent);   // a parent decides
    ExpectNear(o.GetWorldPosition3D(), Vec3(5, 0, 50));
}

// Each test gets the objects fixture plus a Cart.QELT file holding the two pickable models.
class Picking : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        // A right triangle (0,0)-(100,0)-(0,100) and a 40 x 20 quad, both at y = 200.
        Write("Cart.QELT", R"(<QELT>
  <Object Name="tri" Position="0 200 0"><V P="0 0 0"/><V P="100 0 0"/><V P="0 0 100"/></Object>
  <Object Name="panel_korzina_01_z_T" Position="-300 200 100"><Quad Width="40" Height="20"/></Object>
</QELT>)");
    }
};

// The triangle's legs run along x and z from the origin, so its long edge is x + z = 100: (50, 50)
// on that edge hits, (51, 51) with a sum of 102 misses.
TEST_F(Picking, PointsInsideTheTrianglesSeenAlongY) {
    CTriangleObject3D t(core.get());
    ASSERT_EQ(t.LoadModel(L"Cart.QELT", L"tri", 9, 0), 1);
    struct Case { float x, z; int hit; };
    const Case cases[] = {
        {10, 10, 1}, {0, 0, 1}, {50, 50, 1}, {99, 0.5f, 1},   // inside and on edges
        {51, 51, 0}, {-1, 10, 0}, {10, -1, 0}, {200, 200, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t.PickOrthoPointY(Vec3(c.x, 200, c.z)), c.hit) << c.x << "," << c.z;
        // Picking looks straight down y, so the same x and z at y = -500 give the same answer.
        EXPECT_EQ(t.PickOrthoPointY(Vec3(c.x, -500, c.z)), c.hit) << "y is ignored";
    }
}

// The 40 x 20 quad is centred on its position (-300, 100): it spans x -320 to -280 and z 90 to
// 110, so (-281, 109) is inside and (-279, 100) just outside.
TEST_F(Picking, PickFollowsPositionAndScale) {
    CTriangleObject3D q(core.get());
    ASSERT_EQ(q.LoadModel(L"Cart.QELT", L"panel_korzina_01_z_T", 9, 0), 1);
    EXPECT_TRUE(q.PickOrthoPointY(Vec3(-281, 200, 109)));
    EXPECT_FALSE(q.PickOrthoPointY(Vec3(-279, 200, 100)));
    // Scaled by 2 the half width becomes 40, so x reaches -260 and -262 is inside.
    q.SetScale(2, 1, 2);
    EXPECT_TRUE(q.PickOrthoPointY(Vec3(-262, 200, 100)));
    // Moved to the origin, the old centre is outside while (0, 0, 0) hits, y being ignored.
    q.SetPosition3D(Vec3(0, 200, 0));
    EXPECT_TRUE(q.PickOrthoPointY(Vec3(0, 0, 0)));
    EXPECT_FALSE(q.PickOrthoPointY(Vec3(-300, 200, 100)));
}

TEST_F(Picking, CopiesPickIndependentlyAndBoxesCentreIcons) {
    CTriangleObject3D source(core.get());
    ASSERT_EQ(source.LoadModel(L"Cart.QELT", L"panel_korzina_01_z_T", 9, 0), 1);
    // Each card is assigned a copy of the loaded source and then moved 100 * i along x, placing
    // the cards at -300, -200 and -100.
    std::vector<CTriangleObject3D> cards(3, CTriangleObject3D(core.get()));
    for (int i = 0; i < 3; ++i) {
        cards[i] = source;
        cards[i].AddPositionX3D(100.0f * static_cast<float>(i));
    }
    // The point (-100, 200, 100) lies only on card 2, so moving one copy leaves the others' picks
    // untouched.
    EXPECT_TRUE(cards[2].PickOrthoPointY(Vec3(-100, 200, 100)));
    EXPECT_FALSE(cards[0].PickOrthoPointY(Vec3(-100, 200, 100)));
    Vec3 lo, hi;
    cards[1].GetAABBox(lo, hi, 1);
    // Card 1's box is centred on its moved position, and its 40 width matches the quad's Width.
    ExpectNear(lo + (hi - lo) * 0.5f, Vec3(-200, 200, 100));
    EXPECT_EQ(hi.x - lo.x, 40.0f);
}

} // namespace objtest
