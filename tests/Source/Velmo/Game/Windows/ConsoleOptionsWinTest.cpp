// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics console (its lines, the grave key with the cheat configuration)
// and the options window (either button closes it).
#include "CityMapFixture.h"

#include "Console.h"
#include "Game.h"
#include "OptionsWin.h"
#include "qelgame/GUILabel.h"

namespace city_test {

class ConsoleTest : public CityMap {
protected:
    // The console is created only after the curtains exist, and it is loaded before it is
    // published in g_pConsole, so the update code only ever finds a console whose labels are in
    // place.
    void SetUp() override {
        CityMap::SetUp();
        MakeCurtains();
        console = std::make_unique<CConsole>(core.get());
        console->LoadForm();
        g_pConsole = console.get();
    }
    // The global is cleared before the console is freed, so g_pConsole never points at a destroyed
    // console between these two steps.
    void TearDown() override {
        g_pConsole = nullptr;
        console.reset();
        CityMap::TearDown();
    }
    std::wstring Text(CConsole::ELabel label) const { return console->m_labels[label]->GetText(); }
    std::unique_ptr<CConsole> console;
};

TEST_F(ConsoleTest, LoadsItsLabelsInAColumnWithTheBuildStamp) {
    for (auto* label : console->m_labels) ASSERT_NE(label, nullptr);
    // The build-stamp label holds its fixed text as soon as LoadForm returns, and the lived-days
    // label still shows its form text because no Refresh has run yet.
    EXPECT_EQ(Text(CConsole::kTrulyVer), L"2011091901");
    EXPECT_EQ(Text(CConsole::kLivedDays), L"Test");
    EXPECT_EQ(console->m_labels[CConsole::kRateLoan]->GetPosition3D().z, 10.0f);
    EXPECT_EQ(console->m_labels[CConsole::kTotEarnMoney]->GetPosition3D().x, -300.0f);
    EXPECT_FALSE(console->GetVisible());
}

TEST_F(ConsoleTest, ShowsTheCharactersFigures) {
    // Hours, minutes and seconds come from whole seconds. 3725 is 1 h 2 min 5 s. 90000 is 25 h,
    // which shows as 1 : 0 : 0, so the hours wrap at a day. 59.9 truncates to 59.
    const struct { float seconds; const wchar_t* text; } times[] = {
        {3725.0f, L"Played time: 1 : 2 : 5"}, {90000.0f, L"Played time: 1 : 0 : 0"}, {59.9f, L"Played time: 0 : 0 : 59"}};
    for (const auto& t : times) EXPECT_EQ(CConsole::PlayedTimeText(t.seconds), t.text);
    // The deposit is cut to whole dollars, so 99.9 shows as $99. The rates keep two decimals.
    D().deposit = 99.9f;
    D().depositRate = 2.5f;
    D().loanRate = 1.5f;
    D().livedDays = 12;
    D().totalEarned = 4500;
    console->Refresh(D());
    EXPECT_EQ(Text(CConsole::kDeposit), L"Deposit amount: $99");
    EXPECT_EQ(Text(CConsole::kRateDeposit), L"Deposit interest rate: 2.50%");
    EXPECT_EQ(Text(CConsole::kRateLoan), L"Loan interest rate: 1.50%");
    EXPECT_EQ(Text(CConsole::kLivedDays), L"Lived days: 12");
    EXPECT_EQ(Text(CConsole::kTotEarnMoney), L"Total earned money: $4500");
}

TEST_F(ConsoleTest, DrawsALineForEachOfTheTwentyOneLevels) {
    // Index 20 is the last of the 21 levels. Its line sits 15 units lower per level: -135 - 15 *
    // 20 = -435.
    D().levelDaysUsed[20] = 7;
    console->Show();
    console->Render();
    qelgame::CGUILabel* line = console->m_labels[CConsole::kDaysSpentOnLevel];
    EXPECT_EQ(line->GetText(), L"Days Spent On Level 20: 7");
    EXPECT_EQ(line->GetPosition3D().z, -135.0f - 15.0f * 20);
}

TEST_F(ConsoleTest, TheGraveKeyTogglesItOnlyWithTheCheatConfiguration) {
    // Each tap is a key press held for one game update and then released, so the toggle sees
    // exactly one press.
    const auto tapGrave = [&] {
        Key(0x29, true);
        NextInput();
        CVelmo::Update(0.02f, cursor.get());
        Key(0x29, false);
        NextInput();
    };
    // The cheat configuration has not been read yet, so the key does nothing here.
    tapGrave();
    EXPECT_FALSE(console->GetVisible());
    ASSERT_TRUE(flow.ReadCheatConfig());
    tapGrave();
    EXPECT_TRUE(console->GetVisible());
    EXPECT_EQ(g_pOverlayBlind->m_targetAlpha, 0.5f);
    tapGrave();
    EXPECT_FALSE(console->GetVisible());
    EXPECT_EQ(g_pOverlayBlind->m_opening, 1);
    // Typing a keyword: Enter over the resting overlay opens the box, and the grave key waits.
    for (int i = 0; i < 100 && g_pOverlayBlind->m_active; ++i) WorldFrame();
    TapKey(qelcore::dik::RETURN);
    ASSERT_EQ(g_CheatBoxOpen, 1);
    // While the keyword box is open, the grave key does not open the console.
    tapGrave();
    EXPECT_FALSE(console->GetVisible());
    // Enter once it is dark runs the (empty) keyword and closes the box.
    SettleOverlay();
    TapKey(qelcore::dik::RETURN);
    EXPECT_EQ(g_CheatBoxOpen, 0);
}

// This test uses the plain city map fixture, because it needs no console.
TEST_F(CityMap, TheOptionsWindowClosesOnEitherButton) {
    COptionsWin options(core.get());
    options.LoadForm();
    ASSERT_NE(options.m_pBOk, nullptr);
    ASSERT_NE(options.m_pBCancel, nullptr);
    EXPECT_FALSE(options.GetVisible());
    for (qelgame::CGUIBaseObject* button : {options.m_pBOk, options.m_pBCancel}) {
        // The window is made visible again on each pass, because the previous click closed it.
        options.SetVisible(1);
        float l = 0, b = 0, r = 0, t = 0;
        ASSERT_TRUE(button->GetRect(l, b, r, t));
        // The cursor is placed at the centre of the button's rectangle.
        MoveTo((l + r) / 2, (b + t) / 2);
        NextInput();
        // The click is spread over three updates: the cursor hovering, then the press, then the
        // release.
        options.Update(0.02f, cursor.get());
        Button(0, true);
        NextInput();
        options.Update(0.02f, cursor.get());
        Button(0, false);
        NextInput();
        options.Update(0.02f, cursor.get());
        EXPECT_FALSE(options.GetVisible());
    }
}

} // namespace city_test
