// SPDX-License-Identifier: GPL-3.0-or-later
// The colour window: layout, slide-in and slide-out, buttons only once slid in.
#include "ColorWin.h"
#include "HeadlessCoreFixture.h"
#include "LogSourceLine.h"
#include "qelcore/InputSystem.h"
#include "qelgame/GUISlider.h"
#include "qelgame/MouseCursor.h"

namespace tk2 {

// SetUp starts input with a dummy window handle of 1 and acquires it, then builds a cursor and the
// window and loads its layout. TearDown destroys the window before the cursor.
class ColorWin : public Toolkit2Test {
protected:
    void SetUp() override {
        Toolkit2Test::SetUp();
        auto* input = core->GetInput();
        ASSERT_EQ(input->Init(reinterpret_cast<qelcore::HWND>(1)), 0);
        ASSERT_EQ(input->Acquire(), 0);
        cursor = std::make_unique<qelgame::CMouseCursor>(core.get());
        win = std::make_unique<CColorWin>(core.get());
        ASSERT_EQ(win->LoadFromXml(), 0);
    }
    void TearDown() override {
        win.reset();
        cursor.reset();
        Toolkit2Test::TearDown();
    }
    // One frame: input, cursor, then the window.
    void Frame(float dt = 0.02f) {
        // Input is read first, then the cursor, then the window, so the window sees this frame's
        // cursor state.
        core->GetInput()->Update();
        cursor->Update(dt);
        win->Update(dt, cursor.get());
    }
    // Presses and releases on an interface point.
    void Click(float x, float z) {
        // Interface coordinates have their origin at the screen centre with z pointing up; this
        // converts them to 1024 x 768 pixels. For example, (-90, -186) becomes (422, 570). The
        // move, press and release each get their own frame.
        core->GetInput()->OnMouseMove(static_cast<int>(x + 512), static_cast<int>(384 - z));
        Frame();
        core->GetInput()->OnMouseButton(0, true);
        Frame();
        core->GetInput()->OnMouseButton(0, false);
        Frame();
    }
    void SlideIn() {
        // Every curve is started and the window made visible. An invisible window does not advance
        // its curves.
        for (int c = 0; c < CColorWin::kCurveCount; ++c) win->GetCurve(CColorWin::ECurve(c))->Start();
        win->SetVisible(1);
    }
    qelgame::CGUIBaseObject* Child(const wchar_t* name) { return win->GetChild(name); }

