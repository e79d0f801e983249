// The sound system inside the running program: the shipped list loads, and a
// sound device that cannot be opened leaves a silent game that still runs.
#include "GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
// This is a plain substring test on the log text.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The log line of the shipped list, with the number of sounds it holds.
std::string ListLine() {
    // The count is made from the shipped file itself, so the expected line follows any change to
    // the list. The backslashes match the path as the program logs it.
    std::ifstream in(RW_SOURCE_DIR "/DataLoc/Sounds/Sounds.xml");
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    int n = 0;
    // Only "<Sound " with its space is counted, so the "<Sounds>" root is not. The search resumes
    // one past each hit, so each tag is counted once.
    for (size_t at = all.find("<Sound "); at != std::string::npos; at = all.find("<Sound ", at + 1)) ++n;
    return "Sound list DataLoc\\Sounds\\Sounds.xml: " + std::to_string(n) + " sounds.";
}
} // namespace

TEST(SoundInGame, TheHeadlessGameLoadsTheListAndPlaysNothingUnknown) {
    rwtest::CGameHarness game;
    // Twenty headless frames are enough to reach start-up and a clean exit.
    ASSERT_EQ(game.Run({.maxFrames = 20}), 0);
    const std::string log = game.ReadFile("soundlog.html");
    EXPECT_TRUE(Has(log, "Sound system init: 4 channels")) << log;
    EXPECT_TRUE(Has(log, ListLine())) << ListLine();
    EXPECT_FALSE(Has(log, "Unknown sound")) << "the shell asks only for listed sounds";
    EXPECT_FALSE(Has(log, "not loaded")) << "track_menu loads on its first play";
    EXPECT_TRUE(game.HasEntry(L"Init sound [OK].", qelcore::LogLevel::Info));
    EXPECT_FALSE(game.HasEntry(L"Init sound.", qelcore::LogLevel::Error));
    EXPECT_TRUE(Has(game.ReadFile("videolog.html"), "Video player init."));
}

TEST(SoundInGame, WithoutASoundDeviceTheGameRunsSilentAndEndsCleanly) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "the real backend needs a display";
    // SDL_AUDIODRIVER names an audio driver that does not exist, so opening the device fails while
    // the rest of the program starts.
    rwtest::CScopedEnv driver("SDL_AUDIODRIVER", "no_such_audio_driver");
    rwtest::CGameHarness game;
    ASSERT_EQ(game.Run({.maxFrames = 20, .headless = false}), 0);
    // Both entries are expected: the error for the device and the Info line showing start-up
    // carries on.
    EXPECT_TRUE(game.HasEntry(L"Init sound.", qelcore::LogLevel::Error));
    EXPECT_TRUE(game.HasEntry(L"Init sound [OK].", qelcore::LogLevel::Info)) << "start-up goes on";
    EXPECT_TRUE(game.HasEntry(L"Start game [OK].", qelcore::LogLevel::Info));
    const std::string log = game.ReadFile("soundlog.html");
    EXPECT_TRUE(Has(log, "Sound device not opened")) << log;
    EXPECT_TRUE(Has(log, "sound stays silent"));
    EXPECT_TRUE(Has(log, ListLine())) << "the list still loads";
}
