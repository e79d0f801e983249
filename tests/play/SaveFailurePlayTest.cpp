// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk under the saves, played on the real program from a save the
// scripted player kept: Ann's money changes, and every save that cannot be written is told. The escape menu's
// way out to the main menu shows a message box and leaves her on the map; the
// game's end (the exit question, a stop signal, the window destroyed) files an
// error row and a line on standard error, where a desktop would show its box,
// and exits with the code of a failed save. Her old files stay whole. The
// folder is a 1 MiB tmpfs filled up (root only).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FullFolder.h"
#include "KeptPlayer.h"
#include "LevelDecisionScript.h"
#include "PacebookScript.h"
#include "PlayRun.h"
#include "QuitSaveFailure.h"
#include "SkipOrFail.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

rwtest::SPlayOptions Options() {
    rwtest::SPlayOptions options;
    options.fixedDt = "0.05";
    options.maxFrames = 5000;
    return options;
}

// What the end of a run must have told about the folder that could not be written.
void ExpectTheEndTold(const rwtest::CPlayRun& run, const fs::path& folder, const std::string& name) {
    EXPECT_EQ(run.ExitCode(), kSaveFailedExitCode) << name << "\n" << run.Describe();
    EXPECT_TRUE(run.HasRow("The game's end could not save into " + folder.string() + "; the player was told."))
        << name << "\n" << run.Describe();
    // The line names the error itself: the log may lie on the full disk too.
    EXPECT_NE(run.ReadFile("output.txt").find("Risewell could not save the progress into " + folder.string() +
                                              ": No space left on device (log: "),
              std::string::npos)
        << name << "\n" << run.Describe();
    EXPECT_TRUE(run.HasRow("WinApp. OK.")) << name;
}

TEST(SaveFailurePlay, AFullDiskIsToldAndTheEscMenuDoesNotLeave) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting the small tmpfs needs root";
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));
    rwtest::CFullFolder full(run.Folder() / "VelmoSaves");
    if (!full.Mounted()) RW_SKIP_OR_FAIL_IN_CI("a tmpfs cannot be mounted here: " << full.Error());
    const std::string before = ReadAll(run.Folder() / "VelmoSaves" / "Ann.vlm");
    ASSERT_FALSE(before.empty());

    rwtest::CScriptWriter s(false);
    rwtest::PlayAndReadTheLetter(s);
    rwtest::Keyword(s, "money");
    s.Line(20, "click BMenu");              // the escape menu
    s.Line(60, "click BExit");              // its way out to the main menu, which saves first
    s.Line(0, "wait-control BOk");          // the message box
    s.Line(5, "click BOk");
    s.Line(60, "wait-control BMenu");       // still on the map
    s.Quit();                               // the exit question's Yes cannot save either
    run.Run(s.Text(), Options());

    const fs::path folder = run.Folder() / "VelmoSaves";
    EXPECT_TRUE(run.HasRow("The player could not be saved into " + folder.string() + "; the player was told."))
        << run.Describe();
    ExpectTheEndTold(run, folder, "the exit question");
    EXPECT_EQ(ReadAll(folder / "Ann.vlm"), before) << "the old save stays whole";
}

struct SUnsavedEnding {
    const char* name;
    const char* fullFolder;   // the folder under the tmpfs
    const char* file;         // Ann's file there, which must stay whole
    const char* lines;        // after the keyword, each "+n event"
};

const SUnsavedEnding kUnsavedEndings[] = {
    {"SIGTERM while playing", "VelmoSaves", "Ann.vlm", "+20 signal TERM\n"},
    {"SIGINT while minimised", "VelmoSaves", "Ann.vlm", "+20 minimize\n+5 signal INT\n"},
    {"window destroyed while paused", "VelmoSaves", "Ann.vlm", "+20 focus lost\n+5 destroy\n"},
    {"the profile's folder full, SIGTERM", "Users", "Ann.dat", "+20 signal TERM\n"},
};

TEST(SaveFailurePlay, EveryEndingThatCannotSaveIsToldWithItsExitCode) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting the small tmpfs needs root";
    for (const SUnsavedEnding& ending : kUnsavedEndings) {
        rwtest::CPlayRun run;
        run.InstallCheatConfig();
        ASSERT_TRUE(rwtest::InstallKeptPlayer(run.Folder(), L"Ann", rwtest::kAnnPastTheTutorial));
        const fs::path folder = run.Folder() / ending.fullFolder;
        rwtest::CFullFolder full(folder);
        if (!full.Mounted()) RW_SKIP_OR_FAIL_IN_CI("a tmpfs cannot be mounted here: " << full.Error());
        const std::string before = ReadAll(folder / ending.file);
        ASSERT_FALSE(before.empty()) << ending.name;

        rwtest::CScriptWriter s(false);
        rwtest::PlayAndReadTheLetter(s);
        rwtest::Keyword(s, "money");
        run.Run(s.Text() + ending.lines, Options());

        ExpectTheEndTold(run, folder, ending.name);
        EXPECT_FALSE(run.HasRowContaining("5000 frames presented")) << ending.name;
        EXPECT_EQ(ReadAll(folder / ending.file), before) << ending.name << ": the old file stays whole";
    }
}

} // namespace
