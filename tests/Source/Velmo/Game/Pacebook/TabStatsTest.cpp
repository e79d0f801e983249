// SPDX-License-Identifier: GPL-3.0-or-later
// The stats tab: six bars and their value labels mirror the player's record;
// the labels show the record's values, where a bar stops at its maximum.
#include "BarRubber.h"
#include "SocialFixture.h"
#include "WorkingWin.h"

#include <cmath>
#include "qelcore/Xml.h"

namespace social_test {
namespace {

class StatsTab : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        Net().SelectTab(CPacebook::kTabStats);
        Net().Show();
    }
    std::wstring Value(int bar) { return Stats().ValueLabel(bar)->GetText(); }
};

TEST_F(StatsTab, EveryBarAndLabelIsThereWithTheSkillsReachingAThousand) {
    for (int i = 0; i < CTabStats::kBarCount; ++i) {
        ASSERT_NE(Stats().ValueLabel(i), nullptr) << i;
        ASSERT_NE(Stats().Bar(i)->m_fill, nullptr) << i;
    }
    for (int i : {CTabStats::kIntelligence, CTabStats::kPractice, CTabStats::kCharisma})
        EXPECT_EQ(Stats().Bar(i)->m_maximum, 1000.0f) << i;
    EXPECT_EQ(Stats().Bar(CTabStats::kHappiness)->m_maximum, 100.0f);
}

// Past the last level her record has fractions, four-digit skills and a skill past its bar's maximum.
TEST_F(StatsTab, LabelsShowTheRecordsValuesTruncated) {
    ASSERT_NO_FATAL_FAILURE(PlaySave("playthrough/level21.vlm"));
    ASSERT_NE(personage->m_pDayTimeBar, nullptr);
    CBarRubber& hud = *personage->m_pDayTimeBar;
    {
        CNightMap map;                            // on the city map the HUD's bars show her record
        personage->Update(0.05f, nullptr);
    }
    ASSERT_NEAR(hud.GetProgress(), Data().dayTimeLeft, 1e-3f);
    ASSERT_NE(Data().fatigue, std::trunc(Data().fatigue)) << "a fraction to cut";
    ASSERT_GT(Data().intelligence, 1000.0f) << "past the bar's maximum";
    Frames(1);
    auto whole = [](float v) { return std::to_wstring(static_cast<int>(v)); };
    EXPECT_EQ(Value(CTabStats::kDayTime), whole(hud.GetProgress()) + L"/" + whole(hud.GetCapacity()));
    EXPECT_EQ(Value(CTabStats::kHappiness), whole(Data().happiness));
    EXPECT_EQ(Value(CTabStats::kFatigue), whole(Data().fatigue));
    EXPECT_EQ(Value(CTabStats::kIntelligence), L"1 010");
    EXPECT_EQ(Value(CTabStats::kPractice), L"1 000");
    EXPECT_EQ(Value(CTabStats::kCharisma), whole(Data().charm + Data().charmBonus)) << "the charm with its bonus";
    // The bar stops at its maximum; the label does not.
    EXPECT_EQ(Stats().Bar(CTabStats::kIntelligence)->GetProgress(), 1000.0f);
    EXPECT_FLOAT_EQ(Stats().Bar(CTabStats::kFatigue)->GetProgress(), Data().fatigue);
    // A shift changes her needs: the labels follow at the next frame.
    const float fatigue = Data().fatigue;
    CWorkingWin work(core.get(), nullptr);
    work.LoadForm();
    work.WorkShift();
    ASSERT_NE(static_cast<int>(Data().fatigue), static_cast<int>(fatigue));
    Frames(1);
    EXPECT_EQ(Value(CTabStats::kFatigue), whole(Data().fatigue));
}

TEST_F(StatsTab, BarNamesMatchInAnyLetterCase) {
    Write("lower.xml", "<PaceBars><happiness FileName=\"Vm_soc_bars_01\"><Fill ModelName=\"stat_joy_fill\"/>"
                       "<MaxProgress Percents=\"100\"/></happiness><FATIGUE FileName=\"Vm_soc_bars_01\">"
                       "<MaxProgress Percents=\"50\"/></FATIGUE><Charm FileName=\"Vm_soc_bars_01\">"
                       "<MaxProgress Percents=\"7\"/></Charm></PaceBars>");
    CTabStats tab(core.get());
    tab.LoadBars(Path("lower.xml"));
    EXPECT_NE(tab.Bar(CTabStats::kHappiness)->m_fill, nullptr);
    EXPECT_EQ(tab.Bar(CTabStats::kHappiness)->m_maximum, 100.0f);
    EXPECT_EQ(tab.Bar(CTabStats::kFatigue)->m_maximum, 50.0f);
    EXPECT_EQ(tab.Bar(CTabStats::kCharisma)->m_maximum, 0.0f) << "only the names of the table";
}

} // namespace
} // namespace social_test
