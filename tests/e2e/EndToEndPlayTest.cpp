// SPDX-License-Identifier: GPL-3.0-or-later
// A new user's first day played on the built game from an empty folder,
// without the cheat configuration: the front door, the tutorial's hints as they
// come, the first purchase, the first job and its level won, a shift, the
// night at home and the save the escape menu leaves behind.
#include <gtest/gtest.h>

#include "FirstDayScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "qelcore/StringUtil.h"

namespace {

constexpr int kStartMoney = 15;   // what a new character owns
constexpr int kJanitorWage = 12;  // the first job's pay for a shift

// What the first days leave in the save, however many starts they took.
void ExpectTheSavedSecondMorning(rwtest::CPlayRun& run) {
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    EXPECT_TRUE(run.Exists("Users/Ann.dat"));
    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    SPersonageData& d = ann->Data();
    EXPECT_EQ(qelcore::ReadUtf16Field(d.name, std::size(d.name)), L"Ann");
    EXPECT_EQ(d.homeType, 1) << "the home the tutorial sent her to";
    EXPECT_EQ(d.money, kStartMoney - rwtest::kFirstDayPurchase + kJanitorWage);
    EXPECT_EQ(d.livedDays, 2) << "the tutorial's night, then the night after the first shift";
    EXPECT_EQ(d.level, 1) << "level 0 won with the first job";
    EXPECT_EQ(d.winStreak, 1);
    EXPECT_FLOAT_EQ(CPersonageFields(d).Trophy(0), 100.0f);
    EXPECT_EQ(d.currentJob, 0) << "the showroom janitor";
    EXPECT_FLOAT_EQ(d.jobExperience[0], 10.0f) << "one shift";
    EXPECT_EQ(d.tutorialStep, 17) << "the tutorial past the first shift: every button open";
}

TEST(EndToEnd, ANewUsersFirstDayFromTheFrontDoorToTheSavedNight) {
    rwtest::CPlayRun run;
    ASSERT_EQ(run.Run(rwtest::FirstDayScript(false), rwtest::FirstDayOptions()), 0) << run.Describe();
    ExpectTheSavedSecondMorning(run);
}

// The game quit on the first morning, in the middle of the tutorial, and
// started again: Play goes on where the save left the day and its tutorial.
TEST(EndToEnd, TheFirstDaysGoOnAfterTheGameIsQuitOnTheFirstMorning) {
    rwtest::CPlayRun run;
    ASSERT_EQ(run.Run(rwtest::FirstMorningScript(false), rwtest::FirstDayOptions()), 0) << run.Describe();
    const auto morning = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(morning, nullptr) << run.Describe();
    EXPECT_EQ(morning->Data().tutorialStep, 10) << "sent to the city hall for a job";
    EXPECT_EQ(morning->Data().livedDays, 1);
    ASSERT_EQ(run.Run(rwtest::FirstJobScript(false), rwtest::FirstDayOptions()), 0) << run.Describe();
    ExpectTheSavedSecondMorning(run);
}

// After the first day, the next start: the letter read, a walk into the building's place.
rwtest::CScriptWriter NextMorningIn(const std::wstring& building) {
    rwtest::CScriptWriter s(false);
    rwtest::PlayOn(s);
    rwtest::WalkTo(s, building);
    s.Line(0, "wait-control BCancel");
    return s;
}

// The first job's tutorial led her from the city hall to the showroom; after the first shift
// the city hall takes her back: the next morning she walks there and takes the card after the
// janitor's (the next level asks for a better paid job than the first).
TEST(EndToEnd, AfterTheFirstShiftTheCityHallGivesAnotherJob) {
    rwtest::CPlayRun run;
    ASSERT_EQ(run.Run(rwtest::FirstDayScript(false), rwtest::FirstDayOptions()), 0) << run.Describe();
    rwtest::CScriptWriter s = NextMorningIn(L"meria");
    for (int i = 0; i < 50; ++i) s.Line(10, "click BMinus");   // to the first card, whatever the count
    s.Line(15, "click BPlus");
    s.Line(40, "click BOk");
    s.Line(0, "wait-control Message");
    s.Line(1, "click BOk");
    s.Line(60, "mouse 1 1");
    s.Quit();
    ASSERT_EQ(run.Run(s.Text(), rwtest::FirstDayOptions()), 0) << run.Describe();
    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    EXPECT_NE(ann->Data().currentJob, 0) << "still the showroom janitor: the city hall took no click";
    EXPECT_NE(ann->Data().currentJob, -1);
}

// The first job also opened the college and the pet store, which the tutorial kept from taking
// clicks; after the first shift she walks into each (the pet store's first-visit note closed).
TEST(EndToEnd, AfterTheFirstShiftTheCollegeAndThePetStoreTakeVisitors) {
    rwtest::CPlayRun run;
    ASSERT_EQ(run.Run(rwtest::FirstDayScript(false), rwtest::FirstDayOptions()), 0) << run.Describe();
    rwtest::CScriptWriter s = NextMorningIn(L"ptu");
    s.Line(30, "click BCancel");
    s.WaitForMap();
    rwtest::WalkTo(s, L"mag_zveri");
    rwtest::CloseHint(s);
    s.Line(0, "wait-control BCancel");
    s.Line(30, "mouse 1 1");
    s.Quit();
    EXPECT_EQ(run.Run(s.Text(), rwtest::FirstDayOptions()), 0) << run.Describe();
    EXPECT_EQ(run.RowsOfLevel("error"), std::vector<std::string>{}) << run.Describe();
}

} // namespace
