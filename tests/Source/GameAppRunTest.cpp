// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in-process on the headless backend: logos, loading
// screen, the state the main menu will stand in, the load timings file, the
// current user and the profiles written at shutdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <filesystem>

#include "GameHarness.h"
#include "ProgressTracker.h"
#include "UserRecord.h"
#include "qelcore/StringUtil.h"

namespace fs = std::filesystem;
using qelcore::LogLevel;

namespace {

// These log rows appear in this order on a run that reaches the menu state. An empty result from
// FirstMissingInOrder means all were found in order.
const std::vector<std::wstring> kReachesTheMenuState = {
    L"Init. OK.", L"Init Load Progress. OK.", L"Start game [OK].", L"Game state 100 -> 16.",
    L"Game state 16 -> 8.", L"LoadProgress Release OK.", L"WinApp. OK."};

// This serialises a record with only its name set, giving the exact bytes a profile file should
// hold after being read and saved back.
std::string ProfileBytes(const std::wstring& name) {
    SUserRecord r;
    r.name = name;
    CBinaryWriter out;
    r.Save(out);
    return std::string(out.Data().begin(), out.Data().end());
}

// Reads a timings file from the harness folder and decodes it with ParseProgressInfo.
std::vector<float> Times(const rwtest::CGameHarness& h, const std::string& file) {
    const std::string bytes = h.ReadFile(file);
    return ParseProgressInfo(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// Counts log rows equal to text as a whole, not rows that merely contain it.
size_t Count(const rwtest::CGameHarness& h, const std::wstring& text) {
    const auto texts = h.LogTexts();
    return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
}

TEST(GameRun, LogosThenTheLoadingScreenThenTheMenuStateAndTheTimingsAreKept) {
    rwtest::CGameHarness h;
    ASSERT_EQ(h.Run({.maxFrames = 900}), 0);
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), kReachesTheMenuState), L"");
    for (const auto& e : h.Entries()) EXPECT_NE(e.level, LogLevel::Error) << qelcore::WideToUtf8(e.text);
    const auto first = Times(h, "progressInfo");
    // A full load records at least ten points. The points must be non-decreasing and end above
    // zero.
    ASSERT_GE(first.size(), 10u);
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
    EXPECT_GT(first.back(), 0.0f);
    // The first run has no earlier record, so it must not warn about extra points. The size is
    // streamed to help diagnose a failure.
    EXPECT_EQ(Count(h, L"more load progress points detected!"), 0u) << first.size();

    // A shorter record than this load: the file is read, the extra points sit at 99 percent.
    h.WriteFile("progressInfo", std::string("\0\0\x80\x3f\0\0\0\x40", 8));   // 1.0, 2.0
    // The second run reads the two-point record written just above. It warns once and writes back
    // a record as long as the first run's.
    ASSERT_EQ(h.Run({.maxFrames = 900}), 0);
    EXPECT_EQ(Count(h, L"more load progress points detected!"), 1u);
    EXPECT_EQ(Times(h, "progressInfo").size(), first.size());
}

// The load only notes the screens' pictures; the main menu's are decoded before
// it shows, so none of its frames waits on a decode.
TEST(GameRun, TheMenuShowsWithItsPicturesDecodedAndTheOtherScreensOnlyNoted) {
    rwtest::CGameHarness h;
    ASSERT_EQ(h.Run({.maxFrames = 400}), 0);
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), kReachesTheMenuState), L"");
    // Each stays at -1 if no row matches, so the GT checks fail rather than pass by chance.
    int noted = -1, decoded = -1, inFrame = -1;
    // Every log row is tried, and a later matching row overwrites the values from an earlier one.
    for (const std::wstring& text : h.LogTexts())
        std::swscanf(text.c_str(), L"Textures: %d noted by a load, %d of them decoded later, %d of those",
                     &noted, &decoded, &inFrame);
    EXPECT_GT(decoded, 0) << "the menu's pictures";
    // The loaded pictures outnumber the decoded ones by more than four to one.
    EXPECT_GT(noted, 4 * decoded) << "the other screens' pictures wait for their screens";
    EXPECT_EQ(inFrame, 0);
}

TEST(GameRun, AShortRunStaysOnTheLoadingScreenWhileTheLogoPlays) {
    rwtest::CGameHarness h;
    ASSERT_EQ(h.Run({.maxFrames = 60}), 0);   // 1.2 s of a 3 s logo
    EXPECT_TRUE(h.HasEntry(L"Start game [OK].", LogLevel::Info));
    // The state change out of 100 has not happened yet within 60 frames.
    EXPECT_FALSE(h.HasEntry(L"Game state 100 -> 16.", LogLevel::Info));
    EXPECT_TRUE(h.Exists("progressInfo"));
}

