// SPDX-License-Identifier: GPL-3.0-or-later
// The sound system inside the headless program: the shipped list loads and
// nothing unknown is played (without a device: tests/window/ShellRealBackendTest.cpp).
#include "GameHarness.h"
#include "SoundCalls.h"

#include <gtest/gtest.h>

namespace {
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
} // namespace

TEST(SoundInGame, TheHeadlessGameLoadsTheListAndPlaysNothingUnknown) {
    rwtest::CGameHarness game;
    ASSERT_EQ(game.Run({.maxFrames = 20}), 0);
    const std::string log = game.ReadFile("soundlog.html");
    EXPECT_TRUE(Has(log, "Sound system init: 4 channels")) << log;
    EXPECT_TRUE(Has(log, rwtest::ShippedSoundListLine())) << rwtest::ShippedSoundListLine();
    EXPECT_FALSE(Has(log, "Unknown sound")) << "the shell asks only for listed sounds";
    EXPECT_FALSE(Has(log, "not loaded")) << "track_menu loads on its first play";
    EXPECT_TRUE(game.HasEntry(L"Init sound [OK].", qelcore::LogLevel::Info));
    EXPECT_FALSE(game.HasEntry(L"no sound device: the game runs silent", qelcore::LogLevel::Warning));
    EXPECT_TRUE(Has(game.ReadFile("videolog.html"), "Video player init."));
}
