// SPDX-License-Identifier: GPL-3.0-or-later
// The input script played through the window's pump over drawn forms: a click
// finds the top-most control of its name drawn in the previous frame, a
// disabled one is clicked with a warning, screenshots, wait-log, wait-control,
// exit code.
#include "ObjectsFixture.h"
#include "LogCount.h"
#include "qelcore/InputScript.h"
#include "qelcore/TextureLoader.h"
#include "qelcore/WindowSystem.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUIForm.h"

namespace objtest {

using qelcore::LogLevel;

class InputScriptPlay : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        for (auto& form : forms) {
            form = std::make_unique<qelgame::CGUIForm>(core.get());
            ASSERT_EQ(form->Load(L"DemoForm.xml", 3), 0);
        }
        // The second form stands 300 units to the right: its BOk is at pixel (682, 544).
        forms[1]->SetPosition3D(forms[1]->GetPosition3D() + qelmath::Vec3(300, 0, 0));
        logStart = qelcore::GetLogEntries().size();
    }
    // Loads the script as a file in the test folder and opens the window.
    void Start(const std::string& script) {
        Write("script.txt", script);
        rwtest::CScopedEnv env("QEL_INPUT_SCRIPT", (dir / "script.txt").string());
        int fullScreen = 0;
        ASSERT_GE(window()->Init(L"t", L"t", 0, 1024, 768, fullScreen, nullptr, nullptr), 0);
    }
    qelcore::CWindowSystem* window() { return core->GetWindow(); }
    qelgame::CGUIButton* Ok(int form) { return forms[form]->GetChildAs<qelgame::CGUIButton>(L"BOk"); }
    // One frame as the game runs it: pump, input, update, then draw in `order`.
    void Frame(const std::vector<int>& order = {0, 1}) {
        ASSERT_EQ(window()->PeekMessageWindow(), 0);
        NextFrame();
        for (auto& form : forms) form->Update(0.02f, cursor.get());
        auto* render = core->GetRender();
        ASSERT_EQ(render->Clear(), 0);
        ASSERT_EQ(render->Begin(), 0);
        for (int i : order) forms[i]->Render();
        ASSERT_EQ(render->End(), 0);
    }
    size_t Rows(LogLevel level, const std::wstring& part) { return rwtest::CountLogSince(logStart, level, part); }

    std::unique_ptr<qelgame::CGUIForm> forms[2];
    size_t logStart = 0;
};

TEST_F(InputScriptPlay, AClickGoesToTheTopMostControlOfThatNameDrawnInThePreviousFrame) {
    // Drawn order of frame 1, the alpha of form 1, and the form whose BOk gets the click at frame 2.
    struct SCase {
        std::vector<int> order;
        float alpha1;
        int clicked;
    };
    const SCase cases[] = {{{0, 1}, 1.0f, 1}, {{1, 0}, 1.0f, 0}, {{0, 1}, 0.0f, 0}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        Start("2 click BOk\n");
        forms[1]->SetAlpha(c.alpha1);   // faded out: drawn, but not there for the player
        Frame(c.order);
        EXPECT_EQ(core->GetRender()->GetDrawnControls().FindTopMost(L"BOk")->x, c.clicked == 1 ? 170.0f : -130.0f);
        Frame(c.order);
        EXPECT_EQ(Ok(c.clicked)->IsClicked(), 1) << c.clicked;
        EXPECT_EQ(Ok(1 - c.clicked)->IsClicked(), 0) << c.clicked;
        EXPECT_EQ(core->GetInput()->GetMouseX(), c.clicked == 1 ? 682 : 382);
        EXPECT_EQ(core->GetInput()->GetMouseY(), 544);
        EXPECT_EQ(window()->FinishInputScript(), 0);
    }
}

TEST_F(InputScriptPlay, AControlNotDrawnInThePreviousFrameIsAnErrorAndTheScriptGoesOn) {
    Start("2 click Nope\n2 click BCancel\n3 click BOk\n");
    forms[0]->SetVisible(false);
    Frame({0});          // nothing of form 0 is drawn: BOk is hidden, Nope never exists
    forms[0]->SetVisible(true);
    Frame({0});          // frame 2: both clicks looked for in frame 1's record
    Frame({0});
    EXPECT_EQ(Rows(LogLevel::Error, L"Input script: line 1: no visible control Nope"), 1u);
    EXPECT_EQ(Rows(LogLevel::Error, L"Input script: line 2: no visible control BCancel"), 1u);
    EXPECT_EQ(Ok(0)->IsClicked(), 1);  // line 3 still ran
    EXPECT_EQ(window()->FinishInputScript(), 3);
    EXPECT_EQ(window()->FinishInputScript(), 3);
}

