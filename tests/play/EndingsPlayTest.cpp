// SPDX-License-Identifier: GPL-3.0-or-later
// Every way the desktop can end a running game keeps what the player did: Ann,
// from a save the scripted player kept, has her money changed on the map (the
// "money" keyword), then the game is ended by a
// signal (one, or a second one while the first quit is saving) or by the
// window's destruction, playing or paused, and her save is read back with the
// new money in it.
#include <gtest/gtest.h>

#include <filesystem>

#include "KeptPlayer.h"
#include "LevelDecisionScript.h"
#include "PacebookScript.h"
#include "Personage.h"
#include "PlayPlayer.h"
#include "PlayRun.h"

namespace {

constexpr int kMoneyKeyword = 1000000;

struct SEnding {
    const char* name;
    const char* lines;   // after the keyword, each "+n event"
};

const SEnding kEndings[] = {
    {"SIGTERM while playing", "+20 signal TERM\n"},
    {"SIGINT while playing", "+20 signal INT\n"},
    {"SIGHUP while playing (the terminal closed)", "+20 signal HUP\n"},
    // A session's end: SIGHUP right behind SIGTERM, before the quit has saved.
    {"SIGHUP during a SIGTERM quit", "+20 signal TERM\n+0 signal HUP\n"},
    // Ctrl+C pressed three times quickly while the quit is under way: the quit moves on, so it finishes.
    {"SIGINT three times at once", "+20 signal INT\n+0 signal INT\n+0 signal INT\n"},
    {"SIGTERM twice while minimised", "+20 minimize\n+5 signal TERM\n+0 signal TERM\n"},
    {"SIGTERM while paused", "+20 focus lost\n+5 signal TERM\n"},
    {"SIGTERM while minimised", "+20 minimize\n+5 signal TERM\n"},
    {"window destroyed while playing", "+20 destroy\n"},
    {"window destroyed while paused", "+20 focus lost\n+5 destroy\n"},
};

TEST(EndingsPlay, EveryEndingSavesThePlayerAndTheProfile) {
    for (const SEnding& ending : kEndings) {
        rwtest::CPlayRun run;
        run.InstallCheatConfig();
        ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));
        const auto kept = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
        ASSERT_TRUE(kept) << ending.name;
        const int moneyBefore = kept->Data().money;
        rwtest::CScriptWriter s(false);
        rwtest::PlayAndReadTheLetter(s);
        rwtest::Keyword(s, "money");
        const std::string script = s.Text() + ending.lines;
        rwtest::SPlayOptions options;
        options.fixedDt = "0.05";
        options.maxFrames = 4000;
        ASSERT_EQ(run.Run(script, options), 0) << ending.name << "\n" << run.Describe();

        const auto ann = rwtest::ReadPlayerSave(run.Folder(), L"Ann");
        ASSERT_TRUE(ann) << ending.name;
        EXPECT_EQ(ann->Data().money, moneyBefore + kMoneyKeyword) << ending.name << "\n" << run.Describe();
        // Long before the frame limit, and the quit is no failure.
        EXPECT_FALSE(run.HasRowContaining("4000 frames presented")) << ending.name;
        EXPECT_TRUE(run.RowsOfLevel("error").empty()) << ending.name << "\n" << run.Describe();
        EXPECT_TRUE(run.HasRow("WinApp. OK.")) << ending.name;
        EXPECT_EQ(run.ReadFile("game.ini").find("PlayerName=Ann") != std::string::npos, true) << ending.name;
        // Every write finished its rename: no temporary file is left behind.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(run.Folder()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
                << ending.name << ": " << entry.path();
    }
}

} // namespace
