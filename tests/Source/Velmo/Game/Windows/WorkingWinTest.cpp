// SPDX-License-Identifier: GPL-3.0-or-later
// A shift at the job: the experience on its way to expert, the pay before and
// after, the expert's flag and trophies, and the shifts that must not happen.
#include <cstring>

#include "WorkFixture.h"

namespace work_test {
namespace {

TEST_F(WorkTest, TenShiftsMakeAnExpertAndTheEleventhPaysAFifthMore) {
    Data().money = 0;
    for (int shift = 1; shift <= 10; ++shift) {
        StopSounds();
        working->WorkShift();
        EXPECT_FLOAT_EQ(Experience(), 10.0f * static_cast<float>(shift));
        EXPECT_EQ(Data().money, 55 * shift) << "the plain wage up to the tenth shift";
        EXPECT_TRUE(Playing(L"Pol_deneg"));
        EXPECT_EQ(Playing(L"Vm_Salyut"), shift == 10) << shift;
        EXPECT_EQ(MessageQueued(L"YouStayProfy"), shift == 10) << shift;
    }
    EXPECT_TRUE(personage->HasFlagByName(L"ExpertJanitorShowroom"));
    EXPECT_EQ(Data().totalEarned, 550);
    EXPECT_FLOAT_EQ(Trophy(CWorkingWin::kExpertsTrophy), 10.0f);

    StopSounds();
    working->WorkShift();
    EXPECT_EQ(Data().money, 550 + 66);
    EXPECT_FLOAT_EQ(Experience(), 100.0f);
    EXPECT_FALSE(Playing(L"Vm_Salyut"));
    int entries = 0;
    for (int32_t flag : Data().flags) entries += flag == Data().jobRequirement ? 1 : 0;
    EXPECT_EQ(entries, 1) << "the job's expert flag is written once";
}

TEST_F(WorkTest, AnExpertsPayIsTheWagePlusAFifthWithTheFractionDropped) {
    struct SCase { int wage, pay, bonus; };
    for (const SCase& c : {SCase{55, 66, 11}, SCase{57, 68, 11}, SCase{4, 4, 0}, SCase{5, 6, 1}, SCase{0, 0, 0},
                           SCase{12, 14, 2}}) {
        EXPECT_EQ(CWorkingWin::ExpertPay(c.wage), c.pay) << c.wage;
        EXPECT_EQ(CWorkingWin::Bonus(c.wage), c.bonus) << c.wage;
    }
}

TEST_F(WorkTest, TheInstantExpertSwitchMakesAnExpertAtTheFirstShift) {
    Data().expert = 1;
    Data().money = 0;
    working->WorkShift();
    EXPECT_FLOAT_EQ(Experience(), 100.0f);
    EXPECT_TRUE(MessageQueued(L"YouStayProfy"));
    EXPECT_EQ(Data().money, 55) << "the shift that makes the expert pays the plain wage";
}

TEST_F(WorkTest, ExpertJobsCountForTheExpertTrophyAndTheTwentyJobsFlag) {
    struct SCase { int othersExpert; float trophy; bool flag; };
    for (const SCase& c : {SCase{2, 30.0f, false}, SCase{9, 100.0f, false}, SCase{15, 100.0f, false},
                           SCase{19, 100.0f, true}}) {
        SCOPED_TRACE(c.othersExpert);
        personage = std::make_unique<CPersonage>(core.get(), nullptr);
        g_pPersonage = personage.get();
        TakeJob(0, 55);
        Data().dayTimeLeft = 1000.0f;
        for (int job = 1; job <= c.othersExpert; ++job) Data().jobExperience[job] = 100.0f;
        Data().jobExperience[0] = 90.0f;
        working->WorkShift();
        EXPECT_FLOAT_EQ(Trophy(CWorkingWin::kExpertsTrophy), c.trophy);
        EXPECT_EQ(personage->HasFlagByName(L"SubTaskStayProfyAtLeastIn20Jobs"), c.flag ? 1 : 0);
    }
}

TEST_F(WorkTest, ReachingTenThousandWinsTheMoneyTrophy) {
    TakeJob(0, 50);
    Data().money = 9990;
    working->WorkShift();
    EXPECT_EQ(Data().money, 10040);
    EXPECT_FLOAT_EQ(Trophy(CWorkingWin::kMoneyTrophy), 100.0f);
    EXPECT_EQ(TakeAllPending(), std::vector<int>{CWorkingWin::kMoneyTrophy}) << "announced on the map";
}

TEST_F(WorkTest, ShiftsThatCannotHappenPayAndPlayNothing) {
    struct SCase { const char* name; int job; float dayTime; };
    for (const SCase& c : {SCase{"no job", -1, 1000.0f}, SCase{"day over", 0, 0.5f}, SCase{"bad job id", 100, 1000.0f},
                           SCase{"far bad job id", 1 << 20, 1000.0f}}) {
        SCOPED_TRACE(c.name);
        StopSounds();
        Data().currentJob = c.job;
        Data().dayTimeLeft = c.dayTime;
        Data().money = 100;
        const SPersonageData before = Data();
        working->WorkShift();
        EXPECT_EQ(Data().money, 100);
        EXPECT_EQ(std::memcmp(Data().jobExperience, before.jobExperience, sizeof before.jobExperience), 0);
        EXPECT_FLOAT_EQ(Data().dayTimeLeft, c.dayTime);
        EXPECT_FALSE(Playing(L"Pol_deneg"));
        EXPECT_TRUE(g_soaringDigits.Digits().empty());
    }
}

TEST_F(WorkTest, TheWorkButtonWorksAShiftAndTheBonusLabelShowsFromExpertOn) {
    OpenWorkingWin();
    EXPECT_EQ(working->Label(CWorkingWin::kLWageVal)->GetText(), L"$55");
    working->Update(0.02f, cursor.get());
    const auto bonusRowShown = [&] {
        const int caption = working->Label(CWorkingWin::kLSomeBonus)->GetVisible();
        EXPECT_EQ(working->Label(CWorkingWin::kLSomeBonusVal)->GetVisible(), caption) << "caption and value together";
        EXPECT_EQ(working->GetChild(L"BackForText2")->GetVisible(), caption) << "and the bar behind them";
        return caption != 0;
    };
    EXPECT_EQ(working->Label(CWorkingWin::kLSomeBonusVal)->GetText(), L"");
    EXPECT_FALSE(bonusRowShown()) << "no caption with an empty value before the worker is an expert";
    Data().jobExperience[0] = 90.0f;
    Click(*working, 0.0f, -124.0f);   // BWork
    EXPECT_FLOAT_EQ(Experience(), 100.0f);
    working->Update(0.02f, cursor.get());
    EXPECT_EQ(working->Label(CWorkingWin::kLSomeBonusVal)->GetText(), L"$11");
    EXPECT_TRUE(bonusRowShown());
    EXPECT_FALSE(g_soaringDigits.Digits().empty()) << "the floating pay";
}

} // namespace
} // namespace work_test
