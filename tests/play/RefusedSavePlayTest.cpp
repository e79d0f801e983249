// SPDX-License-Identifier: GPL-3.0-or-later
// A save that cannot be read at start-up, played on the real program: Ann and
// Bob start from the same save the scripted player kept, and Bob's copy is one
// byte short. The front door tells the player, in a message box
// over the main menu, that Bob's save could not be read and where it now lies;
// the log says it as a warning. Ann, the last player, plays on.
#include <gtest/gtest.h>

#include <filesystem>

#include "KeptPlayer.h"
#include "PacebookScript.h"
#include "PlayRun.h"

namespace fs = std::filesystem;

namespace {

TEST(RefusedSavePlay, ASaveThatCannotBeReadIsToldOnTheFrontDoor) {
    rwtest::CPlayRun run;
    // Bob first: game.ini names the last one written, Ann.
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Bob", rwtest::kAnnPastTheTutorial));
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));
    const fs::path bob = run.Folder() / "VelmoSaves" / "Bob.vlm";
    fs::resize_file(bob, fs::file_size(bob) - 1);

    const std::string script = "1 wait-log Game state 16 -> 8.\n"
                               "+0 wait-control BOk\n"   // the box over the main menu
                               "+5 click BOk\n"
                               "+0 wait-control BPlay\n" // the main menu again, Ann's Play
                               "+5 close\n+60 click BYes\n";
    ASSERT_EQ(run.Run(script), 0) << run.Describe();

    const fs::path setAside = run.Folder() / "VelmoSaves" / "Bob.bad";
    EXPECT_TRUE(fs::exists(setAside));
    // The profile went aside with it and stays there: the user list does not write it again at the end.
    EXPECT_TRUE(run.Exists("Users/Bob.bad"));
    EXPECT_FALSE(run.Exists("Users/Bob.dat"));
    const std::string row = "The save of user Bob could not be read; it is set aside as " + setAside.string() +
                            " with the profile.";
    const auto warnings = run.RowsOfLevel("warning");
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), row), warnings.end()) << run.Describe();
    EXPECT_TRUE(run.RowsOfLevel("error").empty()) << run.Describe();
    EXPECT_NE(run.ReadFile("game.ini").find("PlayerName=Ann"), std::string::npos);
}

} // namespace