TEST(GameRun, WithoutLogosTheLoadingScreenStillEnds) {
    rwtest::CGameHarness h;
    // Deleting the logo folder before the run takes the logos out of the loading screen.
    fs::remove(h.Folder() / "DataLoc" / "Logo");
    ASSERT_EQ(h.Run({.maxFrames = 600}), 0);
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), kReachesTheMenuState), L"");
}

TEST(GameRun, TheCurrentUserIsTheNamedOneOrTheFirstListedAndProfilesAreWritten) {
    // picked is the PlayerName expected after the run. "zed" yields "Zed", the listed spelling. An
    // unknown name or no ini yields amy.
    struct Case { const char* ini; const wchar_t* picked; };
    const Case cases[] = {{"[Game]\nPlayerName=zed\n", L"Zed"},
                          {"[Game]\nPlayerName=Nobody\n", L"amy"},
                          {"", L"amy"}};
    for (const Case& c : cases) {
        rwtest::CGameHarness h;
        h.WriteFile("game.ini", c.ini);
        h.WriteFile("Users/Zed.dat", ProfileBytes(L"Zed"));
        h.WriteFile("Users/amy.dat", ProfileBytes(L"amy"));
        // An unreadable profile must be left byte for byte, not overwritten at shutdown.
        h.WriteFile("Users/bad.dat", "junk");
        ASSERT_EQ(h.Run({.maxFrames = 600}), 0);
        EXPECT_EQ(h.Ini(L"Game", L"PlayerName").value_or(L"?"), c.picked) << c.ini;
        // Readable profiles are written back at shutdown, and they must be byte-identical to what
        // they held.
        EXPECT_EQ(h.ReadFile("Users/Zed.dat"), ProfileBytes(L"Zed"));
        EXPECT_EQ(h.ReadFile("Users/amy.dat"), ProfileBytes(L"amy"));
        EXPECT_EQ(h.ReadFile("Users/bad.dat"), "junk");
    }
}

TEST(GameRun, AWindowDestroyedDuringTheLoadReleasesTheLoadOnlyAfterIt) {
    rwtest::CGameHarness h;
    ASSERT_EQ(h.Run({.maxFrames = 3}), 0);   // the loading steps present frames too
    const std::vector<std::wstring> order = {
        L"Game init [OK].", L"Release No Window Beg.", L"FileSystem Release OK.", L"Start game [OK].",
        L"App Release Beg.", L"LoadProgress Release OK.", L"GameCore Release OK.", L"WinApp. OK."};
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), order), L"");
    // The run ends during the load, yet game.ini is still written with the default volume.
    EXPECT_EQ(h.Ini(L"Game", L"SoundVolume").value_or(L"?"), L"0.500000");
}

TEST(GameRun, WithoutUsersThePlayerNameIsLeftAlone) {
    rwtest::CGameHarness h;
    h.WriteFile("game.ini", "[Game]\nSoundVolume=0.3\n");
    ASSERT_EQ(h.Run({.maxFrames = 10}), 0);
    // With no profiles, no PlayerName key is written. The other keys are still written, 0.3 comes
    // back in six-decimal form, MusikVolume gets its default, and the Users folder is created.
    EXPECT_FALSE(h.Ini(L"Game", L"PlayerName").has_value());
    EXPECT_EQ(h.Ini(L"Game", L"SoundVolume").value_or(L"?"), L"0.300000");
    EXPECT_EQ(h.Ini(L"Game", L"MusikVolume").value_or(L"?"), L"0.500000");
    EXPECT_TRUE(fs::is_directory(h.Folder() / "Users"));
}

// The close opens the exit dialog; its Yes button (centre of the screen,
// 100 px left and 50 px down) answers, pressed twice in case the dialog is still dropping in.
const char* const kCloseAndAnswerYes = "605 close\n700 mouse 412 434\n701 button down 0\n702 button up 0\n"
                                       "800 button down 0\n801 button up 0\n";

TEST(GameRun, ClosingOnTheLoadingScreenQuitsAndSavesTheUser) {
    rwtest::CGameHarness h;
    h.WriteFile("Users/Ann.dat", ProfileBytes(L"Ann"));
    // 1600 frames leaves room after the close at frame 605 and the presses that follow it.
    ASSERT_EQ(h.Run({.maxFrames = 1600, .inputScript = kCloseAndAnswerYes}), 0);
    const std::vector<std::wstring> quit = {L"Start game [OK].", L"Update game.",
                                            L"Release No Window Beg.", L"WinApp. OK."};
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), quit), L"");
    // Ann is the only profile, so she is the current user, and the quit saves her unchanged.
    EXPECT_EQ(h.Ini(L"Game", L"PlayerName").value_or(L"?"), L"Ann");
    EXPECT_EQ(h.ReadFile("Users/Ann.dat"), ProfileBytes(L"Ann"));
}

} // namespace
