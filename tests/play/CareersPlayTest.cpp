// SPDX-License-Identifier: GPL-3.0-or-later
// The careers played on the real program from the kept start of level 18:
// the career tab with its cards, the advisor and the letter, then each
// branch's expert jobs, its final screen and back to the career tab, and after
// the fifth the end of the game, the main menu and the end of the game again
// on Play. The save and the logs are checked. The keywords make it a quick check
// of the screens; the endings a player reaches by working the jobs are played by
// Playthrough.AKeptCareerEndsInItsFinalScreenWithoutKeywords. And the career tab
// after the load of a later kept save, and opened by a title's shift: every revealed row takes a click.
#include <gtest/gtest.h>

#include <algorithm>

#include "CareersScript.h"
#include "KeptPlayer.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Personage.h"
#include "PersonageFields.h"
#include "Velmo.h"

namespace {

bool HasFlag(const SPersonageData& d, const wchar_t* requirement) {
    const int id = CVelmo::GetRequirementId(requirement);
    return id != 0 && std::count(std::begin(d.flags), std::end(d.flags), id) == 1;
}

int RowsContaining(const std::vector<rwtest::SLogRow>& rows, const std::string& part) {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [&](const rwtest::SLogRow& r) { return r.text.find(part) != std::string::npos; }));
}

TEST(CareersPlay, EveryBranchEndsInItsFinalScreenAndTheFifthEndsTheGame) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kLastChapterSave));
    const auto before = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(before, nullptr);
    SPersonageData start = before->Data();
    ASSERT_EQ(CPersonageFields(start).GameOver(), 0);
    ASSERT_LT(std::count(std::begin(start.careerEndings), std::end(start.careerEndings), 1), 5) << "a branch to finish";
    EXPECT_EQ(run.Run(rwtest::CareersScript(false), rwtest::LongPathOptions()), 0) << run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();

    ASSERT_TRUE(run.Exists("soundlog.html"));
    const auto sounds = rwtest::ReadLogRows(run.Folder() / "soundlog.html");
    for (const rwtest::SLogRow& row : sounds) EXPECT_NE(row.level, "error") << row.text;
    EXPECT_EQ(RowsContaining(sounds, "Unknown sound"), 0);

    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    SPersonageData& d = ann->Data();
    EXPECT_EQ(d.level, start.level) << "the careers done by keyword leave the level where it was";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d.careerEndings[i], 1) << "branch " << i;
    for (int i = 0; i < 15; ++i) EXPECT_EQ(d.careerCards[i], 1) << "card " << i;
    EXPECT_EQ(CPersonageFields(d).GameOver(), 1);
    for (int t : {1, 2, 25, 26}) EXPECT_FLOAT_EQ(d.trophies[t], 100.0f) << "trophy " << t;
    CVelmo::InitRequirementNames();
    EXPECT_TRUE(HasFlag(d, L"SubTaskGetSuccessInOneOfCareerBranch"));
}

// Every revealed row of the career tab takes a click after a load, whichever level's save it is: a
// card drawn nowhere asks no advisor, and its row would be lost.
TEST(CareersPlay, EveryRevealedRowOfALoadedSaveAnswersAClick) {
    for (const rwtest::SLoadedCareerSave& at : rwtest::LoadedCareerSaves()) {
        SCOPED_TRACE(at.save);
        rwtest::CPlayRun run;
        ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", at.save));
        const auto kept = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
        ASSERT_NE(kept, nullptr);
        ASSERT_EQ(kept->Data().careerChapters[0], 2) << "every row revealed";
        const std::vector<rwtest::SMapPixel> cards = rwtest::CardsToAskAbout(kept->Data());
        ASSERT_GE(cards.size(), 2u);
        EXPECT_EQ(run.Run(rwtest::CareerTabAfterLoadScript(false, at, cards), rwtest::LongPathOptions()), 0)
            << run.Describe();
        EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    }
}

// A shift that gives an expert title opens the network on the career tab by itself: from a save
// that kept every card at the first chapter's place, each revealed row stands at its own place and
// takes a click, as after the network's button.
TEST(CareersPlay, EveryRevealedRowAnswersAClickWhenATitleOpensTheCareerTab) {
    rwtest::CPlayRun run;
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kBeforeSportTitleSave));
    const auto kept = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->Data().careerChapters[0], 2) << "every row revealed";
    ASSERT_GT(kept->Data().careerChapters[0], kept->Data().careerChapters[1]) << "the chapter not yet shown";
    const std::vector<rwtest::SMapPixel> cards = rwtest::CardsToAskAbout(kept->Data());
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(run.Run(rwtest::CareerTabAfterTitleScript(false, cards),
                      rwtest::LongPathOptions()), 0)
        << run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
}

} // namespace
