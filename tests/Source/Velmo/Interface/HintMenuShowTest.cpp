// SPDX-License-Identifier: GPL-3.0-or-later
// Showing hints: the queue, fading in and out, the closed result, the check
// box, and what is drawn in each state.
#include "HintMenuFixture.h"
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/InputSystem.h"
#include "qelcore/RenderSystem.h"
#include "qelgame/GUICheckBox.h"
#include "qelgame/GUIMessageBox.h"
#include "qelgame/StaticObject3D.h"

namespace menutest {

namespace {
// Its message is the job-choosing text that the BoxText checks expect.
const wchar_t* kFirst = L"t_hint_clickonhome";
const wchar_t* kSecond = L"t_hint_youhangry";
} // namespace

// A failed FindHint also clears the earlier selection, so the following ShowHint has nothing to
// show and answers 0.
TEST_F(HintMenuTest, AnUnknownNameSelectsNothingAndShowsNothing) {
    ASSERT_TRUE(Hint().FindHint(kFirst));
    EXPECT_FALSE(Hint().FindHint(L"t_hint_nothing"));
    EXPECT_TRUE(Hint().GetSelectedHint().empty());   // the earlier selection is gone too
    EXPECT_EQ(Hint().ShowHint({0, 200, 0}, 0, 0, 0, 0.0f, 0.0f, 1, 4), 0);
    EXPECT_TRUE(Hint().GetQueue().empty());
}

// Both hints are shown with no fading: the first is placed at once, and the second waits as
// HINT_NEW until the first request leaves the queue.
TEST_F(HintMenuTest, QueuedHintsAreShownOneAfterTheOther) {
    Show(kFirst, 0.0f);
    Show(kSecond, 0.0f);
    ASSERT_EQ(Hint().GetQueue().size(), 2u);
    EXPECT_EQ(Hint().GetQueue()[0].state, HINT_SHOWN);
    EXPECT_EQ(Hint().GetQueue()[1].state, HINT_NEW);   // waits while the first is on screen
    EXPECT_EQ(BoxText(L"Message"), L"Choose a job with - and +, then press TAKE THE JOB.");
    // With the input flag 0 and no fading, five updates change nothing and each answers 0.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Hint().Update(0.1f, 0), 0);
    EXPECT_EQ(Hint().GetQueue()[1].state, HINT_NEW);

    EXPECT_EQ(ClickInBox(L"BOk"), qelgame::CGUIMessageBox::kClosed);
    EXPECT_FALSE(Hint().IsBoxPlaced());
    ASSERT_EQ(Hint().GetQueue().size(), 2u);   // no fading: stays until taken away
    // Hiding with a fade speed of 0 removes the head request at once instead of fading it out.
    Hint().SetVisible(0, 0.0f);
    ASSERT_EQ(Hint().GetQueue().size(), 1u);
    EXPECT_EQ(Hint().GetQueue()[0].name, kSecond);
    // The waiting request is promoted on this update, and the box is placed again with its text.
    EXPECT_EQ(Hint().Update(0.0f, 0), 0);
    EXPECT_EQ(Hint().GetQueue()[0].state, HINT_SHOWN);
    EXPECT_TRUE(Hint().IsBoxPlaced());
    EXPECT_EQ(BoxText(L"Message"), L"Work takes your day time and makes you hungry: watch these bars, and eat at the cafe or at home.");
}

TEST_F(HintMenuTest, ClearQueueReplacesWhatWasWaiting) {
    Show(kFirst, 0.0f);
    Show(kSecond, 0.0f);
    // The fixture's Show passes 1 as the third argument here, which the test name calls clearing
    // the queue. Both waiting hints are dropped, and this one is the only request and is shown at
    // once.
    Show(L"t_hint_startwork", 0.0f, 1);
    ASSERT_EQ(Hint().GetQueue().size(), 1u);
    EXPECT_EQ(Hint().GetQueue()[0].name, L"t_hint_startwork");
    EXPECT_EQ(BoxText(L"Message"), L"Time for a bite: walk to the CAFE. Click on it on the map.");
}

// Alpha rises by speed times elapsed time. The first step is 2 × 0.25 = 0.5, and the box and the
// arrow copy it. The next step of 2 × 0.3 = 0.6 would reach 1.1, so alpha stops at 1 and the state
// becomes HINT_SHOWN.
TEST_F(HintMenuTest, AHintFadesInAtItsSpeedAndTheBoxTakesTheOpacity) {
    Show(kFirst, 2.0f);
    ASSERT_EQ(Hint().GetQueue().size(), 1u);
    const SHintRequest& r = Hint().GetQueue()[0];
    EXPECT_EQ(r.state, HINT_FADING_IN);
    EXPECT_FLOAT_EQ(r.alpha, 0.0f);
    EXPECT_FLOAT_EQ(Box().GetAlpha(), 0.0f);
    Hint().Update(0.25f, 1);
    EXPECT_FLOAT_EQ(r.alpha, 0.5f);
    EXPECT_FLOAT_EQ(Box().GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(Hint().GetStaticArrow()->GetAlpha(), 0.5f);
    Hint().Update(0.3f, 1);
    EXPECT_EQ(r.state, HINT_SHOWN);
    EXPECT_FLOAT_EQ(r.alpha, 1.0f);
}

// With a fade speed of 0, the first update shows the hint at full alpha and places the visible
// box.
TEST_F(HintMenuTest, AHintWithoutFadingIsAtFullOpacityFromItsFirstUpdate) {
    Show(kFirst, 0.0f);
    EXPECT_EQ(Hint().GetQueue()[0].state, HINT_SHOWN);
    EXPECT_FLOAT_EQ(Box().GetAlpha(), 1.0f);
    EXPECT_TRUE(Hint().IsBoxPlaced());
    EXPECT_EQ(Box().GetVisible(), 1);
}

// At speed 4, 0.3 s brings alpha to 1.2, so the hint is shown. Closing fades it out: 0.125 s takes
// alpha from 1 to 0.5, and 0.2 s more goes below 0, which removes it. The second request then
// waits as HINT_NEW for one more update before it fades in.
TEST_F(HintMenuTest, ClosingAFadingHintFadesItOutAndTheNextStartsAfterIt) {
    Show(kFirst, 4.0f);
    Show(kSecond, 4.0f);
    Hint().Update(0.3f, 1);
    ASSERT_EQ(Hint().GetQueue()[0].state, HINT_SHOWN);
    EXPECT_EQ(ClickInBox(L"BClose"), qelgame::CGUIMessageBox::kClosed);
    EXPECT_EQ(Box().GetResult(), qelgame::MB_CLOSE);
    const SHintRequest& r = Hint().GetQueue()[0];
    EXPECT_EQ(r.state, HINT_FADING_OUT);
    Hint().Update(0.125f, 1);
    EXPECT_FLOAT_EQ(Hint().GetQueue()[0].alpha, 0.5f);
    EXPECT_EQ(Hint().GetQueue()[0].name, kFirst);
    Hint().Update(0.2f, 1);
    ASSERT_EQ(Hint().GetQueue().size(), 1u);
    EXPECT_EQ(Hint().GetQueue()[0].name, kSecond);
    EXPECT_EQ(Hint().GetQueue()[0].state, HINT_NEW);   // starts on the next update
    Hint().Update(0.0f, 1);
    EXPECT_EQ(Hint().GetQueue()[0].state, HINT_FADING_IN);
}

TEST_F(HintMenuTest, TheClosedResultIsNegativeAndCarriesTheClosedBit) {
    Show(kFirst, 0.0f);
    const int result = ClickInBox(L"BOk");
    EXPECT_LT(result, 0);
    EXPECT_NE(result & 2, 0);   // what a reader testing the closed bit sees
    // Open, the update answers 0.
    Hint().SetVisible(1, 0.0f);
    Show(kSecond, 0.0f);
    EXPECT_EQ(Hint().Update(0.02f, 1), 0);
}

// A click that ends over the shown box is the box's: the controls beneath it,
// updated later in the frame, do not see its release, so none of them clicks
// (the box's OK used to click a button of the screen under it too), while a
// key pressed in the same frame still does. A click beside the box stays the
// screen's.
TEST_F(HintMenuTest, AClickOnTheBoxIsNotSeenByWhatLiesBeneathIt) {
    // Each call presses button 0 and runs one frame plus a hint update, then releases it with W
    // held down and runs another frame and update. It returns whether the release can still be
    // read after the box's update: false means the box took it.
    qelcore::CInputSystem& input = *core->GetInput();
    const auto pressAndRelease = [&](int px, int py) {
        input.OnMouseMove(px, py);
        input.OnMouseButton(0, true);
        Frame();
        Hint().Update(0.02f, cursor.get());
        input.OnMouseButton(0, false);
        input.OnKey(qelcore::dik::W, true);   // a key pressed in the frame of the release
        Frame();
        Hint().Update(0.02f, cursor.get());
        EXPECT_TRUE(input.IsKey(qelcore::dik::W, qelcore::INPUT_PRESSED)) << "the key reaches the screen";
        input.OnKey(qelcore::dik::W, false);
        return input.IsButton(0, qelcore::INPUT_RELEASED);
    };
    // Where: on the OK, inside the box's top left corner (its title), or right of the box.
    enum EWhere { kOk, kCorner, kBeside };
    struct SCase { const char* what; EWhere where; bool inBox, closes; };
    const SCase cases[] = {{"its OK", kOk, true, true}, {"its title", kCorner, true, false},
                           {"beside the box", kBeside, false, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an empty queue with kFirst freshly placed.
        Hint().SetVisible(1, 0.0f);
        Show(kFirst, 0.0f);
        float l = 0, b = 0, r = 0, t = 0;
        if (c.where == kOk) ASSERT_TRUE(Box().GetChild(L"BOk")->GetRect(l, b, r, t));
        else BoxRect(l, b, r, t);
        // Points are in the box's coordinates: the OK button's centre, 12 units in from the
        // top-left corner, or 20 units right of the box's right edge.
        const float x = c.where == kOk ? (l + r) / 2 : (c.where == kCorner ? l + 12 : r + 20);
        const float z = c.where == kCorner ? t - 12 : (t + b) / 2;
        // Box coordinates become cursor pixels around 512, 384, with z flipped. For example, x 0
        // and z 201 land on pixel 512, 183.
        const int px = static_cast<int>(512 + x), py = static_cast<int>(384 - z);
        EXPECT_EQ(pressAndRelease(px, py), !c.inBox) << "the release seen after the box's update";
        // Only a click on OK takes the box down, while a click on the title or beside the box
        // leaves it placed.
        EXPECT_EQ(Hint().IsBoxPlaced(), !c.closes);
    }
}

// The click is a real press and release on OK, but with the input flag 0, Update ignores it and
// the box stays placed.
TEST_F(HintMenuTest, NoInputFlagMeansAClickDoesNotClose) {
    Show(kFirst, 0.0f);
    auto* ok = Box().GetChild(L"BOk");
    ASSERT_NE(ok, nullptr);
    float l, b, r, t;
    ASSERT_TRUE(ok->GetRect(l, b, r, t));
    core->GetInput()->OnMouseMove(static_cast<int>(512 + (l + r) / 2), static_cast<int>(384 - (t + b) / 2));
    core->GetInput()->OnMouseButton(0, true);
    Frame();
    EXPECT_EQ(Hint().Update(0.02f, 0), 0);
    core->GetInput()->OnMouseButton(0, false);
    Frame();
    EXPECT_EQ(Hint().Update(0.02f, 0), 0);
    EXPECT_TRUE(Hint().IsBoxPlaced());
}

// SetVisible(0, 5) fades the head out at speed 5, so after 0.1 s its alpha is 1 − 0.5 = 0.5.
// SetVisible(1, …) instead empties the whole queue at once, whatever the speed, and hides the box
// and the arrow.
TEST_F(HintMenuTest, SetVisibleFadesOutRemovesOrClearsEverything) {
    Show(kFirst, 0.0f);
    Show(kSecond, 0.0f);
    Hint().SetVisible(0, 5.0f);
    EXPECT_EQ(Hint().GetQueue()[0].state, HINT_FADING_OUT);
    EXPECT_FLOAT_EQ(Hint().GetQueue()[0].fadeSpeed, 5.0f);
    EXPECT_FALSE(Hint().IsBoxPlaced());
    Hint().Update(0.1f, 0);
    EXPECT_FLOAT_EQ(Hint().GetQueue()[0].alpha, 0.5f);
    Hint().SetVisible(1, 5.0f);
    EXPECT_TRUE(Hint().GetQueue().empty());
    EXPECT_EQ(Box().GetVisible(), 0);
    Hint().Update(0.1f, 0);
    EXPECT_FALSE(Hint().IsArrowShown());
}

// GetObject reports the check box state of the hint currently on screen.
TEST_F(HintMenuTest, TheCheckBoxAnswersForTheShownHintOnly) {
    Show(kFirst, 0.0f);
    EXPECT_EQ(Hint().GetObject(), 0);
    ClickInBox(L"Check");
    EXPECT_EQ(Hint().GetObject(), 1);
    Hint().SetVisible(1, 0.0f);
    Show(kSecond, 0.0f);
    EXPECT_EQ(Hint().GetObject(), 0);   // a new hint starts unticked
    // A hint without check text hides the box: a tick left on it does not count.
    ASSERT_TRUE(Hint().Load(WriteLayout(
        "nocheck.xml",
        "<HintMenu><MessageBox LoadName=\"hint_back\"><BaseProperty Default_FileName_Model=\"HintMenu.QELM\" "
        "Default_FileName_Trigger=\"HintMenu.QELT\"/><CheckBox Name=\"Check\" LoadName=\"hint_check\"><BaseProperty>"
        "<TriggerMouse3D Name=\"hint_check_T\"/></BaseProperty></CheckBox></MessageBox>"
        "<Text Name=\"a\" Value=\"A\"/></HintMenu>")));
    // The layout has no DefaultProperty and "a" has no check text, so the check box is hidden for
    // this hint.
    Show(L"a", 0.0f);
    auto* check = Box().GetChildAs<qelgame::CGUICheckBox>(L"Check");
    ASSERT_NE(check, nullptr);
    check->SetCheck(1);
    EXPECT_EQ(check->GetVisible(), 0);
    EXPECT_EQ(Hint().GetObject(), 0);
}

TEST_F(HintMenuTest, TextsButtonsAndCheckTextGoIntoTheBox) {
    Show(kFirst, 0.0f);
    EXPECT_EQ(BoxText(L"Title"), L"Tip");
    EXPECT_EQ(BoxText(L"CheckText"), L"Do not show tips");
    EXPECT_EQ(Box().GetChild(L"BOk")->GetVisible(), 1);
    EXPECT_EQ(Box().GetChild(L"BCancel")->GetVisible(), 0);   // no cancel text: hidden
    EXPECT_EQ(Box().GetChild(L"Check")->GetVisible(), 1);
}

// Counts draw calls on the render device, which is taken as the null device whose DrawCount
// tallies every draw.
class HintMenuDrawing : public HintMenuTest {
protected:
    qelcore::CNullRenderDevice& Device() {
        return *static_cast<qelcore::CNullRenderDevice*>(core->GetRender()->GetDevice());
    }
    // Answers how many draws one Render call adds.
    int DrawsOfRender() {
        const int before = Device().DrawCount();
        Hint().Render();
        return Device().DrawCount() - before;
    }
};

TEST_F(HintMenuDrawing, NothingIsDrawnWithoutAHint) {
    EXPECT_EQ(Hint().Render(), 0);
    EXPECT_EQ(DrawsOfRender(), 0);
}

// The arrow arguments of ShowHint put the static arrow up, and Render answers one per drawn part:
// the box and the arrow. The same hint without the arrow gives the box's own draw count, and the
// global slot's Render must add exactly one draw for the arrow.
TEST_F(HintMenuDrawing, AShownHintDrawsTheBoxAndTheArrowThroughTheGameSlot) {
    ASSERT_TRUE(Hint().FindHint(kFirst));
    Hint().ShowHint({-200, 200, 100}, 0, 1, 1, 30.0f, 0.0f, 1, 4);
    ASSERT_TRUE(Hint().IsArrowShown());
    EXPECT_EQ(Hint().Render(), 2);   // the box and the static arrow
    // The lambda is called at once, so boxOnly holds the draw count of the box alone.
    const int boxOnly = [&] {
        Hint().SetVisible(1, 0.0f);
        Hint().FindHint(kFirst);
        Hint().ShowHint({0, 200, 0}, 0, 0, 0, 0.0f, 0.0f, 1, 4);
        return DrawsOfRender();
    }();
    EXPECT_GT(boxOnly, 3);   // panel, texts, button, check box
    Hint().SetVisible(1, 0.0f);
    Hint().FindHint(kFirst);
    Hint().ShowHint({-200, 200, 100}, 0, 1, 1, 30.0f, 0.0f, 1, 4);
    const int before = Device().DrawCount();
    ASSERT_NE(g_pHintMenu, nullptr);
    EXPECT_TRUE(g_pHintMenu->Render());
    EXPECT_EQ(Device().DrawCount() - before, boxOnly + 1);   // and the arrow
}

// At speed 4, 0.3 s shows the hint fully. After OK the box is no longer placed but is still drawn
// while fading, and 0.5 s more takes alpha below 0, which empties the queue.
TEST_F(HintMenuDrawing, AFadingOutHintIsDrawnUntilItIsGone) {
    Show(kFirst, 4.0f);
    Hint().Update(0.3f, 1);
    ClickInBox(L"BOk");
    ASSERT_EQ(Hint().GetQueue()[0].state, HINT_FADING_OUT);
    EXPECT_FALSE(Hint().IsBoxPlaced());
    EXPECT_GT(DrawsOfRender(), 0);
    Hint().Update(0.5f, 1);
    EXPECT_TRUE(Hint().GetQueue().empty());
    EXPECT_EQ(DrawsOfRender(), 0);
}

// Without fading, the closed request stays queued (as in the queue test) but is no longer drawn.
TEST_F(HintMenuDrawing, AClosedHintWithoutFadingIsNoLongerDrawn) {
    Show(kFirst, 0.0f);
    EXPECT_GT(DrawsOfRender(), 0);
    ClickInBox(L"BOk");
    EXPECT_EQ(Hint().GetQueue().size(), 1u);
    EXPECT_EQ(DrawsOfRender(), 0);
}

// The slot's Update answers true only on the frame whose release closes the box. The press frame
// still answers false.
TEST_F(HintMenuTest, TheGameSlotUpdatesWithTheCursorAndTellsWhenTheBoxClosed) {
    Show(kFirst, 0.0f);
    ASSERT_NE(g_pHintMenu, nullptr);
    EXPECT_FALSE(g_pHintMenu->Update(0.02f, cursor.get()));
    auto* ok = Box().GetChild(L"BOk");
    float l, b, r, t;
    ASSERT_TRUE(ok->GetRect(l, b, r, t));
    core->GetInput()->OnMouseMove(static_cast<int>(512 + (l + r) / 2), static_cast<int>(384 - (t + b) / 2));
    core->GetInput()->OnMouseButton(0, true);
    Frame();
    EXPECT_FALSE(g_pHintMenu->Update(0.02f, cursor.get()));
    core->GetInput()->OnMouseButton(0, false);
    Frame();
    EXPECT_TRUE(g_pHintMenu->Update(0.02f, cursor.get()));
    EXPECT_FALSE(Hint().IsBoxPlaced());
}

// Re-initialising does not take down the hint on screen.
TEST_F(HintMenuTest, ReInitAnswersZeroAndTheSlotReportsSuccess) {
    Show(kFirst, 0.0f);
    EXPECT_EQ(Hint().ReInit(), 0);
    ASSERT_NE(g_pHintMenu, nullptr);
    EXPECT_TRUE(g_pHintMenu->ReInit());
    EXPECT_TRUE(Hint().IsBoxPlaced());
}

} // namespace menutest
