// SPDX-License-Identifier: GPL-3.0-or-later
// A start that fails is seen by a person: a non-zero exit code, every error on
// standard error with its place, and a closing line naming the first error
// and the log; the log of that start survives the next one as log.old.html.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "GameHarness.h"
#include "StartFailure.h"
#include "qelcore/StringUtil.h"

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

// A menu layout that does not load fails the start the same way whichever menu it is:
// a main menu without its buttons would leave the player with nothing to press.
TEST(StartFailure, ABrokenMenuLayoutFailsTheStartForEveryMenu) {
    const struct { const char* file; const char* error; } cases[] = {
        {"Data/Velmo/XMLs/WelcomeScreen.xml", "Load main menu."},
        {"Data/Interface/EscMenu.xml", "Load esc menu."},
        {"Data/Interface/ExitMenu.xml", "Load exit menu."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        rwtest::CGameHarness h;
        h.WriteFile(c.file, "<Form><Label Name=\"Broken\"></Form>");
        // Frames enough for the whole load: the front menus come last.
        ::testing::internal::CaptureStderr();
        const int code = h.Run({.maxFrames = 3000});
        const std::string err = ::testing::internal::GetCapturedStderr();
        std::string rows;
        for (const std::wstring& row : h.LogTexts()) rows += qelcore::WideToUtf8(row) + "\n";
        EXPECT_EQ(code, kStartFailedExitCode) << rows;
        EXPECT_TRUE(h.HasEntry(qelcore::Utf8ToWide(c.error), qelcore::LogLevel::Error));
        EXPECT_NE(err.find("Risewell could not start: "), std::string::npos) << err;
        EXPECT_FALSE(h.HasEntry(L"Start game [OK].", qelcore::LogLevel::Info));
        // The tree's own file is untouched: the run read the broken copy.
        std::ifstream tree(fs::path(RW_SOURCE_DIR) / c.file, std::ios::binary);
        const std::string treeText((std::istreambuf_iterator<char>(tree)), std::istreambuf_iterator<char>());
        EXPECT_EQ(treeText.find("\"Broken\""), std::string::npos);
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
