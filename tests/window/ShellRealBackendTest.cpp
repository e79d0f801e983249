// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on the real backend (SDL window, OpenGL, SDL_mixer)
// under a display: it opens its window, presents frames, saves the requested
// screenshot and shuts down through its release paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "GameHarness.h"
#include "qelcore/StringUtil.h"
#include "SkipOrFail.h"
#include "SoundCalls.h"

namespace {

TEST(ShellRealBackend, StartsDrawsAndShutsDownInAWindow) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) RW_SKIP_OR_FAIL_IN_CI("no display");
    rwtest::CScopedEnv audio("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy");
    rwtest::CGameHarness h;
    const std::string shot = (h.Folder() / "frame3.png").string();
    // The loading screen presents frames during the load: the limit lies beyond them.
    ASSERT_EQ(h.Run({.maxFrames = 600, .headless = false, .screenshot = "3:" + shot}), 0);
    const std::vector<std::wstring> wanted = {
        L"WinMain. Beg.", L"Init window [OK].", L"Init render [OK].", L"Init input [OK].", L"Init sound [OK].",
        L"Init video [OK].", L"Start game [OK].", L"Release No Window Beg.", L"RenderSys Release OK.",
        L"WindowSys Release OK.", L"GameCore Release OK.", L"WinApp. OK."};
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), wanted), L"");
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 100u);
    for (const auto& e : h.Entries())
        EXPECT_NE(e.level, qelcore::LogLevel::Error) << qelcore::WideToUtf8(e.text);
}

} // namespace

namespace {

// Without an audio device the sound system stays silent and start-up goes on.
TEST(ShellRealBackend, NoAudioDeviceLeavesASilentGameThatStillRuns) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) RW_SKIP_OR_FAIL_IN_CI("no display");
    rwtest::CScopedEnv audio("SDL_AUDIODRIVER", "no_such_audio_driver");
    rwtest::CGameHarness h;
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(h.Run({.maxFrames = 600, .headless = false}), 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // One row for the player, a warning; the reason stays in the sound log.
    EXPECT_EQ(err.rfind("[log] warning: no sound device: the game runs silent (", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(h.HasEntry(L"no sound device: the game runs silent", qelcore::LogLevel::Warning));
    const std::vector<std::wstring> wanted = {L"Init sound [OK].", L"Init video [OK].", L"Start game [OK].",
                                              L"SoundSys Release OK.", L"WinApp. OK."};
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), wanted), L"");
    EXPECT_EQ(h.Ini(L"Game", L"MusikVolume").value_or(L"?"), L"0.500000");
    const std::string log = h.ReadFile("soundlog.html");
    EXPECT_NE(log.find("Sound device not opened"), std::string::npos) << log;
    EXPECT_NE(log.find("sound stays silent"), std::string::npos);
    EXPECT_NE(log.find(rwtest::ShippedSoundListLine()), std::string::npos) << "the list still loads";
}

} // namespace
