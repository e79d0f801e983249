// SPDX-License-Identifier: GPL-3.0-or-later
// A level's win is saved the main menu's way, played on the real program from
// the save the scripted player kept at a level's start: with the disk under
// the saves full, the advance's save that cannot be written is
// told to the player at once, not only when the game ends. The folder is a
// 1 MiB tmpfs filled up (root only).
#include <gtest/gtest.h>

#include <unistd.h>

#include "FullFolder.h"
#include "KeptPlayer.h"
#include "LevelDecisionScript.h"
#include "PacebookScript.h"
#include "PlayRun.h"
#include "SkipOrFail.h"

namespace {

TEST(LevelSavePlay, AnAdvanceThatCannotBeSavedIsToldAtOnce) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting the small tmpfs needs root";
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));
    const std::filesystem::path folder = run.Folder() / "VelmoSaves";
    rwtest::CFullFolder full(folder);
    if (!full.Mounted()) RW_SKIP_OR_FAIL_IN_CI("a tmpfs cannot be mounted here: " << full.Error());
    const std::string told = "The player could not be saved into " + folder.string() + "; the player was told.";

    rwtest::CScriptWriter s(false);
    rwtest::PlayAndReadTheLetter(s);
    rwtest::Keyword(s, "totalsatisfaction");   // the level's tasks done
    s.Line(0, "wait-control Sun0");              // the won screen
    s.Line(30, "click BNext");                   // back to the map, where the level advances
    s.Line(0, "wait-log " + told);
    s.Line(20, "signal TERM");
    run.Run(s.Text(), rwtest::LongPathOptions());

    size_t atAdvance = 0, atEnd = 0;
    for (size_t i = 0; i < run.LogRows().size(); ++i) {
        if (run.LogRows()[i].text == told && !atAdvance) atAdvance = i + 1;
        if (run.LogRows()[i].text.find("The game's end could not save into") == 0) atEnd = i + 1;
    }
    EXPECT_NE(atAdvance, 0u) << run.Describe();
    EXPECT_LT(atAdvance, atEnd) << "told at the advance, before the game's end\n" << run.Describe();
}

} // namespace