    std::unique_ptr<qelgame::CMouseCursor> cursor;
    std::unique_ptr<CColorWin> win;
};

TEST_F(ColorWin, LoadsItsLayoutInvisible) {
    EXPECT_FALSE(win->GetVisible());
    for (const wchar_t* n : {L"BOk", L"BBack", L"Back", L"PanelDownCurved", L"TicketsBack", L"PresetsBack"})
        EXPECT_NE(Child(n), nullptr) << n;
    ASSERT_NE(win->GetSliderHue(), nullptr);
    ASSERT_NE(win->GetSliderSaturation(), nullptr);
    ASSERT_NE(win->GetSliderLight(), nullptr);
    EXPECT_EQ(win->GetCarousel(), nullptr);
    EXPECT_EQ(win->IsClosed(), 1);
    Frame();   // invisible: nothing moves
    EXPECT_EQ(win->GetCurve(CColorWin::kMain)->GetState(), CCurveMan::kIdle);
}

TEST_F(ColorWin, SlidesInToTheCurvesEnds) {
    SlideIn();
    Frame(0.05f);
    const float zMid = Child(L"BOk")->GetPosition3D().z;
    EXPECT_LT(zMid, 0.0f);   // still coming up from below
    // The hue slider has the same z as BOk partway through the slide, so the two move together.
    EXPECT_FLOAT_EQ(win->GetSliderHue()->GetPosition3D().z, zMid);
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(win->GetCurve(CColorWin::kMain)->GetState(), CCurveMan::kAtEnd);
    for (const wchar_t* n : {L"BOk", L"Back", L"SliderHue", L"SliderSaturation", L"SliderLight", L"PanelDownCurved"})
        EXPECT_NEAR(Child(n)->GetPosition3D().z, 0.0f, 1e-3f) << n;
    // At the end of the slide-in BBack rests at x 150, TicketsBack at 0 and PresetsBack at 300.
    EXPECT_NEAR(Child(L"BBack")->GetPosition3D().x, 150.0f, 1e-3f);
    EXPECT_NEAR(Child(L"TicketsBack")->GetPosition3D().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Child(L"PresetsBack")->GetPosition3D().x, 300.0f, 1e-3f);
    EXPECT_TRUE(win->GetVisible());
    size_t before = DrawCount();
    win->Render();
    EXPECT_GT(DrawCount(), before);
}

TEST_F(ColorWin, OkClosesOnlyOnceSlidIn) {
    SlideIn();
    // At t = 0.8 the button registers the click, but the main curve keeps running forward: OK is
    // ignored until the slide-in ends.
    win->GetCurve(CColorWin::kMain)->SetT(0.8f);   // BOk is almost in place, the curve still runs
    Click(-90, -186);   // the centre of BOk
    EXPECT_TRUE(Child(L"BOk")->IsClicked());
    EXPECT_EQ(win->GetCurve(CColorWin::kMain)->GetState(), CCurveMan::kForward);
    for (int i = 0; i < 100; ++i) Frame();
    ASSERT_EQ(win->GetCurve(CColorWin::kMain)->GetState(), CCurveMan::kAtEnd);
    Click(-90, -186);
    // Once slid in, the same click starts both the main and presets curves backward. Once
    // invisible the window goes idle and Render draws nothing.
    EXPECT_EQ(win->GetCurve(CColorWin::kMain)->GetState(), CCurveMan::kBackward);
    EXPECT_EQ(win->GetCurve(CColorWin::kPresets)->GetState(), CCurveMan::kBackward);
    for (int i = 0; i < 100 && win->GetVisible(); ++i) Frame();
    EXPECT_FALSE(win->GetVisible());
    EXPECT_EQ(win->GetCurve(CColorWin::kMain)->GetState(), CCurveMan::kIdle);
    size_t before = DrawCount();
    win->Render();
    EXPECT_EQ(DrawCount(), before);
}

TEST_F(ColorWin, BackButtonClosesToo) {
    SlideIn();
    for (int i = 0; i < 100; ++i) Frame();
    // This is the centre of BBack, whose x is 150 once slid in.
    Click(150, -186);
    EXPECT_EQ(win->GetCurve(CColorWin::kBackButton)->GetState(), CCurveMan::kBackward);
}

// Without a layout the load fails, the failure is logged at Error level with the layout path, and
// the window has no children or sliders. Starting every curve and updating with a null cursor must
// skip the missing widgets, and Close still ends the window invisible.
TEST_F(ColorWin, AMissingLayoutIsLoggedAndLeavesNoChildren) {
    qelgame::CGameCore bare(qelgame::EBackend::Headless);
    CColorWin lost(&bare);
    EXPECT_LT(lost.LoadFromXml(), 0);
    const auto& e = qelcore::GetLogEntries();
    bool found = false;
    for (size_t i = entriesBefore; i < e.size(); ++i)
        found |= e[i].text == L"Load Data\\Velmo\\XMLs\\ColorWin.xml" && rwtest::FiledAt(e[i], "ErrorAddFileAndLine") &&
                 e[i].level == qelcore::LogLevel::Error;
    EXPECT_TRUE(found);
    EXPECT_FALSE(lost.GetVisible());
    EXPECT_EQ(lost.GetChildCount(), 0u);
    EXPECT_EQ(lost.GetSliderHue(), nullptr);
    for (int c = 0; c < CColorWin::kCurveCount; ++c) lost.GetCurve(CColorWin::ECurve(c))->Start();
    lost.SetVisible(1);
    for (int i = 0; i < 100; ++i) lost.Update(0.02f, nullptr);   // every missing widget skipped
    lost.Close();
    for (int i = 0; i < 100; ++i) lost.Update(0.02f, nullptr);
    EXPECT_FALSE(lost.GetVisible());
}

} // namespace tk2
