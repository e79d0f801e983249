// SPDX-License-Identifier: GPL-3.0-or-later
// The trophies window: the catalogue, the filter lists and slider, the card
// column, an open window kept in step, and the way back.
#include "Blind.h"
#include "Place.h"
#include "TrophyFixture.h"
#include "qelgame/GUISlider.h"
#include "qelgame/StaticObject3D.h"

namespace trophy_test {
namespace {

class CountingTarget : public ICurtainTarget {
public:
    int GetCurtainClosed() const override { return closed; }
    void CurtainShow() override { closed = 0; }
    void CurtainHide() override { closed = 1; }
    int CurtainLoad(int) override { return 1; }
    int CurtainUnLoad(int) override { return 1; }
    int closed = 1;
};

// A home place of that type in the game's list and the screen curtain, for
// the window's ways in and out; both gone (and the menu target cleared) after.
struct SHomeAndCurtain {
    SHomeAndCurtain(qelgame::CGameCore* core, int type) : home(new CPlace(core, nullptr)) {
        home->m_buildingType = type;
        g_Places.push_back(home);
        g_blind = CreateBlind(core);
    }
    ~SHomeAndCurtain() {
        for (CPlace* p : g_Places) delete p;
        g_Places.clear();
        delete g_blind;
        g_blind = nullptr;
        CBootyWin::s_menuTarget = nullptr;
    }
    CPlace* home;
};

TEST_F(TrophyTest, TheShippedWindowHasEveryControlAndACardPerCatalogueEntry) {
    EXPECT_TRUE(NewEntries(qelcore::LogLevel::Error).empty());
    for (int f = 0; f < CBootyWin::kFilterCount; ++f) EXPECT_NE(Win().FilterButton(f), nullptr);
    ASSERT_NE(Win().Slider(), nullptr);
    ASSERT_NE(Win().ExitButton(), nullptr);
    ASSERT_GE(Win().Cards().size(), 28u);
    for (const CBootyCard* card : Win().Cards()) {
        EXPECT_NE(card->Icon(), nullptr);
        ASSERT_NE(card->Title(), nullptr);
        EXPECT_FALSE(card->Title()->GetText().empty());
    }
    EXPECT_EQ(Win().IsClosed(), 1);
    EXPECT_FALSE(Win().GetVisible());
}

struct SLayoutCase {
    const char* save;   // a kept save with that many trophies won
    int won;            // trophies at 100: the "have" view's cards
    float wantStep;
    float sliderPos;
    float wantTop;      // the first card's height
};

class CardColumn : public TrophyTest, public ::testing::WithParamInterface<SLayoutCase> {};

TEST_P(CardColumn, ScrollsOnlyWhatDoesNotFitTheView) {
    const SLayoutCase& c = GetParam();
    StartFrom(c.save);
    Win().Show();
    Win().SetFilter(CBootyWin::kHave);
    Win().ApplyFilter();
    ASSERT_EQ(Win().HaveCards().size(), static_cast<size_t>(c.won));
    EXPECT_FLOAT_EQ(Win().Slider()->GetSliderStep(), c.wantStep);
    Win().Slider()->SetPos(c.sliderPos);
    Win().Update(0.0f, nullptr);
    for (int i = 0; i < c.won; ++i) {
        const qelmath::Vec3 icon = Win().HaveCards()[static_cast<size_t>(i)]->Icon()->GetPosition3D();
        EXPECT_FLOAT_EQ(icon.x, 20.0f - 375.0f);
        EXPECT_FLOAT_EQ(icon.z, c.wantTop - 108.0f * static_cast<float>(i) + 10.0f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CardColumn,
                         ::testing::Values(SLayoutCase{"playthrough/level04.vlm", 4, 0.0f, 1.0f, 165.0f},
                                           SLayoutCase{"playthrough/level19-day191.vlm", 9, 108.0f / 510.0f, 0.0f, 165.0f},
                                           SLayoutCase{"playthrough/level19-day191.vlm", 9, 108.0f / 510.0f, 1.0f,
                                                       165.0f + 510.0f}),
                         [](const ::testing::TestParamInfo<SLayoutCase>& info) {
                             return "Won" + std::to_string(info.param.won) + "SliderAt" +
                                    std::to_string(static_cast<int>(info.param.sliderPos));
                         });

TEST_F(TrophyTest, EachFilterKeepsItsSliderPosition) {
    StartFrom("playthrough/tutorial11.vlm");   // her first trophy won, the job's step of the tutorial
    Win().Show();
    ASSERT_EQ(Win().GetFilter(), CBootyWin::kAll);
    EXPECT_EQ(Win().FilterButton(CBootyWin::kAll)->GetEnable(), 0) << "the shown filter's button is off";
    Win().Slider()->SetPos(1.0f);
    const float allPos = Win().Slider()->GetPos();
    Win().SetFilter(CBootyWin::kHave);
    Win().ApplyFilter();
    EXPECT_FLOAT_EQ(Win().Slider()->GetPos(), 0.0f);
    EXPECT_FLOAT_EQ(Win().Slider()->GetSliderStep(), 0.0f);
    Win().SetFilter(CBootyWin::kAll);
    Win().ApplyFilter();
    EXPECT_FLOAT_EQ(Win().Slider()->GetPos(), allPos);
    EXPECT_GT(allPos, 0.5f);
}

TEST_F(TrophyTest, AProgressChangeWhileOpenKeepsTheViews) {
    StartFrom("playthrough/tutorial11.vlm");   // one trophy won
    ASSERT_LT(Trophy(7), 100.0f);
    Win().Show();
    Win().SetFilter(CBootyWin::kMissed);
    Win().ApplyFilter();
    Win().Slider()->SetPos(0.5f);
    const float pos = Win().Slider()->GetPos();
    const size_t missed = Win().MissedCards().size();

    Win().SetTrophyProgress(7, 100.0f);   // as the award of a bank day while the window is open

    EXPECT_EQ(Win().HaveCards().size(), 2u);
    EXPECT_EQ(Win().MissedCards().size(), missed - 1);
    EXPECT_EQ(Win().GetFilter(), CBootyWin::kMissed);
    // The same place, give or take the snap to the shorter list's row step.
    EXPECT_NEAR(Win().Slider()->GetPos(), pos, Win().Slider()->GetSliderStep());
}

TEST_F(TrophyTest, ExitReturnsToTheHomeItCameFromThenToTheMenu) {
    CountingTarget menu;
    CBootyWin::s_menuTarget = &menu;
    SHomeAndCurtain scene(core.get(), 2);
    ASSERT_NE(g_blind, nullptr);
    CPlace* home = scene.home;

    Win().SetReturnPlace(2);
    Win().Show();
    Win().Update(0.02f, cursor.get());   // nothing clicked
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotBooty], nullptr);
    Click(Win(), 0.0f, -320.0f);   // BExit
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotBooty], &Win());
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotWelcome], nullptr);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotPlace], dynamic_cast<ICurtainTarget*>(home));
    EXPECT_EQ(Win().GetReturnToPlace(), 0);
    EXPECT_EQ(Win().GetReturnPlace(), -1);

    for (int i = 0; i < 400 && g_blind->m_alpha > 0.0f; ++i) g_blind->Update(0.05f);
    Win().Show();
    Click(Win(), 0.0f, -320.0f);
    // The menu goes back into its own slot (the one its Awards button fills).
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotWelcome], &menu);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotForm], nullptr);
    EXPECT_EQ(g_blind->m_slots[CBlind::kSlotBooty], &Win());
    for (int i = 0; i < 400 && g_blind->m_alpha > 0.0f; ++i) g_blind->Update(0.05f);
    EXPECT_EQ(menu.closed, 0);
    EXPECT_EQ(Win().IsClosed(), 1);
}

// A notch of the wheel scrolls the column by one row, within its ends.
TEST_F(TrophyTest, TheWheelScrollsOneRowANotch) {
    Win().SetFilter(CBootyWin::kAll);
    Win().Show();
    const float step = Win().Slider()->GetSliderStep();
    ASSERT_GT(step, 0.0f);
    const struct { int wheel; float pos; } cases[] = {{-120, step}, {-240, 3 * step}, {120, 2 * step},
                                                      {960, 0.0f}, {-120000, 1.0f}};
    for (const auto& c : cases) {
        core->GetInput()->OnMouseWheel(c.wheel);
        core->GetInput()->Update();
        cursor->Update(0.02f);
        Win().Update(0.02f, cursor.get());
        EXPECT_NEAR(Win().Slider()->GetPos(), c.pos, 1e-4f) << c.wheel;
    }
}

} // namespace
} // namespace trophy_test
