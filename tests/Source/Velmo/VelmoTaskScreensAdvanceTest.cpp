// SPDX-License-Identifier: GPL-3.0-or-later
// What an advance does in the running game: the quick-level trophy, the music,
// the places the new level opens, the man-of-the-year letter, and the main
// menu's save with the new level, the career cards and the feed, or a failed
// write told.
#include <algorithm>

#include "KeptPlayer.h"
#include "LevelTasksWorldFixture.h"
#include "MessList.h"
#include "OfferReports.h"
#include "PersonageFields.h"
#include "TabCareer.h"

namespace tasks_world {
namespace {

// Twenty-one levels without tasks: each is done as soon as its letter has been read.
class TasksAdvance : public TasksWorld {
protected:
    void SetUp() override {
        TasksWorld::SetUp();
        UseLevels(std::vector<std::vector<std::string>>(21));
    }
};

struct SQuickLevelRow {
    int days;
    bool trophy;
};

class QuickLevel : public TasksAdvance, public ::testing::WithParamInterface<SQuickLevelRow> {};

// The quick-level trophy reaches the trophies window's bookkeeping (the meta trophy follows and the
// award popup announces it); without that window it is still kept in the record.
TEST_P(QuickLevel, EarnsTrophyFourWithinFiveDays) {
    const SQuickLevelRow row = GetParam();
    PlayAsTess([&](SPersonageData& d) { d.daysCounter = row.days; });
    AdvanceOnce();
    EXPECT_EQ(Data().daysCounter, 0) << "the days count again from the advance";
    EXPECT_FLOAT_EQ(Data().trophies[4], row.trophy ? 100.0f : 0.0f);
    EXPECT_FLOAT_EQ(Data().trophies[13], row.trophy ? 10.0f : 0.0f) << "the meta trophy follows";
    EXPECT_EQ(g_pPersonage->HasPending() != 0 || TrophyUp(), row.trophy) << "the award popup announces it";
    ASSERT_TRUE(PlayUntil([&] { return !g_pPersonage->HasPending() && !TrophyUp(); }));
    IOfferReports::Install(nullptr);   // no trophies window
    AdvanceOnce();                      // a quick one: no day has passed
    EXPECT_FLOAT_EQ(Data().trophies[4], 100.0f) << "kept in the record";
    EXPECT_FLOAT_EQ(Data().trophies[13], row.trophy ? 10.0f : 0.0f) << "no bookkeeping without the window";
    EXPECT_FALSE(g_pPersonage->HasPending());
}

INSTANTIATE_TEST_SUITE_P(Days, QuickLevel,
                         ::testing::Values(SQuickLevelRow{0, true}, SQuickLevelRow{4, true}, SQuickLevelRow{5, false},
                                           SQuickLevelRow{12, false}),
                         [](const auto& info) { return "After" + std::to_string(info.param.days) + "Days"; });

TEST_F(TasksAdvance, TheMusicFollowsTheParityOfTheNewLevel) {
    PlayAsTess();
    for (int level : {1, 2, 3}) {
        AdvanceOnce();
        ASSERT_EQ(Data().level, level);
        core->GetSound()->Update(1.0f);
        EXPECT_EQ(Playing(L"track_game01"), level % 2 == 1) << level;
        EXPECT_EQ(Playing(L"track_game02"), level % 2 == 0) << level;
    }
}

TEST_F(TasksAdvance, FinishingLevelTwentyEndsTheTasksWithoutNewMusic) {
    ASSERT_NO_FATAL_FAILURE(PlayAsTessFrom(rwtest::KeptSave("level20.vlm")));
    ASSERT_EQ(Data().level, 20);
    ASSERT_TRUE(LettersRead(1));
    core->GetSound()->StopAll();
    ASSERT_TRUE(PlayUntil([&] { return Data().level == 21; }));
    EXPECT_FALSE(Playing(L"track_game01"));
    EXPECT_FALSE(Playing(L"track_game02"));
    const float bar = Data().taskBar;
    Frames(30);
    EXPECT_EQ(Data().level, 21);
    EXPECT_FALSE(LetterUp());
    EXPECT_EQ(letters.size(), 1u);
    EXPECT_FLOAT_EQ(Data().taskBar, bar);
}

TEST_F(TasksAdvance, EachNewLevelOpensItsPlaces) {
    PlayAsTess([](SPersonageData& d) {
        // The home's buttons as a new game has them.
        CPersonageFields fields(d);
        for (EHomeButton b : {EHomeButton::Eat, EHomeButton::Wear, EHomeButton::Rest}) fields.HomeButton(b) = 0;
    });
    // Place types opened on arriving at each level; the rest stay as they were.
    const std::vector<std::vector<int>> opens = {
        {}, {7, 12, 25, 14, 15, 16}, {18}, {11, 21, 28}, {26}, {6}, {24}, {10}, {27}, {2}, {}, {}, {}, {23},
        {8, 13}, {}, {22}, {3}, {20}, {}, {}};
    for (int level = 1; level <= 20; ++level) {
        CPersonageFields fields(Data());
        std::vector<int> before(29);
        for (int t = 1; t <= 28; ++t) before[static_cast<size_t>(t)] = fields.PlaceOpen(t);
        AdvanceOnce();
        ASSERT_EQ(Data().level, level);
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
        EXPECT_EQ(fields.HomeButton(EHomeButton::Wear), 1);
        EXPECT_EQ(fields.HomeButton(EHomeButton::Rest), level >= 4 ? 1 : 0) << level;
    }
    CPersonageFields fields(Data());
    for (int t : {4, 5, 9, 17, 19}) EXPECT_EQ(fields.PlaceOpen(t), 0) << "no level opens type " << t;
}

TEST_F(TasksAdvance, ArrivingAtLevelEighteenOpensTheManOfTheYearWithTheMapButtonsOff) {
    std::vector<std::vector<std::string>> levels(21);
    levels[18] = {"SubTaskPurchaseRaccoon"};   // level 18 waits while its letters are read
    UseLevels(levels);
    ASSERT_NO_FATAL_FAILURE(PlayAsTessFrom(rwtest::KeptSave("level16.vlm")));
    ASSERT_EQ(Data().level, 16);
    ASSERT_EQ(g_pPersonage->HasFlagByName(L"SubTaskPurchaseRaccoon"), 0) << "no raccoon yet: level 18 waits for one";
    AdvanceOnce();   // 17
    ASSERT_TRUE(LettersRead(2));
    EXPECT_EQ(manOfTheYearRead, 0);
    EXPECT_FALSE(ManOfTheYearUp());
    AdvanceOnce();   // 18
    ASSERT_TRUE(PlayUntil([&] { return ManOfTheYearUp(); }));
    EXPECT_FALSE(MapButtonsOn());
    ASSERT_TRUE(PlayUntil([&] { return manOfTheYearRead == 1 && !LetterUp(); }));
    EXPECT_EQ(letters.size(), 3u);
    EXPECT_TRUE(MapButtonsOn()) << "both letters read";
    SetFlag(L"SubTaskPurchaseRaccoon");   // what buying the raccoon ends in
    AdvanceOnce();   // 19
    ASSERT_TRUE(LettersRead(4));
    EXPECT_EQ(manOfTheYearRead, 1) << "once, at level 18";
    EXPECT_FALSE(ManOfTheYearUp());
}

// The advance is kept by the main menu's save: the new level, the network's career cards as they
// stand and the feed go into the file (the play test's jobs put lines in it); nothing is written
// before the advance, and a write that fails is told in a box.
TEST_F(TasksAdvance, EveryAdvanceIsSavedThroughTheMainMenuWithTheCardsAndTheFeed) {
    ASSERT_NO_FATAL_FAILURE(PlayAsTessFrom(rwtest::KeptSave("level03.vlm")));   // her first career chapter reached
    ASSERT_EQ(Data().level, 3);
    ASSERT_EQ(CPersonageFields(Data()).CareerChapter(), 0);
    CMessList* feed = CMessList::OffersFeed();
    ASSERT_NE(feed, nullptr);
    ASSERT_TRUE(LettersRead(1));
    Frame();
    ASSERT_EQ(g_LevelAdvanceArmed, 1);
    std::unique_ptr<CPersonage> saved = SavedTess();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Data().level, 3) << "armed, not yet advanced: no save";
    Frame();
    ASSERT_EQ(Data().level, 4);
    saved = SavedTess();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Data().level, 4);
    CTabCareer* career = g_pPacebook->CareerTab();
    ASSERT_NE(career, nullptr);
    bool placed = false;
    for (int r = 0; r < CTabCareer::kRows; ++r)
        for (int b = 0; b < CTabCareer::kBranches; ++b) {
            const int i = r * CTabCareer::kBranches + b;
            const CCareerCard& card = career->Card(r, b);
            EXPECT_EQ(saved->Data().careerCards[i], card.m_done) << i;
            EXPECT_FLOAT_EQ(saved->Data().careerCardValuesA[i], card.m_targetPosition) << i;
            EXPECT_FLOAT_EQ(saved->Data().careerCardValuesB[i], card.m_currentPosition) << i;
            placed = placed || card.m_targetPosition > 0.0f;
        }
    EXPECT_TRUE(placed) << "the first chapter's cards stand in the network";
    // The feed's lines as the network shows them are the file's (the jobs of a play fill it: the play test).
    int used = 0;
    for (const SFeedRecord& r : saved->Data().feed) used += r.used ? 1 : 0;
    EXPECT_EQ(used, feed->Count());
    EXPECT_TRUE(MessageBoxQueue().empty());

    // The save folder cannot be written now: the next advance tells the player.
    fs::remove_all(dir / "VelmoSaves");
    std::ofstream(dir / "VelmoSaves") << "not a folder";
    ASSERT_TRUE(PlayUntil([&] { return Data().level == 5 || !MessageBoxQueue().empty(); }));
    ASSERT_EQ(Data().level, 5);
    ASSERT_EQ(MessageBoxQueue().size(), 1u);
    EXPECT_EQ(MessageBoxQueue().front()->m_title->GetText(), L"The game was not saved");
    EXPECT_EQ(rwtest::CountLogSince(logStart, qelcore::LogLevel::Error,
                                    L"The player could not be saved into " + (dir / "VelmoSaves").wstring()),
              1u);
}

} // namespace
} // namespace tasks_world
