// SPDX-License-Identifier: GPL-3.0-or-later
// The stats tab: six bars and their value labels mirror the player's record;
// the labels show the record's values, where a bar stops at its maximum.
#include "BarRubber.h"
#include "SocialFixture.h"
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

TEST_F(StatsTab, LabelsShowTheRecordsValuesTruncated) {
    ASSERT_NE(personage->m_pDayTimeBar, nullptr);
    CBarRubber& hud = *personage->m_pDayTimeBar;
    hud.m_maximum = 60.0f;
    hud.SetCapacity(24.0f);
    hud.m_phase = 0.0f;
    hud.SetProgress(12.7f);
    Data().happiness = 99.9f;
    Data().fatigue = 0.4f;
    Data().intelligence = 320.5f;
    Data().practicality = 1000.0f;
    Data().charm = 30.0f;
    Data().charmBonus = 15.0f;
    Frames(1);
    EXPECT_EQ(Value(CTabStats::kDayTime), L"12/24");
    EXPECT_EQ(Value(CTabStats::kHappiness), L"99");
    EXPECT_EQ(Value(CTabStats::kFatigue), L"0");
    EXPECT_EQ(Value(CTabStats::kIntelligence), L"320");
    EXPECT_EQ(Value(CTabStats::kPractice), L"1 000");
    EXPECT_EQ(Value(CTabStats::kCharisma), L"45");
    // The bar stops at its maximum; the label does not.
    Data().charm = 1000.0f;
    Data().charmBonus = 45.0f;
    Frames(1);
    EXPECT_EQ(Value(CTabStats::kCharisma), L"1 045");
    EXPECT_EQ(Stats().Bar(CTabStats::kCharisma)->GetProgress(), 1000.0f);
    EXPECT_FLOAT_EQ(Stats().Bar(CTabStats::kHappiness)->GetProgress(), 99.9f);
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