TEST_F(InputScriptPlay, ADisabledControlIsClickedAllTheSameWithAWarning) {
    Start("2 click BOk\n");
    Ok(1)->SetEnable(0);
    Frame();
    Frame();
    EXPECT_EQ(Rows(LogLevel::Warning, L"Input script: line 1: control BOk is disabled"), 1u);
    // The mouse went to the disabled top-most button and clicked there: nothing took it.
    EXPECT_EQ(core->GetInput()->GetMouseX(), 682);
    EXPECT_TRUE(core->GetInput()->IsButton(0, qelcore::INPUT_RELEASED));
    EXPECT_EQ(Ok(0)->IsClicked() + Ok(1)->IsClicked(), 0);
    EXPECT_EQ(window()->FinishInputScript(), 0);
}

// Pointing puts the mouse on the top-most control of that name, disabled or not, and presses
// nothing; a name not drawn is an error as for a click.
TEST_F(InputScriptPlay, PointingMovesTheMouseOnTheControlWithoutAClick) {
    Start("2 point BOk\n3 point Nope\n");
    Ok(1)->SetEnable(0);
    Frame();
    Frame();
    EXPECT_EQ(core->GetInput()->GetMouseX(), 682);
    EXPECT_EQ(core->GetInput()->GetMouseY(), 544);
    EXPECT_FALSE(core->GetInput()->IsButton(0, qelcore::INPUT_PRESSED));
    EXPECT_FALSE(core->GetInput()->IsButton(0, qelcore::INPUT_RELEASED));
    EXPECT_EQ(Rows(LogLevel::Warning, L"Input script"), 0u);
    Frame();
    EXPECT_EQ(Rows(LogLevel::Error, L"Input script: line 2: no visible control Nope"), 1u);
    EXPECT_EQ(window()->FinishInputScript(), 3);
}

// A control expected absent: drawn in the previous frame (disabled too) is an error, not drawn or
// faded out is silent; the mouse stays where it was.
TEST_F(InputScriptPlay, AnAbsentControlDrawnInThePreviousFrameFailsTheRun) {
    Start("2 absent BOk\n3 absent Nope\n4 absent BCancel\n5 absent BOk\n");
    Ok(1)->SetEnable(0);
    Frame();            // frame 1: both forms drawn
    forms[0]->SetVisible(false);
    forms[1]->SetAlpha(0.0f);
    Frame();            // frame 2: line 1 sees frame 1's BOk
    Frame();
    Frame();
    Frame();            // frame 5: BOk hidden and faded out in frame 4
    EXPECT_EQ(Rows(LogLevel::Error, L"Input script: line 1: control BOk is drawn"), 1u);
    EXPECT_EQ(Rows(LogLevel::Error, L"Input script"), 1u);
    EXPECT_FALSE(core->GetInput()->IsButton(0, qelcore::INPUT_RELEASED));
    EXPECT_EQ(window()->FinishInputScript(), 3);
}

TEST_F(InputScriptPlay, SeveralScreenshotsSaveTheFramesTheyNameBesideTheScript) {
    Start("2 screenshot a.png\n2 screenshot shots/b.png\n+3 screenshot c.png\n");
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(fs::exists(dir / "a.png"));
    EXPECT_TRUE(fs::exists(dir / "shots" / "b.png"));
    EXPECT_FALSE(fs::exists(dir / "c.png"));   // frame 5 was not drawn yet
    Frame();
    for (const char* name : {"a.png", "shots/b.png", "c.png"}) {
        EXPECT_EQ(Rows(LogLevel::Info, L"Screenshot " + (dir / name).wstring() + L" saved."), 1u) << name;
        // The null device saves its clear colour: opaque black.
        qelcore::SImageRGBA image;
        ASSERT_TRUE(qelcore::LoadImageFile(dir / name, image)) << name;
        EXPECT_EQ(image.width, 1024);
        EXPECT_EQ(image.pixels[0] + image.pixels[1] + image.pixels[2], 0) << name;
        EXPECT_EQ(image.pixels[3], 255) << name;
    }
    EXPECT_EQ(window()->FinishInputScript(), 0);
}

