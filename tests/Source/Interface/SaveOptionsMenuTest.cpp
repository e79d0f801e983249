// SPDX-License-Identifier: GPL-3.0-or-later
// A new display mode through the game object: the confirmation and its
// countdown, keeping the mode (its index kept too) and the revert.
#include "CreditsLayout.h"
#include "GameApp.h"
#include "MenusFixture.h"
#include "OptionsMenu.h"
#include "SaveOptionsMenu.h"
#include "UserList.h"
#include "qelcore/InputSystem.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GUILabel.h"

namespace menutest {

TEST(NearestIntHalfToZero, ExactHalvesGoTowardZero) {
    const std::pair<float, int> cases[] = {{2.5f, 2}, {-2.5f, -2}, {2.51f, 3}, {-2.51f, -3}, {0.4f, 0},
                                           {-0.4f, 0}, {14.98f, 15}, {0.0f, 0}, {7.0f, 7}};
    for (auto [x, expected] : cases) EXPECT_EQ(NearestIntHalfToZero(x), expected) << x;
}

class NewMode : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        g_pUserList = new CUserList(dir.wstring());
        g_CurrentUser.name = L"Ann";
    }
    CSaveOptionsMenu& Confirm() { return Menu<CSaveOptionsMenu>(g_pSaveOptionsMenu); }
    std::wstring Text() { return Confirm().GetTextLabel()->GetText(); }
    // Options open from the world; the next resolution is applied and the
    // device reports that the new mode works: the confirmation opens.
    void ApplyNextResolution() {
        g_NextState = GS_OPTIONS;
        Frames(33);
        ASSERT_TRUE(RunCommand(L"OptionsBCRight"));
        ASSERT_TRUE(RunCommand(L"OptionsBCApply"));
        Frame();
        ASSERT_EQ(g_GameState, GS_NEW_MODE);
        ASSERT_EQ(g_DeviceRequest, 1);
        g_DeviceResult = 0;
        Frame();
        ASSERT_EQ(g_GameState, GS_KEEP_MODE);
    }
};

TEST_F(NewMode, TheCountdownShowsFifteenAndRunsOnlyOnceTheDialogIsOpen) {
    ApplyNextResolution();
    EXPECT_NE(Text().find(L" 15 "), std::wstring::npos);
    Frames(31);   // opening
    EXPECT_FLOAT_EQ(Confirm().GetCountdown(), 15.0f);
    Frames(1 + 50);   // the last opening frame, then one second
    EXPECT_NEAR(Confirm().GetCountdown(), 14.0f, 1e-3f);
    EXPECT_NE(Text().find(L"\n 14 "), std::wstring::npos) << qelcore::WideToUtf8(Text());
}

TEST_F(NewMode, LeftAloneTheDialogAnswersNoAndTheOldModeComesBack) {
    const qelcore::SDevInitParams before = g_DevParams;
    ApplyNextResolution();
    Frames(32 + 14 * 50);
    EXPECT_EQ(g_GameState, GS_KEEP_MODE);   // 14 s: still asking
    g_DeviceResult = 2;   // the device will report the revert done
    for (int i = 0; i < 60 && g_GameState == GS_KEEP_MODE; ++i) Frame();
    EXPECT_EQ(g_GameState, GS_REVERT);
    EXPECT_EQ(g_DeviceRequest, 3);
    EXPECT_EQ(g_NewDevParams.Width, before.Width);
    EXPECT_EQ(g_NewDevParams.Height, before.Height);
    Frame();
    EXPECT_EQ(g_GameState, GS_WORLD);
    EXPECT_EQ(g_ModeIndex, 1);   // the old mode's place in the list again
    EXPECT_EQ(g_DevParams.Width, 1024);
}

TEST_F(NewMode, YesKeepsTheModeAndItsIndex) {
    ApplyNextResolution();
    Frames(32);
    ASSERT_TRUE(RunCommand(L"SaveOptionsBCYes"));
    Frame();
    EXPECT_EQ(g_GameState, GS_WORLD);
    EXPECT_EQ(g_DevParams.Width, 1280);
    EXPECT_EQ(g_DevParams.Height, 1024);
    EXPECT_EQ(g_ModeIndex, 2);
    EXPECT_EQ(g_CurrentUser.modeNumber, 3u);   // counted from 1
    EXPECT_EQ(g_CurrentUser.width, 1280u);
    EXPECT_NE(IniText().find("Width=1280"), std::string::npos) << IniText();
    SUserRecord saved;
    ASSERT_GE(g_pUserList->Find(L"Ann", saved), 0);
    EXPECT_EQ(saved.modeNumber, 3u);
    // Opened again, the options menu shows the mode kept, not the one before.
    g_NextState = GS_OPTIONS;
    Frame();
    EXPECT_EQ(Menu<COptionsMenu>(g_pOptionsMenu).m_set->GetText(), L"1280 x 1024");
}

TEST_F(NewMode, EscapeAnswersNo) {
    ApplyNextResolution();
    Frames(32);
    g_DeviceResult = 2;
    core->GetInput()->OnKey(kEscape, true);
    Frame();
    EXPECT_EQ(g_GameState, GS_REVERT);
    EXPECT_EQ(g_DeviceRequest, 3);
    EXPECT_EQ(g_ModeIndex, 2);   // the chosen index, until the revert finds the old mode's place
}

} // namespace menutest
