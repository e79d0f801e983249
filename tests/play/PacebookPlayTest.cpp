// SPDX-License-Identifier: GPL-3.0-or-later
// The social network played as a player first meets it, on the real program:
// a player made beforehand with the game's own code opens the network from the
// map, looks through its tabs, goes back to the map and saves. The save, the
// log and the sound log are checked.
#include <gtest/gtest.h>

#include "KeptPlayer.h"
#include "PacebookScript.h"
#include "PersonageFields.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "Personage.h"

namespace {

TEST(PacebookPlay, AnnOpensTheNetworkLooksThroughItsTabsAndGoesBackToTheMap) {
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));
    const auto kept = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(kept, nullptr);
    const SPersonageData& before = kept->Data();
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 4000;
    EXPECT_EQ(run.Run(rwtest::PacebookScript(false), options), 0) << run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    // Every file of the network loaded: no "Load <file>" or "<file> don't loaded." row names one.
    for (const rwtest::SLogRow& row : run.LogRows())
        for (const char* file : {"Pacebook.xml", "PaceBars.xml", "TabTasks.xml", "TabFriends.xml", "TabStats.xml",
                                 "RotatingCard.xml", "Vm_soc_"})
            EXPECT_EQ(row.text.find(file), std::string::npos) << row.text;
    // Every sound the run played was found.
    const std::string sounds = run.ReadFile("soundlog.html");
    EXPECT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.find("class=\"error\""), std::string::npos);
    const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
    ASSERT_NE(ann, nullptr) << run.Describe();
    const SPersonageData& d = ann->Data();
    // Looking through the network decides nothing: the level and its days stay.
    EXPECT_EQ(d.level, before.level);
    EXPECT_EQ(d.levelDaysUsed[before.level], before.levelDaysUsed[before.level]);
    EXPECT_EQ(d.winStreak, before.winStreak);
    EXPECT_EQ(d.money, before.money);
}

} // namespace
