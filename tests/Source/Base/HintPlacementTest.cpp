// SPDX-License-Identifier: GPL-3.0-or-later
// Where a hint box and its arrow go: the side chosen for a target, the box
// kept on the screen, the arrow turned towards the box and bobbing.
#include <cmath>
#include <numbers>
#include <vector>

#include "HintMenuFixture.h"
#include "HintPlacement.h"
#include "qelgame/GUIMessageBox.h"
#include "qelgame/StaticObject3D.h"

namespace menutest {

using qelmath::Vec3;
using namespace hintplace;

namespace {

void ExpectNear(const Vec3& got, const Vec3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

Vec3 Unit(float x, float z) {
    const float len = std::sqrt(x * x + z * z);
    return {x / len, 0.0f, z / len};
}

struct SAlign { int h, v; };
const SAlign kSides[] = {{0, 0}, {0, 4}, {0, 8}, {1, 0}, {1, 8}, {2, 0}, {2, 4}, {2, 8}};

} // namespace

// The tip for a rectangle lies inside it by the inset, and the box that
// ChooseSide then puts r away from the tip lies off the rectangle.
TEST(HintPlacement, TheTipForARectangleIsInsideItAndItsBoxBesideIt) {
    const SScreen screen;   // 1024 x 768
    const float r = 66.0f, bw = 360.0f, bh = 200.0f, inset = 20.0f;
    struct SCase {
        const char* what;
        float l, b, rt, t;
        Vec3 tip;
    } const cases[] = {
        {"low on the screen: the box above", -50, -300, 50, -200, {0, 0, -220}},
        {"high on the screen: the box below", 100, 200, 180, 300, {140, 0, 220}},
        {"a tall one left of the centre: the box to its right", -400, -380, -300, 380, {-320, 0, 0}},
        {"a tall one right of the centre: the box to its left", 300, -380, 400, 380, {320, 0, 0}},
        {"a thin one: the tip on its middle line", -10, -300, 10, -290, {0, 0, -295}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec3 tip = TipInRect(c.l, c.b, c.rt, c.t, inset, r, bw, bh, screen);
        ExpectNear(tip, c.tip, "tip");
        int h = kCentre, v = kMiddle;
        ChooseSide(tip.x, tip.z, r, bw, bh, screen, h, v);
        const Vec3 at = tip - AlignmentVector(h, v) * r;   // the box's anchor
        const float left = h == kLeft ? at.x : (h == kRight ? at.x - bw : at.x - bw / 2.0f);
        const float bottom = v == kBottom ? at.z : (v == kTop ? at.z - bh : at.z - bh / 2.0f);
        const bool off = left + bw <= c.l || left >= c.rt || bottom + bh <= c.b || bottom >= c.t;
        EXPECT_TRUE(off) << "box " << left << ", " << bottom << " side " << h << "/" << v;
    }
}

// An aim at a rectangle keeps its tip inside it and its box on the screen, off
// the rectangle and off every button it must leave free: where nothing is in
// the way as TipInRect aims, else on another side, else further out.
TEST(HintPlacement, AnAimKeepsItsBoxOffTheButtonsItMustLeaveFree) {
    const SScreen screen;
    const float r = 66.0f, bw = 375.0f, bh = 190.0f, inset = 20.0f;
    struct SCase {
        const char* what;
        SRect target;
        std::vector<SRect> keepFree;
    } const cases[] = {
        {"nothing in the way", {-50, -300, 50, -200}, {}},
        {"a button over the target", {-50, -300, 50, -200}, {{-300, -190, 300, -100}}},
        {"buttons over and beside a button in the corner",
         {318, -344, 483, -296},
         {{318, -273, 483, -226}, {-404, -341, 283, -228}}},
        {"buttons below, room above", {-100, 86, 100, 134}, {{-500, -384, 500, -190}, {-430, -36, 500, 20}}},
        // A window's button under its labels, the way out and back in the corners: the box
        // fits under the button only with the tip in the button's middle.
        {"a button under a window's labels",
         {-110, -151, 110, -97},
         {{320, -345, 480, -295}, {-480, -345, -320, -295}, {-250, 174, 250, 218}, {-235, 100, -65, 140},
          {-55, 100, 235, 140}, {-235, 40, -65, 80}, {-55, 40, 235, 80}, {-235, -20, -65, 20}, {-55, -20, 235, 20}}},
        // A card low between - and +, the offer's texts above it: the box beyond the texts.
        {"a card under the offer's texts",
         {-60, -378, 60, -198},
         {{-100, -135, 100, -85}, {375, -175, 505, -125}, {-498, -316, -442, -260}, {442, -316, 498, -260},
          {-210, -15, 210, 15}, {-210, -20, 210, 20}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SAim aim = AimAtRect(c.target, inset, r, bw, bh, screen, c.keepFree);
        EXPECT_GE(aim.distance, r);
        EXPECT_TRUE(aim.tip.x > c.target.left && aim.tip.x < c.target.right && aim.tip.z > c.target.bottom &&
                    aim.tip.z < c.target.top)
            << "tip " << aim.tip.x << ", " << aim.tip.z;
        const SRect box = BoxOfAim(aim, bw, bh);
        EXPECT_FLOAT_EQ(OverlapArea(box, c.target), 0.0f);
        for (const SRect& f : c.keepFree) EXPECT_FLOAT_EQ(OverlapArea(box, f), 0.0f) << f.left << " " << f.bottom;
        EXPECT_TRUE(box.left >= -512.0f && box.right <= 512.0f && box.bottom >= -384.0f && box.top <= 384.0f)
            << box.left << " " << box.bottom << " " << box.right << " " << box.top;
        if (c.keepFree.empty()) {
            ExpectNear(aim.tip, TipInRect(-50, -300, 50, -200, inset, r, bw, bh, screen), "as TipInRect");
            EXPECT_FLOAT_EQ(aim.distance, r);
        }
    }
}

// An arrow's outline against a text's rectangle: straight and turned, through
// it, beside it, touching it, and a line (no width) through and past it.
TEST(HintPlacement, AnArrowCrossesARectangleOnlyWhereItsOutlineMeetsIt) {
    const SRect text{0, 0, 100, 20};
    struct SCase {
        const char* what;
        Vec3 tip, back;
        SArrowShape shape;
        bool crosses;
    } const cases[] = {
        {"from below into it", {50, 0, 5}, {0, 0, -1}, {60, 17}, true},
        {"under it, its side touching", {50, 0, -1}, {0, 0, -1}, {60, 17}, false},
        {"beside it, its half width clear", {-18, 0, 10}, {0, 0, -1}, {60, 17}, false},
        {"beside it, its half width over the edge", {-16, 0, 10}, {0, 0, -1}, {60, 17}, true},
        {"its body, not its tip, over it", {50, 0, 40}, {0, 0, -1}, {60, 17}, true},
        {"turned, its side over the corner", {-5, 0, 10}, Unit(-1, 1), {60, 17}, true},
        {"turned, its side just past the corner (its bounds are not)", {-10.5f, 0, 10}, Unit(-1, 1), {60, 17}, false},
        {"turned, far from it", {-20, 0, -20}, Unit(-1, -1), {60, 17}, false},
        {"a line through it", {50, 0, 30}, {0, 0, -1}, {60, 0}, true},
        {"a line past it", {120, 0, 30}, {0, 0, -1}, {60, 0}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QuadCrossesRect(ArrowCorners(c.tip, c.back, c.shape), text), c.crosses);
    }
}

// An aim keeps its arrow, not only its box, off the texts it keeps free: a
// line of text right beside the target where the arrow of the first choice
// would lie.
TEST(HintPlacement, AnAimKeepsItsArrowOffTheTextsItMustLeaveFree) {
    const SScreen screen;
    const float r = 66.0f, bw = 375.0f, bh = 190.0f, inset = 20.0f;
    const SArrowShape arrow{72.0f, 17.0f};
    struct SCase {
        const char* what;
        SRect target;
        std::vector<SRect> keepFree;
    } const cases[] = {
        {"a line just above the button", {-80, -50, 80, 0}, {{-200, 10, 200, 30}}},
        {"a line just below the button", {-80, 0, 80, 50}, {{-200, -25, 200, -5}}},
        {"lines above and below: the arrow between them", {-80, -50, 80, 0},
         {{-120, 10, 120, 30}, {-120, -80, 120, -60}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SAim plain = AimAtRect(c.target, inset, r, bw, bh, screen, c.keepFree);
        bool plainCrosses = false;
        for (const SRect& f : c.keepFree) plainCrosses = plainCrosses || QuadCrossesRect(ArrowOfAim(plain, arrow), f);
        EXPECT_TRUE(plainCrosses) << "an aim blind to the arrow lays it over a text";
        const SAim aim = AimAtRect(c.target, inset, r, bw, bh, screen, c.keepFree, arrow);
        EXPECT_TRUE(aim.tip.x > c.target.left && aim.tip.x < c.target.right && aim.tip.z > c.target.bottom &&
                    aim.tip.z < c.target.top);
        const SRect box = BoxOfAim(aim, bw, bh);
        for (const SRect& f : c.keepFree) {
            EXPECT_FALSE(QuadCrossesRect(ArrowOfAim(aim, arrow), f)) << "arrow over " << f.left << " " << f.bottom;
            EXPECT_FLOAT_EQ(OverlapArea(box, f), 0.0f) << "box over " << f.left << " " << f.bottom;
        }
        EXPECT_FLOAT_EQ(OverlapArea(box, c.target), 0.0f);
    }
}

TEST(HintPlacement, TheAreaTwoRectanglesShare) {
    EXPECT_FLOAT_EQ(OverlapArea({0, 0, 10, 10}, {5, 5, 20, 20}), 25.0f);
    EXPECT_FLOAT_EQ(OverlapArea({0, 0, 10, 10}, {10, 0, 20, 10}), 0.0f) << "touching";
    EXPECT_FLOAT_EQ(OverlapArea({0, 0, 10, 10}, {2, 2, 4, 4}), 4.0f) << "inside";
    EXPECT_FLOAT_EQ(OverlapArea({0, 0, 10, 10}, {20, 20, 30, 30}), 0.0f);
}

TEST(HintPlacement, TheArrowAngleOfEachSideLooksFromTheTargetTowardsTheBox) {
    for (const SAlign& a : kSides) {
        const Vec3 towardsBox = AlignmentVector(a.h, a.v) * -1.0f;
        // A turn t about the depth axis takes the model's +x to (cos t, 0, -sin t).
        const float turn = ModelTurnForArrow(ArrowAngle(a.h, a.v));
        ExpectNear(Vec3(std::cos(turn), 0.0f, -std::sin(turn)), towardsBox, "facing");
        EXPECT_NEAR(towardsBox.Length(), 1.0f, 1e-6f);
    }
    ExpectNear(AlignmentVector(1, 4), Vec3(), "centred");
}

struct SSideCase { float x, z, r, bw, bh; int h, v; };

TEST(HintPlacement, TheBoxGoesWhereItFitsTheScreen) {
    const SSideCase cases[] = {
        {-300, 200, 66, 380, 190, 0, 0},   // room below and to the right
        {400, -300, 66, 380, 190, 2, 8},   // room above and to the left
        {0, 0, 200, 380, 190, 0, 4},       // too tall below: beside, to the right
        {50, 0, 200, 380, 190, 2, 4},      // ... to the left on the right half
        {100, -10, 200, 380, 190, 2, 8},
        {0, 100, 200, 380, 190, 1, 0},     // fits below but not beside: centred under it
        {30, 100, 100, 380, 190, 2, 0},
        {10, 100, 150, 380, 190, 1, 0},
        {0, 0, 194, 380, 190, 1, 0},       // exactly fitting counts as fitting
    };
    for (const SSideCase& c : cases) {
        int h = -1, v = -1;
        ChooseSide(c.x, c.z, c.r, c.bw, c.bh, SScreen{}, h, v);
        EXPECT_EQ(h, c.h) << "x " << c.x << " z " << c.z << " r " << c.r;
        EXPECT_EQ(v, c.v) << "x " << c.x << " z " << c.z << " r " << c.r;
    }
}

TEST(HintPlacement, ACentredBoxIsKeptInsideTheScreen) {
    const SScreen screen;
    ExpectNear(KeepCentredBoxOnScreen({500, 7, 370}, 380, 190, screen), {322, 7, 289}, "top right");
    ExpectNear(KeepCentredBoxOnScreen({-512, 0, -384}, 380, 190, screen), {-322, 0, -289}, "bottom left");
    ExpectNear(KeepCentredBoxOnScreen({100, 0, -50}, 380, 190, screen), {100, 0, -50}, "inside");
    ExpectNear(KeepCentredBoxOnScreen({300, 0, 0}, 1100, 190, screen), {0, 0, 0}, "wider than the screen");
}

class HintPlace : public HintMenuTest {
protected:
    // The point of the box an alignment names.
    Vec3 BoxAnchor(int h, int v) {
        float l = 0, b = 0, r = 0, t = 0;
        BoxRect(l, b, r, t);
        return AnchorOf(l, b, r, t, h, v);
    }
    void ShowAt(const Vec3& target, int useArrow, int autoPlace, float distance, int h, int v) {
        ASSERT_TRUE(Hint().FindHint(L"t_hint_clickonhome"));
        Hint().SetVisible(1, 0.0f);
        Hint().ShowHint(target, 0, useArrow, autoPlace, distance, 0.0f, h, v);
        ASSERT_TRUE(Hint().IsBoxPlaced());
    }
    void ExpectBoxOnScreen() {
        float l = 0, b = 0, r = 0, t = 0;
        BoxRect(l, b, r, t);
        EXPECT_GE(l, -512.0f);
        EXPECT_LE(r, 512.0f);
        EXPECT_GE(b, -384.0f);
        EXPECT_LE(t, 384.0f);
    }
};

TEST_F(HintPlace, WithoutArrowTheBoxStandsAtTheDistanceOnTheAskedSide) {
    const Vec3 target(100, 200, 50);
    for (const SAlign& a : kSides) {
        ShowAt(target, 0, 0, 40.0f, a.h, a.v);
        ExpectNear(BoxAnchor(a.h, a.v), Vec3(100, 0, 50) - AlignmentVector(a.h, a.v) * 40.0f, "anchor");
        EXPECT_FALSE(Hint().IsArrowShown());
    }
    ShowAt(target, 0, 0, 0.0f, 2, 8);
    ExpectNear(BoxAnchor(2, 8), Vec3(100, 0, 50), "distance 0: on the target");
    EXPECT_FLOAT_EQ(Box().GetPosition3D().y, 200.0f);
}

TEST_F(HintPlace, WithTheArrowTheBoxStandsAnArrowWidthAwayAndTheArrowBobsTowardsTheTarget) {
    const Vec3 target(-100, 200, 20);
    ShowAt(target, 1, 0, 0.0f, 0, 4);
    ASSERT_TRUE(Hint().IsArrowShown());
    ExpectNear(Hint().GetArrowDirection(), {-1, 0, 0}, "direction");
    ExpectNear(Hint().GetArrowBase(), target + Vec3(12, 0, 0), "base");
    ExpectNear(BoxAnchor(0, 4), Vec3(-34, 0, 20), "box: the arrow width to the right");
    // Phase 0: half way; a quarter turn later on the target; three quarters: back at the base.
    ExpectNear(Hint().GetArrowPosition(), target + Vec3(6, 0, 0), "phase 0");
    Hint().Update(1.0f / 6.0f, 0);
    EXPECT_NEAR(Hint().GetBobPhase(), 0.25f, 1e-5f);
    ExpectNear(Hint().GetArrowPosition(), target, "phase 0.25");
    Hint().Update(1.0f / 3.0f, 0);
    ExpectNear(Hint().GetArrowPosition(), target + Vec3(12, 0, 0), "phase 0.75");
    Hint().Update(0.5f, 0);   // 1.5 wraps to 0.5
    EXPECT_NEAR(Hint().GetBobPhase(), 0.5f, 1e-5f);
    ExpectNear(Hint().GetArrowPosition(), target + Vec3(6, 0, 0), "phase 0.5");
}

TEST_F(HintPlace, CentredBothWaysTheArrowStaysHiddenAndTheBoxCoversTheTarget) {
    const Vec3 target(60, 200, -40);
    ShowAt(target, 1, 0, 30.0f, 1, 4);
    EXPECT_FALSE(Hint().IsArrowShown());
    ExpectNear(BoxAnchor(1, 4), Vec3(60, 0, -40), "centre");
    EXPECT_EQ(Hint().Render(), 1);   // the box alone
}

TEST_F(HintPlace, AutomaticPlacementTurnsTheArrowToTheSideWhereTheBoxFits) {
    struct SCase { Vec3 target; int h, v; Vec3 at; };
    const SCase cases[] = {
        {{-300, 200, 200}, 0, 0, {-300, 200, 200}},
        {{400, 200, -300}, 2, 8, {400, 200, -300}},
        {{900, 200, -600}, 2, 8, {512, 200, -384}},   // off screen: taken to the edge first
    };
    for (const SCase& c : cases) {
        ShowAt(c.target, 1, 1, 30.0f, 1, 4);
        ASSERT_TRUE(Hint().IsArrowShown());
        const Vec3 towardsTarget = AlignmentVector(c.h, c.v);
        ExpectNear(Hint().GetArrowDirection(), towardsTarget, "direction");
        ExpectNear(Hint().GetStaticArrow()->GetFacing(), towardsTarget * -1.0f, "the model is turned");
        ExpectNear(BoxAnchor(c.h, c.v), Vec3(c.at.x, 0, c.at.z) - towardsTarget * 66.0f, "box");
        ExpectNear(Hint().GetArrowBase(), c.at - towardsTarget * 12.0f, "base");
    }
}

// An aimed hint takes the side it is given: the arrow turned to it and the box
// the aim's distance back, never nearer than the arrow's width.
TEST_F(HintPlace, AnAimedHintTurnsTheArrowToItsSideAndStandsItsBoxTheDistanceBack) {
    struct SCase { int h, v; float distance, expected; };
    const SCase cases[] = {{2, 8, 150.0f, 150.0f}, {0, 4, 90.0f, 90.0f}, {1, 0, 10.0f, 66.0f}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.distance);
        ASSERT_TRUE(Hint().FindHint(L"t_hint_clickonhome"));
        Hint().SetVisible(1, 0.0f);
        SAim aim;
        aim.tip = {40, 0, -30};
        aim.horizontal = c.h;
        aim.vertical = c.v;
        aim.distance = c.distance;
        Hint().ShowAimedHint(aim, 200.0f, 0, 0.0f);
        ASSERT_TRUE(Hint().IsArrowShown());
        const Vec3 towardsTarget = AlignmentVector(c.h, c.v);
        ExpectNear(Hint().GetArrowDirection(), towardsTarget, "direction");
        ExpectNear(BoxAnchor(c.h, c.v), Vec3(40, 0, -30) - towardsTarget * c.expected, "box");
        EXPECT_FLOAT_EQ(Box().GetPosition3D().y, 200.0f);
    }
}

TEST_F(HintPlace, AutomaticPlacementWithoutArrowUsesTheDistance) {
    ShowAt({-300, 200, 200}, 0, 1, 40.0f, 2, 8);
    EXPECT_FALSE(Hint().IsArrowShown());
    ExpectNear(BoxAnchor(0, 0), Vec3(-300, 0, 200) + Unit(1, -1) * 40.0f, "below right");
}

TEST_F(HintPlace, AutomaticPlacementOnTheTargetKeepsTheWholeBoxOnScreen) {
    const Vec3 targets[] = {{500, 200, 370}, {-700, 200, -500}, {0, 200, 0}};
    for (const Vec3& t : targets) {
        ShowAt(t, 0, 1, 0.0f, 0, 0);
        ExpectBoxOnScreen();
    }
    ExpectNear(BoxAnchor(1, 4), Vec3(0, 0, 0), "a target in the middle stays under the box's centre");
}

TEST_F(HintPlace, EveryTutorialPointGetsItsBoxAndArrowOnScreen) {
    // The tutorial's own points, shown with the arrow and the automatic side.
    const float points[][2] = {{451, -307}, {295, -329}, {-26, -54}, {-84, -119}, {0, 0},     {386, 248},
                               {20, -236},  {0, -156},   {0, 272},   {-269, -118}, {221, -29}, {-426, 334},
                               {0, -155},   {0, -220},   {238, -232}, {-371, -49}, {-218, 343}, {314, -327}};
    for (const auto& p : points) {
        const Vec3 target(p[0], 200, p[1]);
        ShowAt(target, 1, 1, 30.0f, 1, 4);
        ASSERT_TRUE(Hint().IsArrowShown());
        ExpectBoxOnScreen();
        float l = 0, b = 0, r = 0, t = 0;
        BoxRect(l, b, r, t);
        EXPECT_FALSE(target.x > l && target.x < r && target.z > b && target.z < t)
            << "the box covers its point " << p[0] << ", " << p[1];
    }
}

TEST_F(HintPlace, AnArrowWithDeltaZeroStaysOnTheTarget) {
    ASSERT_TRUE(Hint().Load(WriteLayout(
        "still.xml",
        "<HintMenu><MessageBox LoadName=\"hint_back\"><BaseProperty Default_FileName_Model=\"HintMenu.QELM\"/>"
        "</MessageBox><Text Name=\"t_hint_clickonhome\" Value=\"x\"/>"
        "<Arrow Width=\"50\"><Object3D NameModel=\"hint_arrow\"/><Move Delta=\"0\" Speed=\"2\"/></Arrow></HintMenu>")));
    const Vec3 target(10, 200, 10);
    ShowAt(target, 1, 0, 0.0f, 2, 4);
    for (int i = 0; i < 7; ++i) {
        Hint().Update(0.13f, 0);
        ExpectNear(Hint().GetArrowPosition(), target, "still");
    }
    EXPECT_FLOAT_EQ(Hint().GetBobPhase(), 0.0f);
}

} // namespace menutest
