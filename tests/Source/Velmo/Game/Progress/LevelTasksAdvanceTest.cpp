// SPDX-License-Identifier: GPL-3.0-or-later
// What an advance does: the quick-level trophy, the music, the places the new
// level opens, the man of the year, and the save.
#include "PersonageFields.h"
#include "TasksFixture.h"

namespace {

using tasks_test::TasksTest;

class TasksAdvanceTest : public TasksTest {
protected:
    // Twenty-one levels without tasks: each advances on every second update.
    void SetUp() override {
        TasksTest::SetUp();
        LoadLevels(std::vector<std::vector<std::string>>(21));
    }
    void AdvanceOnce() {
        const int level = Data().level;
        tasks->Update(nullptr, 0);
        tasks->Update(nullptr, 0);
        ASSERT_EQ(Data().level, level + 1);
    }
};

TEST_F(TasksAdvanceTest, AQuickLevelEarnsTrophyFour) {
    struct Case {
        int days;
        bool trophy;
    };
    for (const Case c : {Case{0, true}, Case{4, true}, Case{5, false}, Case{12, false}}) {
        trophies.clear();
        Data().daysCounter = c.days;
        AdvanceOnce();
        EXPECT_EQ(Data().daysCounter, 0) << "the days count again from the advance";
        if (c.trophy) EXPECT_EQ(trophies, (std::vector<std::pair<int, float>>{{4, 100.0f}})) << c.days;
        else EXPECT_TRUE(trophies.empty()) << c.days;
    }
    IOfferReports::Install(nullptr);   // no trophies window: no trophy, and no harm
    AdvanceOnce();
}

TEST_F(TasksAdvanceTest, TheMusicFollowsTheParityOfTheNewLevel) {
    AdvanceOnce();   // to 1
    EXPECT_TRUE(Playing(L"track_game01"));
    EXPECT_FALSE(Playing(L"track_game02"));
    AdvanceOnce();   // to 2
    core->GetSound()->Update(1.0f);
    EXPECT_TRUE(Playing(L"track_game02"));
    EXPECT_FALSE(Playing(L"track_game01"));
    AdvanceOnce();   // to 3
    core->GetSound()->Update(1.0f);
    EXPECT_TRUE(Playing(L"track_game01"));
    EXPECT_FALSE(Playing(L"track_game02"));
}

TEST_F(TasksAdvanceTest, FinishingLevelTwentyEndsTheTasksWithoutNewMusic) {
    Data().level = 20;
    tasks->Update(nullptr, 0);
    core->GetSound()->StopAll();
    screens.letters.clear();
    tasks->Update(nullptr, 0);
    EXPECT_EQ(Data().level, 21);
    EXPECT_FALSE(Playing(L"track_game01"));
    EXPECT_FALSE(Playing(L"track_game02"));
    const float bar = Data().taskBar;
    for (int i = 0; i < 3; ++i) tasks->Update(nullptr, 0);
    EXPECT_EQ(Data().level, 21);
    EXPECT_TRUE(screens.letters.empty());
    EXPECT_FLOAT_EQ(Data().taskBar, bar);
}

TEST_F(TasksAdvanceTest, EachNewLevelOpensItsPlaces) {
    // Place types opened on arriving at each level; the rest stay as they were.
    const std::vector<std::vector<int>> opens = {
        {}, {7, 12, 25, 14, 15, 16}, {18}, {11, 21, 28}, {26}, {6}, {24}, {10}, {27}, {2}, {}, {}, {}, {23},
        {8, 13}, {}, {22}, {3}, {20}, {}, {}};
    CPersonageFields fields(Data());
    for (int level = 1; level <= 20; ++level) {
        std::vector<int> before(29);
        for (int t = 1; t <= 28; ++t) before[static_cast<size_t>(t)] = fields.PlaceOpen(t);
        AdvanceOnce();
        for (int t = 1; t <= 28; ++t) {
            const bool opened = std::count(opens[level].begin(), opens[level].end(), t) > 0;
            EXPECT_EQ(fields.PlaceOpen(t), opened ? 1 : before[static_cast<size_t>(t)]) << level << " type " << t;
            if (opened) { EXPECT_EQ(fields.PlaceHighlight(t), 1) << level << " type " << t; }
        }
        // The social network's career chapters start at levels 3, 11 and 18.
        const int chapter = level < 3 ? -1 : level < 11 ? 0 : level < 18 ? 1 : 2;
        EXPECT_EQ(fields.CareerChapter(), chapter) << level;
        // The home's eat and wear buttons come with level 1, rest with level 4.
        EXPECT_EQ(fields.HomeButton(EHomeButton::Eat), 1);
        EXPECT_EQ(fields.HomeButton(EHomeButton::Rest), level >= 4 ? 1 : 0) << level;
    }
    EXPECT_EQ(fields.PlaceOpen(1), 1);
    for (int t : {4, 5, 9, 17, 19}) EXPECT_EQ(fields.PlaceOpen(t), 0) << "no level opens type " << t;
}

TEST_F(TasksAdvanceTest, ArrivingAtLevelEighteenOpensTheManOfTheYearWithTheMapButtonsOff) {
    Data().level = 16;
    AdvanceOnce();   // 17
    EXPECT_EQ(screens.manOfTheYearOpened, 0);
    const int disabled = screens.buttonsDisabled;
    AdvanceOnce();   // 18
    EXPECT_EQ(screens.manOfTheYearOpened, 1);
    EXPECT_GE(screens.buttonsDisabled, disabled + 1);
    AdvanceOnce();   // 19
    EXPECT_EQ(screens.manOfTheYearOpened, 1);
}

// Each advance asks the screens for the main menu's save once, with the new level in the record;
// the tasks write no file of their own.
TEST_F(TasksAdvanceTest, EveryAdvanceIsSavedThroughTheScreensWithItsNewLevel) {
    AdvanceOnce();
    EXPECT_EQ(screens.savedLevels, (std::vector<int>{1}));
    tasks->Update(nullptr, 0);   // armed, not yet advanced: no save
    EXPECT_EQ(screens.savedLevels, (std::vector<int>{1}));
    tasks->Update(nullptr, 0);
    EXPECT_EQ(screens.savedLevels, (std::vector<int>{1, 2}));
    EXPECT_FALSE(std::filesystem::exists(dir / "VelmoSaves")) << "the main menu saves, not the tasks";
}

} // namespace
