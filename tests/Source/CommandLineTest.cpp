// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each option does to the run, the exit codes, and
// that game.ini keeps what the options replaced.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameHarness.h"

namespace {

using EAction = CCommandLine::EAction;

// One parse expectation. An empty optional means the option was absent, and an empty error means
// the parse raised none.
struct SParseCase {
    std::vector<std::string> args;
    EAction action;
    std::optional<int> fullScreen, width, height;
    bool mute;
    std::string error;
};

TEST(CommandLine, EachOptionParsesAndAnythingElseIsAUsageError) {
    // Rows are checked in order. {"-f","--window"} gives 0 because each display option overwrites
    // the last. {"-w","--help","--bogus"} gives Help with an empty error, so an unknown option
    // after --help does not make a usage error. The minimum size is 800x600, so 640x480 fails, and
    // 800X600 with a capital X passes. For rows that are not Run, such as the 1 in -fx, the
    // display fields are never compared.
    const SParseCase cases[] = {
        {{}, EAction::Run, {}, {}, {}, false, ""},
        {{"-f"}, EAction::Run, 1, {}, {}, false, ""},
        {{"--fullscreen"}, EAction::Run, 1, {}, {}, false, ""},
        {{"-w"}, EAction::Run, 0, {}, {}, false, ""},
        {{"-f", "--window"}, EAction::Run, 0, {}, {}, false, ""},   // the last one counts
        {{"--size", "1280x1024"}, EAction::Run, {}, 1280, 1024, false, ""},
        {{"--size=800X600", "--mute"}, EAction::Run, {}, 800, 600, true, ""},
        {{"-h"}, EAction::Help, {}, {}, {}, false, ""},
        {{"-w", "--help", "--bogus"}, EAction::Help, 0, {}, {}, false, ""},
        {{"-v"}, EAction::Version, {}, {}, {}, false, ""},
        {{"--version"}, EAction::Version, {}, {}, {}, false, ""},
        {{"--bogus"}, EAction::Usage, {}, {}, {}, false, "unknown option --bogus"},
        {{"-x"}, EAction::Usage, {}, {}, {}, false, "unknown option -x"},
        {{"save.vlm"}, EAction::Usage, {}, {}, {}, false, "unexpected argument save.vlm"},
        {{"--size"}, EAction::Usage, {}, {}, {}, false, "--size needs a value, WIDTHxHEIGHT"},
        {{"--size", "640x480"}, EAction::Usage, {}, {}, {}, false, "--size 640x480: expected WIDTHxHEIGHT, at least 800x600"},
        {{"--size", "1280"}, EAction::Usage, {}, {}, {}, false, "--size 1280: expected WIDTHxHEIGHT, at least 800x600"},
        {{"--size", "1280x1024px"}, EAction::Usage, {}, {}, {}, false,
         "--size 1280x1024px: expected WIDTHxHEIGHT, at least 800x600"},
        {{"--size", "-800x600"}, EAction::Usage, {}, {}, {}, false, "--size -800x600: expected WIDTHxHEIGHT, at least 800x600"},
        // As every program: bundled short options, "--" ending the options, an option's unknown value.
        {{"-fv"}, EAction::Version, 1, {}, {}, false, ""},
        {{"-wf", "--mute"}, EAction::Run, 1, {}, {}, true, ""},
        {{"-f", "--"}, EAction::Run, 1, {}, {}, false, ""},
        {{"--", "-f"}, EAction::Usage, {}, {}, {}, false, "unexpected argument -f"},
        {{"-fx"}, EAction::Usage, 1, {}, {}, false, "unknown option -x"},
        {{"--mute=yes"}, EAction::Usage, {}, {}, {}, false, "unknown option --mute=yes"},
        {{"-wh"}, EAction::Help, 0, {}, {}, false, ""},
    };
    for (const SParseCase& c : cases) {
        std::string shown;
        // The joined arguments, each followed by a space, label any failure through SCOPED_TRACE.
        for (const auto& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        const CCommandLine line = CCommandLine::Parse(c.args);
        EXPECT_EQ(line.Action(), c.action);
        EXPECT_EQ(line.Error(), c.error);
        // Display settings and mute are compared only for Run, so rows with other actions may hold
        // anything there.
        if (c.action != EAction::Run) continue;
        EXPECT_EQ(line.FullScreen(), c.fullScreen);
        EXPECT_EQ(line.Width(), c.width);
        EXPECT_EQ(line.Height(), c.height);
        EXPECT_EQ(line.Mute(), c.mute);
    }
}

// One case of an early exit. out is a regular expression searched for in standard output, and err
// must be a prefix of standard error.
struct SExitCase {
    std::vector<std::string> args;
    int code;
    std::string out;   // a pattern standard output must match ("" for no output at all)
    std::string err;   // the start of standard error ("" for none at all)
};

// Help, version and a bad command line answer at once: nothing starts, no
// log and no game.ini are made.
TEST(CommandLine, HelpVersionAndUsageErrorsExitAtOnceWithTheirCodes) {
    // The out patterns escape brackets and dots because they are regular expressions. The err
    // texts are plain strings matched at offset 0.
    const SExitCase cases[] = {
        {{"--help"}, 0, "^Usage: risewell \\[OPTION\\]\\.\\.\\.\n", ""},
        {{"-h"}, 0, "\n  -w, --window +play in a window\n", ""},
        {{"--version"}, 0, "^Risewell [0-9]+\\.[0-9]+\\.[0-9]+\n", ""},
        {{"-v"}, 0, "GPL-3\\.0-or-later", ""},
        {{"--bogus"}, kUsageExitCode, "", "risewell: unknown option --bogus\nUsage: risewell [OPTION]..."},
        {{"--size", "10x10"}, kUsageExitCode, "", "risewell: --size 10x10: expected WIDTHxHEIGHT"},
    };
    for (const SExitCase& c : cases) {
        SCOPED_TRACE(c.args[0]);
        // A fresh harness for each case means the Exists checks see only files from this run.
        rwtest::CGameHarness h;
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // The cap of 20 frames only bounds the run. These cases are expected to return before any
        // frame matters.
        const int code = h.Run({.maxFrames = 20, .args = c.args});
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code);
        if (c.out.empty()) EXPECT_EQ(out, "");
        else EXPECT_TRUE(std::regex_search(out, std::regex(c.out))) << out;
        if (c.err.empty()) EXPECT_EQ(err, "");
        else EXPECT_EQ(err.find(c.err), 0u) << err;
        // Nothing may be started by an early exit, so neither the log nor game.ini may exist
        // afterwards.
        EXPECT_FALSE(h.Exists("log.html"));
        EXPECT_FALSE(h.Exists("game.ini"));
    }
}

// One run case: the arguments, the ini written before the run, the exact log row for the resulting
// mode, and whether sound starts.
struct SRunCase {
    std::vector<std::string> args;
    std::string ini;                 // game.ini before the run
    std::wstring modeRow;            // the log's row of the mode in force
    bool soundDevice;
};

// The options change the run; game.ini afterwards holds what it held before.
TEST(CommandLine, OptionsChangeOnlyTheRunTheyAreGivenTo) {
    // The headless desktop is 1024x768: a window that large is full screen.
    const std::string windowed = "[Video]\nFullScreen=0\nWidth=800\nHeight=600\n[Game]\nSoundVolume=0.800000\n";
    // This matches the 1024x768 headless desktop, so running with no options on this ini logs full
    // screen (the last case).
    const std::string full = "[Video]\nFullScreen=1\nWidth=1024\nHeight=768\n[Game]\nSoundVolume=0.800000\n";
    // -f alone keeps the ini's 800x600 but runs full screen. --mute keeps the mode and only drops
    // the sound device.
    const SRunCase cases[] = {
        {{"-f", "--size", "1280x1024"}, windowed, L"Mode 1280 x 1024, full screen.", true},
        {{"--window", "--size=800x600"}, full, L"Mode 800 x 600, window.", true},
        {{"--size", "1280x720"}, windowed, L"Mode 1280 x 720, full screen.", true},   // as large as the desktop
        {{"-f"}, windowed, L"Mode 800 x 600, full screen.", true},
        {{"--mute"}, windowed, L"Mode 800 x 600, window.", false},
        {{}, full, L"Mode 1024 x 768, full screen.", true},
    };
    for (const SRunCase& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "no options" : c.args[0]);
        rwtest::CGameHarness h;
        h.WriteFile("game.ini", c.ini);
        ASSERT_EQ(h.Run({.maxFrames = 40, .args = c.args}), 0);
        EXPECT_TRUE(h.HasEntry(c.modeRow, qelcore::LogLevel::Info));
        // The mute row must be present exactly when no sound device is expected, in either
        // direction.
        EXPECT_EQ(h.HasEntry(L"Sound off (--mute).", qelcore::LogLevel::Info), !c.soundDevice);
        // soundlog.html contains "Sound system init" only on runs where sound started.
        EXPECT_EQ(h.ReadFile("soundlog.html").find("Sound system init") != std::string::npos, c.soundDevice);
        // The options must not be written back. wasFull picks which of the two original files the
        // ini must still match.
        const bool wasFull = c.ini == full;
        EXPECT_EQ(h.Ini(L"Video", L"FullScreen").value_or(L"?"), wasFull ? L"1" : L"0");
        EXPECT_EQ(h.Ini(L"Video", L"Width").value_or(L"?"), wasFull ? L"1024" : L"800");
        EXPECT_EQ(h.Ini(L"Video", L"Height").value_or(L"?"), wasFull ? L"768" : L"600");
        // Both inputs hold 0.800000, so this shows that --mute leaves the stored volume as it was.
        EXPECT_EQ(h.Ini(L"Game", L"SoundVolume").value_or(L"?"), L"0.800000");
    }
}

} // namespace
