// SPDX-License-Identifier: GPL-3.0-or-later
// Marking tasks done, the task bar, the letter and the two-step advance.
#include "TasksFixture.h"

namespace {

using tasks_test::TasksTest;

TEST_F(TasksTest, TasksAreDoneExactlyWhenTheirFlagIsHeld) {
    LoadLevels({{"SubTaskGetJob", "PhotoCamera", "NotARequirement", "SubTaskBuyClothes"}});
    SetFlag(L"PhotoCamera");
    SetFlag(L"SubTaskBuyClothes");
    tasks->CheckLevel(0, nullptr, 0);
    const auto& list = *tasks->Level(0);
    EXPECT_EQ(list.tasks[0]->done, 0);
    EXPECT_EQ(list.tasks[1]->done, 1);
    EXPECT_EQ(list.tasks[2]->done, 0) << "a name that is no requirement is never done";
    EXPECT_EQ(list.tasks[3]->done, 1);
    EXPECT_EQ(list.done, 0);
    // A done mark stays even when the flag goes (a loan taken after "HaveNotLoans" was counted).
    personage->RemoveFlagByName(L"PhotoCamera");
    tasks->CheckLevel(0, nullptr, 0);
    EXPECT_EQ(list.tasks[1]->done, 1);
    // Out-of-range levels and no character: nothing happens.
    tasks->CheckLevel(1, nullptr, 0);
    tasks->CheckLevel(-1, nullptr, 0);
    g_pPersonage = nullptr;
    SetFlag(L"SubTaskGetJob");
    tasks->CheckLevel(0, nullptr, 0);
    EXPECT_EQ(list.tasks[0]->done, 0);
}

TEST_F(TasksTest, EachNewlyDoneTaskBringsTheNetworksNewsUnlessNewsIsOff) {
    struct Case {
        int noNews;
        size_t news;
    };
    qelgame::CBaseObject caller(core.get());
    qelgame::CBaseObject* place = &caller;
    for (const Case c : {Case{0, 2}, Case{1, 0}}) {
        LoadLevels({{"SubTaskGetJob", "PhotoCamera", "TV"}});
        screens.news.clear();
        SetFlag(L"SubTaskGetJob");
        SetFlag(L"PhotoCamera");
        tasks->CheckLevel(0, place, c.noNews);
        tasks->CheckLevel(0, place, c.noNews);   // already done: no news again
        ASSERT_EQ(screens.news.size(), c.news) << c.noNews;
        for (qelgame::CBaseObject* object : screens.news) EXPECT_EQ(object, place) << "the news closes the caller";
        personage->RemoveFlagByName(L"SubTaskGetJob");
        personage->RemoveFlagByName(L"PhotoCamera");
    }
}

TEST_F(TasksTest, TheFlagScanStopsAtTheFirstFreeSlot) {
    LoadLevels({{"SubTaskGetJob"}});
    // A hole before the flag (a record not kept packed) hides it.
    Data().flags[5] = CVelmo::GetRequirementId(L"SubTaskGetJob");
    tasks->CheckLevel(0, nullptr, 0);
    EXPECT_EQ(tasks->Level(0)->tasks[0]->done, 0);
    // The list full to its last slot: the scan reads all 1,000.
    std::fill(std::begin(Data().flags), std::end(Data().flags), 9999);
    Data().flags[999] = CVelmo::GetRequirementId(L"SubTaskGetJob");
    tasks->CheckLevel(0, nullptr, 0);
    EXPECT_EQ(tasks->Level(0)->done, 1);
}

TEST_F(TasksTest, TheTaskBarCountsDoneTasksOfTheCurrentLevel) {
    LoadLevels({{"SubTaskGetJob", "PhotoCamera", "SubTaskBuyClothes", "TV"}, {}});
    struct Step {
        const wchar_t* flag;
        float bar;
    };
    for (const Step& s : {Step{nullptr, 0.0f}, Step{L"TV", 0.25f}, Step{L"PhotoCamera", 0.5f},
                          Step{L"SubTaskBuyClothes", 0.75f}}) {
        if (s.flag) SetFlag(s.flag);
        tasks->Update(nullptr, 0);
        EXPECT_FLOAT_EQ(Data().taskBar, s.bar) << (s.flag ? s.flag : L"start");
    }
    // The last task: the bar is full on the update that arms the advance.
    SetFlag(L"SubTaskGetJob");
    tasks->Update(nullptr, 0);
    EXPECT_EQ(Data().level, 0);
    EXPECT_EQ(g_LevelAdvanceArmed, 1);
    EXPECT_FLOAT_EQ(Data().taskBar, 1.0f);
    // Next update: level 1, which has no tasks: bar 0.
    tasks->Update(nullptr, 0);
    EXPECT_EQ(Data().level, 1);
    EXPECT_FLOAT_EQ(Data().taskBar, 0.0f);
}

TEST_F(TasksTest, ALevelAlreadyDoneAdvancesOneUpdateLaterNotInTheSameOne) {
    LoadLevels({{"SubTaskGetJob"}, {"PhotoCamera"}, {}});
    SetFlag(L"SubTaskGetJob");
    tasks->Update(nullptr, 0);
    EXPECT_EQ(Data().level, 0);
    EXPECT_EQ(tasks->Level(0)->done, 1);
    tasks->Update(nullptr, 0);
    EXPECT_EQ(Data().level, 1);
    EXPECT_EQ(g_LevelAdvanceArmed, 0);
    // Level 1 is not done: no further advance.
    for (int i = 0; i < 3; ++i) tasks->Update(nullptr, 0);
    EXPECT_EQ(Data().level, 1);
    // Level 2 has no tasks: done at its first check, one update later level 3.
    SetFlag(L"PhotoCamera");
    tasks->Update(nullptr, 0);
    tasks->Update(nullptr, 0);
    ASSERT_EQ(Data().level, 2);
    tasks->Update(nullptr, 0);
    EXPECT_EQ(Data().level, 2);
    tasks->Update(nullptr, 0);
    EXPECT_EQ(Data().level, 3);
    // Past the levels read: the update does nothing at all.
    screens.letters.clear();
    for (int i = 0; i < 3; ++i) tasks->Update(nullptr, 0);
    EXPECT_EQ(Data().level, 3);
    EXPECT_TRUE(screens.letters.empty());
}

TEST_F(TasksTest, NoTaskIsCheckedWhileTheFriendLetterIsOpenOrWithoutThatWindow) {
    LoadLevels({{"SubTaskGetJob"}, {}});
    SetFlag(L"SubTaskGetJob");
    for (int state : {ITaskScreens::kWindowVisible, ITaskScreens::kWindowAbsent}) {
        screens.friendWindow = state;
        for (int i = 0; i < 3; ++i) tasks->Update(nullptr, 0);
        EXPECT_EQ(tasks->Level(0)->tasks[0]->done, 0) << state;
        EXPECT_EQ(Data().level, 0);
    }
    ITaskScreens::Install(nullptr);   // no screens at all
    tasks->Update(nullptr, 0);
    EXPECT_EQ(tasks->Level(0)->tasks[0]->done, 0);
    screens.friendWindow = ITaskScreens::kWindowHidden;
    ITaskScreens::Install(&screens);
    tasks->Update(nullptr, 0);
    tasks->Update(nullptr, 0);
    EXPECT_EQ(Data().level, 1);
}

TEST_F(TasksTest, EachLevelsLetterIsShownOnceAndAgainAfterALoad) {
    LoadLevels({{"SubTaskGetJob", "PhotoCamera"}, {"TV"}});
    tasks->Update(nullptr, 0);
    tasks->Update(nullptr, 0);
    ASSERT_EQ(screens.letters.size(), 1u);
    EXPECT_EQ(screens.letters[0].level, 0);
    EXPECT_EQ(screens.letters[0].title, L"Tasks for the new level");
    EXPECT_EQ(screens.letters[0].text, L"Get a job\nBuy a photo camera");
    EXPECT_EQ(screens.buttonsDisabled, 1);
    SetFlag(L"SubTaskGetJob");
    SetFlag(L"PhotoCamera");
    tasks->Update(nullptr, 0);
    tasks->Update(nullptr, 0);   // advance to level 1
    tasks->Update(nullptr, 0);   // its letter
    ASSERT_EQ(screens.letters.size(), 2u);
    EXPECT_EQ(screens.letters[1].level, 1);
    EXPECT_EQ(screens.letters[1].text, L"Buy a TV set");
    // A save is loaded: the letter of the current level comes again and the marks are derived anew.
    SetFlag(L"TV");
    tasks->Update(nullptr, 0);
    ASSERT_EQ(tasks->Level(1)->done, 1);
    tasks->ResetDone();
    EXPECT_EQ(tasks->Level(0)->done, 0);
    EXPECT_EQ(tasks->Level(0)->tasks[1]->done, 0);
    EXPECT_EQ(tasks->Level(1)->tasks[0]->done, 0);
    EXPECT_EQ(g_LevelAdvanceArmed, 0);
    personage->RemoveFlagByName(L"TV");   // the loaded character has not bought one
    tasks->Update(nullptr, 0);
    ASSERT_EQ(screens.letters.size(), 3u);
    EXPECT_EQ(screens.letters[2].level, 1);
    EXPECT_EQ(tasks->Level(1)->done, 0);
    EXPECT_EQ(Data().level, 1);
}

TEST_F(TasksTest, WithoutTheFriendWindowNoLetterIsComposed) {
    LoadLevels({{"SubTaskGetJob"}});
    screens.friendWindow = ITaskScreens::kWindowAbsent;
    tasks->Update(nullptr, 0);
    EXPECT_TRUE(screens.letters.empty());
    EXPECT_EQ(screens.buttonsDisabled, 0);
    EXPECT_EQ(tasks->TasksShown(), 1) << "the letter counts as shown; it is not tried every frame";
}

} // namespace
