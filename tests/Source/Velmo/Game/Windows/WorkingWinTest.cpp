// SPDX-License-Identifier: GPL-3.0-or-later
// A shift at the job: the experience on its way to expert, the pay before and
// after, the expert's flag and trophies, and the shifts that must not happen.
#include <cstring>

#include "FakeGameFlow.h"
#include "Job.h"
#include "Ticket.h"
#include "Velmo.h"
#include "VelmoCheats.h"
#include "WorkFixture.h"

namespace work_test {
namespace {

// Each of the ten shifts adds 10 experience and pays exactly the wage, so the tenth reaches 100.
// Only that tenth shift plays Vm_Salyut and queues YouStayProfy. The eleventh is the first paid at
// expert rate: for a wage of 55 that is 55 + 11 = 66.
TEST_F(WorkTest, TenShiftsMakeAnExpertAndTheEleventhPaysAFifthMore) {
    const int wage = Data().jobWage;
    ASSERT_GT(wage, 0);
    ASSERT_FLOAT_EQ(Experience(), 0.0f) << "a job she never worked";
    ASSERT_FALSE(personage->HasFlagByName(kNewJobTitle));
    const int expertsBefore = Experts();
    // The trophy expected after the loop is ten per expert job, so the count plus the new one must
    // stay under ten to keep that value under 100.
    ASSERT_LT(expertsBefore + 1, 10) << "the trophy below its top";
    const int earnedBefore = Data().totalEarned;
    for (int shift = 1; shift <= 10; ++shift) {
        // Every shift gets fresh day time. The sounds are stopped so the Playing checks below see
        // only what this shift started.
        MakeTimeForAShift();
        StopSounds();
        const int money = Data().money;
        working->WorkShift();
        // Experience is ten times the shift number, e.g. 30 after the third shift, with no
        // rounding, since the values are exact multiples of ten.
        EXPECT_FLOAT_EQ(Experience(), 10.0f * static_cast<float>(shift));
        EXPECT_EQ(Data().money - money, wage) << "the plain wage up to the tenth shift";
        EXPECT_TRUE(Playing(L"Pol_deneg"));
        // The fanfare and the message depend on the crossing to 100, so they must be false on
        // shifts one to nine and true only on the tenth.
        EXPECT_EQ(Playing(L"Vm_Salyut"), shift == 10) << shift;
        EXPECT_EQ(MessageQueued(L"YouStayProfy"), shift == 10) << shift;
    }
    EXPECT_TRUE(personage->HasFlagByName(kNewJobTitle));
    EXPECT_EQ(Data().totalEarned - earnedBefore, 10 * wage);
    // With two expert jobs before, the new one brings the trophy to 10 * 3 = 30.
    EXPECT_FLOAT_EQ(Trophy(CWorkingWin::kExpertsTrophy), 10.0f * static_cast<float>(expertsBefore + 1));

    MakeTimeForAShift();
    StopSounds();
    const int money = Data().money;
    working->WorkShift();
    // The bonus is wage / 5 in integer arithmetic, added on top of the wage.
    EXPECT_EQ(Data().money - money, wage + wage / 5);
    // Experience stays capped at 100 after a shift past expert, rather than reaching 110.
    EXPECT_FLOAT_EQ(Experience(), 100.0f);
    EXPECT_FALSE(Playing(L"Vm_Salyut"));
    int entries = 0;
    // Counts the entries equal to this job's requirement id. One entry proves the expert flag is
    // not appended again by the eleventh shift.
    for (int32_t flag : Data().flags) entries += flag == Data().jobRequirement ? 1 : 0;
    EXPECT_EQ(entries, 1) << "the job's expert flag is written once";
}

// Rows are wage, pay, bonus with the bonus as wage / 5 truncated: 57 / 5 = 11 gives 68, 4 / 5 = 0
// leaves 4, and a zero wage gives zero pay.
TEST_F(WorkTest, AnExpertsPayIsTheWagePlusAFifthWithTheFractionDropped) {
    struct SCase { int wage, pay, bonus; };
    for (const SCase& c : {SCase{55, 66, 11}, SCase{57, 68, 11}, SCase{4, 4, 0}, SCase{5, 6, 1}, SCase{0, 0, 0},
                           SCase{12, 14, 2}}) {
        EXPECT_EQ(CWorkingWin::ExpertPay(c.wage), c.pay) << c.wage;
        EXPECT_EQ(CWorkingWin::Bonus(c.wage), c.bonus) << c.wage;
    }
}

TEST_F(WorkTest, TheInstantExpertKeywordMakesAnExpertAtTheFirstShift) {
    rwtest::CFakeGameFlow flow;
    // Reading the cheat configuration turns the fake flow's cheat switch on before the keyword is
    // run.
    ASSERT_TRUE(flow.ReadCheatConfig());
    if (g_CheatCommands.empty()) CVelmo::InitCheatCommands();
    // The keyword must come back as kCheatProfy. From then on, a single shift is enough to reach
    // 100 experience.
    ASSERT_EQ(CVelmo::RunCheatKeyword(L"profy"), kCheatProfy);
    const int money = Data().money;
    working->WorkShift();
    EXPECT_FLOAT_EQ(Experience(), 100.0f);
    EXPECT_TRUE(MessageQueued(L"YouStayProfy"));
    // As with the tenth shift above, the bonus starts only on shifts worked after the worker is
    // already an expert.
    EXPECT_EQ(Data().money - money, Data().jobWage) << "the shift that makes the expert pays the plain wage";
}

// The first job of the centre's list she may take and has not mastered, taken at its card.
int TakeAJobNotMastered(qelgame::CGameCore* core, SPersonageData& d) {
    const rwtest::CJobBoard jobs(core);
    // Job ids are tried in ascending order, and the first one taken successfully is returned. It
    // returns -1 when no job qualifies.
    for (int id = 0; id < kJobCount; ++id) {
        CJob* job = jobs.Job(id);
        // Skips missing jobs, the job already held, and any job whose experience is already at
        // kExpert.
        if (!job || id == d.currentJob || d.jobExperience[id] >= CWorkingWin::kExpert) continue;
        // The card ticket's requirement state is refreshed before its m_state is read on the next
        // line.
        job->CardTicket()->UpdateRequirementState(1);
        // The job must be available on its ticket and its place type must be open. Otherwise the
        // next id is tried.
        if (job->CardTicket()->m_state != kTicketAvailable || !d.placeOpen[job->m_placeType]) continue;
        // Only a result of 1 counts as taken; any other result moves on to the next id.
        if (jobs.Take(id) == 1) return id;
    }
    return -1;
}

// Each row pairs a save with the trophy value expected after mastering one more job. The 20-jobs
// flag is expected only in the row whose trophy reaches 100.
TEST_F(WorkTest, ExpertJobsCountForTheExpertTrophyAndTheTwentyJobsFlag) {
    // Saves the scripted player kept, and the trophy and the flag once she masters one job more.
    struct SExpertsRow { const char* save; float trophy; bool flag; };
    for (const SExpertsRow& c : {SExpertsRow{"playthrough/level02.vlm", 20.0f, false},
                                 SExpertsRow{"playthrough/level11-day096.vlm", 70.0f, false},
                                 SExpertsRow{"playthrough/level19-day191.vlm", 100.0f, true}}) {
        SCOPED_TRACE(c.save);
        StartFrom(c.save);
        ASSERT_FALSE(personage->HasFlagByName(L"SubTaskStayProfyAtLeastIn20Jobs"));
        // A save with no job that can be taken fails the row here, not in the shift loop.
        ASSERT_GE(TakeAJobNotMastered(core.get(), Data()), 0);
        // Clears the message boxes opened by taking the job, so later shifts run without them.
        DeleteMessageBoxes();
        // Ten shifts of 10 experience reach kExpert even from zero. The loop stops earlier if the
        // job already had some experience.
        for (int i = 0; i < 10 && Experience() < CWorkingWin::kExpert; ++i) {
            // The flag must stay unset on every shift before the job reaches expert.
            EXPECT_FALSE(personage->HasFlagByName(L"SubTaskStayProfyAtLeastIn20Jobs"));
            Shift();
        }
        ASSERT_FLOAT_EQ(Experience(), CWorkingWin::kExpert);
        EXPECT_FLOAT_EQ(Trophy(CWorkingWin::kExpertsTrophy), c.trophy);
        EXPECT_EQ(personage->HasFlagByName(L"SubTaskStayProfyAtLeastIn20Jobs"), c.flag ? 1 : 0);
        DeleteMessageBoxes();
    }
}

// Level 4's start: a street artist's expert pay, no bank deposit (whose nights count the earnings
// toward the same trophy), and she has never held ten thousand.
TEST_F(WorkTest, ReachingTenThousandWinsTheMoneyTrophy) {
    StartFrom("playthrough/level04.vlm");
    // With no deposit, only shift pay raises the money, so the trophy can be traced to the shifts
    // alone.
    ASSERT_EQ(Data().deposit, 0.0f);
    ASSERT_LT(Trophy(CWorkingWin::kMoneyTrophy), 100.0f);
    // The limit of 2000 shifts keeps a run that never reaches kRichMoney finite. Normally the
    // money condition ends the loop.
    for (int i = 0; i < 2000 && Data().money < CWorkingWin::kRichMoney; ++i) {
        // Clears pending announcements each round, so only the money trophy can be pending when
        // the loop ends.
        TakeAllPending();   // what the nights announced
        const int money = Data().money;
        Shift();
        ASSERT_GT(Data().money, money) << "a paid shift";
        // The trophy must reach 100 on the very shift that brings money to kRichMoney, and not on
        // any shift before.
        EXPECT_EQ(Trophy(CWorkingWin::kMoneyTrophy) >= 100.0f, Data().money >= CWorkingWin::kRichMoney) << Data().money;
    }
    ASSERT_GE(Data().money, CWorkingWin::kRichMoney);
    EXPECT_FLOAT_EQ(Trophy(CWorkingWin::kMoneyTrophy), 100.0f);
    // The money trophy must be the only announcement left, taken after the last shift.
    EXPECT_EQ(TakeAllPending(), std::vector<int>{CWorkingWin::kMoneyTrophy}) << "announced on the map";
}

// Each row prepares a state in which a shift must not change money, experience or day time, and
// must show no pay.
TEST_F(WorkTest, ShiftsThatCannotHappenPayAndPlayNothing) {
    // "no job": before the tutorial's job step; "day over": the day spent on shifts until one no
    // longer fits. A job id outside the catalogue is written: no play makes one and the loader puts a
    // saved one back to none, so only a record damaged in memory holds it.
    struct SNoShiftRow { const char* name; const char* save; int badJob; };
    for (const SNoShiftRow& c : {SNoShiftRow{"no job", "playthrough/tutorial09.vlm", 0},
                                 SNoShiftRow{"day over", kKeptSave, 0},
                                 SNoShiftRow{"bad job id", kKeptSave, 100},
                                 SNoShiftRow{"far bad job id", kKeptSave, 1 << 20}}) {
        SCOPED_TRACE(c.name);
        StartFrom(c.save);
        // Works shifts until the day time left no longer exceeds one shift's loss. It then clears
        // the boxes and floating digits left by those shifts.
        if (std::strcmp(c.name, "day over") == 0) {
            while (Data().dayTimeLeft > Data().jobLossOfTime) working->WorkShift();
            DeleteMessageBoxes();
            g_soaringDigits.Clear();
        }
        // A badJob of 0 keeps the save's job. The values 100 and 1 << 20 write ids outside the
        // catalogue directly into the record.
        if (c.badJob) Data().currentJob = c.badJob;
        StopSounds();
        // A copy of the whole record, so later checks compare against the state before this one
        // shift.
        const SPersonageData before = Data();
        working->WorkShift();
        EXPECT_EQ(Data().money, before.money);
        // Compares the whole experience array byte by byte, so a write to any job's entry would
        // show.
        EXPECT_EQ(std::memcmp(Data().jobExperience, before.jobExperience, sizeof before.jobExperience), 0);
        EXPECT_FLOAT_EQ(Data().dayTimeLeft, before.dayTimeLeft);
        EXPECT_FALSE(Playing(L"Pol_deneg"));
        // Empty floating digits mean no pay figure was shown.
        EXPECT_TRUE(g_soaringDigits.Digits().empty());
    }
}

TEST_F(WorkTest, TheWorkButtonWorksAShiftAndTheBonusLabelShowsFromExpertOn) {
    const int wage = Data().jobWage;
    OpenWorkingWin();
    // The wage label is a dollar sign followed by the wage, e.g. "$55".
    EXPECT_EQ(working->Label(CWorkingWin::kLWageVal)->GetText(), L"$" + std::to_wstring(wage));
    // Labels are checked after an Update, which refreshes them before they are read.
    working->Update(0.02f, cursor.get());
    // Requires caption, value and the BackForText2 bar to share one visibility. Returns whether
    // the row is shown.
    const auto bonusRowShown = [&] {
        const int caption = working->Label(CWorkingWin::kLSomeBonus)->GetVisible();
        EXPECT_EQ(working->Label(CWorkingWin::kLSomeBonusVal)->GetVisible(), caption) << "caption and value together";
        EXPECT_EQ(working->GetChild(L"BackForText2")->GetVisible(), caption) << "and the bar behind them";
        return caption != 0;
    };
    EXPECT_EQ(working->Label(CWorkingWin::kLSomeBonusVal)->GetText(), L"");
    EXPECT_FALSE(bonusRowShown()) << "no caption with an empty value before the worker is an expert";
    // Nine shifts bring experience to 90, one shift short of expert.
    for (int shift = 1; shift < 10; ++shift) Shift();
    working->Update(0.02f, cursor.get());
    EXPECT_FALSE(bonusRowShown()) << "nine shifts in, not yet an expert";
    MakeTimeForAShift();
    g_soaringDigits.Clear();
    // The click at this point lands on BWork and works the tenth shift, so the button path is
    // tested, not WorkShift directly.
    Click(*working, 0.0f, -124.0f);   // BWork
    EXPECT_FLOAT_EQ(Experience(), 100.0f);
    working->Update(0.02f, cursor.get());
    // The bonus value is wage / 5, e.g. "$11" for a wage of 55.
    EXPECT_EQ(working->Label(CWorkingWin::kLSomeBonusVal)->GetText(), L"$" + std::to_wstring(wage / 5));
    EXPECT_TRUE(bonusRowShown());
    EXPECT_FALSE(g_soaringDigits.Digits().empty()) << "the floating pay";
}

} // namespace
} // namespace work_test