// A run the frame limit ends before a screenshot or a mark fails with an
// error row naming the first such line; lines that only give input warn as
// before, and a run ended otherwise (from outside) is judged as before.
TEST_F(InputScriptPlay, TheFrameLimitBeforeAScreenshotOrAMarkFailsTheRun) {
    struct SCase {
        std::string script;
        bool fromOutside;   // closed from outside after the third frame instead of by the limit
        int exitCode;
        int errorLine;      // the line the error row names; 0 when none
        const char* made;   // what that line would have made: "screenshot" (late.png) or "mark" (late)
    };
    const SCase cases[] = {
        {"2 screenshot a.png\n5 screenshot late.png\n", false, 3, 2, "screenshot"},
        {"2 screenshot a.png\n5 mark late\n", false, 3, 2, "mark"},
        {"2 screenshot a.png\n1 wait-log Never\n+1 screenshot late.png\n+1 mark later\n", false, 3, 3, "screenshot"},
        {"2 screenshot a.png\n5 key tap A\n", false, 0, 0, ""},
        {"2 screenshot a.png\n", false, 0, 0, ""},
        {"2 screenshot a.png\n5 screenshot late.png\n", true, 0, 0, ""},
    };
    for (const SCase& c : cases) {
        TearDown();
        SetUp();
        {
            rwtest::CScopedEnv limit("QEL_MAX_FRAMES", c.fromOutside ? "" : "3");
            Start(c.script);
        }
        for (int frame = 1; frame <= 3; ++frame) Frame();
        if (c.fromOutside) window()->RequestDestroyFromOutside();
        EXPECT_EQ(window()->PeekMessageWindow(), 3) << c.script;   // the fourth pump ends the run
        EXPECT_TRUE(fs::exists(dir / "a.png")) << c.script;
        EXPECT_EQ(window()->FinishInputScript(), c.exitCode) << c.script;
        EXPECT_EQ(Rows(LogLevel::Error, L"never made"), c.errorLine ? 1u : 0u) << c.script;
        if (c.errorLine) {
            const std::wstring what = std::string(c.made) == "mark" ? L"mark late" : L"screenshot " + (dir / "late.png").wstring();
            EXPECT_EQ(Rows(LogLevel::Error, L"Input script: line " + std::to_wstring(c.errorLine) + L": " + what +
                                                L" never made: the frame limit (QEL_MAX_FRAMES 3) ended the run first"),
                      1u) << c.script;
        }
    }
}

TEST_F(InputScriptPlay, AWaitLogIsMetByARowFiledSinceTheLineAboveAndIsTheBaseOfTheNext) {
    // "Ready" at frame 3 is seen at pump 4; the tap comes 2 frames later. "Done"
    // filed at frame 5 is before the tap took effect: it does not count.
    Start("1 wait-log Ready\n+2 key tap A\n+0 wait-log Done\n+1 key tap B\n");
    int tapFrame = 0;
    for (int frame = 1; frame <= 9; ++frame) {
        Frame();
        if (core->GetInput()->IsKey(qelcore::dik::A, qelcore::INPUT_PRESSED)) tapFrame = frame;
        if (frame == 3) qelcore::LogInfo(L"Now: Ready.");
        if (frame == 5) qelcore::LogInfo(L"Done early");
        EXPECT_FALSE(core->GetInput()->IsKey(qelcore::dik::B, qelcore::INPUT_PRESSED)) << frame;
    }
    EXPECT_EQ(tapFrame, 6);
    EXPECT_EQ(window()->FinishInputScript(), 3);
    EXPECT_EQ(Rows(LogLevel::Error, L"Input script: line 3: wait-log Done still pending"), 1u);
    EXPECT_EQ(Rows(LogLevel::Warning, L"Input script: 2 line(s) never delivered"), 1u);
}

TEST_F(InputScriptPlay, AWaitLogMetInTimeLetsTheScriptFinishCleanly) {
    Start("1 wait-log Ready\n+0 wait-log Done\n+1 key tap B\n");
    int bFrame = 0;
    for (int frame = 1; frame <= 8; ++frame) {
        Frame();
        if (core->GetInput()->IsKey(qelcore::dik::B, qelcore::INPUT_PRESSED)) bFrame = frame;
        // Both rows in one frame: the second wait finds the row after the first one's.
        if (frame == 2) {
            qelcore::LogInfo(L"Ready");
            qelcore::LogInfo(L"Done");
        }
    }
    EXPECT_EQ(bFrame, 4);
    EXPECT_EQ(window()->FinishInputScript(), 0);
    EXPECT_EQ(Rows(LogLevel::Warning, L"Input script:"), 0u);
}

TEST_F(InputScriptPlay, AWaitControlWaitsUntilItsControlIsDrawnEnabledAndAtRest) {
    // Frames 1-2 hidden, 3-5 sliding 10 units a frame, 6-7 still but disabled,
    // from 8 on still and enabled. A pump sees the frame before it: frame 8 is
    // found at pump 9, again at the same place at pump 10, where the tap goes.
    Start("1 wait-control BOk\n+0 key tap A\n+0 wait-control Nope\n+1 key tap B\n");
    int tapFrame = 0;
    for (int frame = 1; frame <= 14; ++frame) {
        forms[0]->SetVisible(frame >= 3);
        if (frame >= 3 && frame <= 5) forms[0]->SetPosition3D(forms[0]->GetPosition3D() + qelmath::Vec3(10, 0, 0));
        Ok(0)->SetEnable(frame >= 6 && frame <= 7 ? 0 : 1);
        Frame({0});
        if (core->GetInput()->IsKey(qelcore::dik::A, qelcore::INPUT_PRESSED)) tapFrame = frame;
        EXPECT_FALSE(core->GetInput()->IsKey(qelcore::dik::B, qelcore::INPUT_PRESSED)) << frame;
    }
    EXPECT_EQ(tapFrame, 10);
    EXPECT_EQ(window()->FinishInputScript(), 3);
    EXPECT_EQ(Rows(LogLevel::Error, L"Input script: line 3: wait-control Nope still pending"), 1u);
}

} // namespace objtest
