// SPDX-License-Identifier: GPL-3.0-or-later
// A start that fails is seen by a person: a non-zero exit code, every error on
// standard error with its place, and a closing line naming the first error
// and the log; the log of that start survives the next one as log.old.html.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameHarness.h"
#include "StartFailure.h"

namespace fs = std::filesystem;

namespace {

std::string ShippedConfig() {
    std::ifstream in(fs::path(RW_SOURCE_DIR) / "DataLoc" / "config.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct SCase {
    const char* name;
    std::string config;           // DataLoc/config.xml; empty: none at all
    std::string firstError;       // the closing line's reason
};

TEST(StartFailure, EachFailureExitsWithItsReasonOnStandardError) {
    const std::string shipped = ShippedConfig();
    const SCase cases[] = {
        {"broken config", Replaced(shipped, "</Fonts>", "</Fontz>"),
         "Config file {folder}/DataLoc/config.xml: Error reading end tag. (line 61, column 3)"},
        {"no config", "", "Config file {folder}/DataLoc/config.xml: file not found"},
        {"missing font", Replaced(shipped, "Data\\Fonts\\DejaVuSans-Bold.ttf\" FileMetrik", "Data\\Fonts\\Gone.ttf\" FileMetrik"),
         "Font file Data\\Fonts\\Gone.ttf can't be found."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        rwtest::CGameHarness h;
        if (c.config.empty()) fs::remove(h.Folder() / "DataLoc" / "config.xml");
        else h.WriteFile("DataLoc/config.xml", c.config);
        std::string reason = c.firstError;
        if (const size_t at = reason.find("{folder}"); at != std::string::npos)
            reason.replace(at, 8, h.Folder().string());
        ::testing::internal::CaptureStderr();
        const int code = h.Run({.maxFrames = 200});
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, kStartFailedExitCode);
        EXPECT_NE(err.find("[log] error: " + reason + " ("), std::string::npos) << err;
        EXPECT_NE(err.find("Risewell could not start: " + reason + " (log: " + (h.Folder() / "log.html").string() +
                           ")\n"),
                  std::string::npos) << err;
        EXPECT_FALSE(h.HasEntry(L"Start game [OK].", qelcore::LogLevel::Info));
    }
}

// The failed start's log is still there after the next start, which works.
TEST(StartFailure, TheFailedStartsLogSurvivesTheNextStart) {
    rwtest::CGameHarness h;
    h.WriteFile("DataLoc/config.xml", Replaced(ShippedConfig(), "</Fonts>", "</Fontz>"));
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(h.Run({.maxFrames = 20}), kStartFailedExitCode);
    ::testing::internal::GetCapturedStderr();
    h.WriteFile("DataLoc/config.xml", ShippedConfig());
    ASSERT_EQ(h.Run({.maxFrames = 20}), 0);
    EXPECT_NE(h.ReadFile("log.old.html").find("Error reading end tag. (line 61, column 3)"), std::string::npos);
    EXPECT_EQ(h.ReadFile("log.html").find("Error reading end tag."), std::string::npos);
    EXPECT_NE(h.ReadFile("log.html").find("WinApp. OK."), std::string::npos);
}

// A screenshot asked for and never taken is a failed run, not a quiet one.
TEST(StartFailure, AScreenshotNeverTakenWarnsAndFailsTheExitCode) {
    rwtest::CGameHarness h;
    EXPECT_EQ(h.Run({.maxFrames = 20, .screenshot = "500:late.png"}), 3);
    EXPECT_TRUE(h.HasEntry(L"Screenshot late.png of frame 500 was never taken (20 frames presented)",
                           qelcore::LogLevel::Warning));
    EXPECT_FALSE(h.Exists("late.png"));
    EXPECT_EQ(h.Run({.maxFrames = 20, .screenshot = "20:last.png"}), 0);
    EXPECT_TRUE(h.Exists("last.png")) << "the last frame presented is taken";
}

} // namespace
