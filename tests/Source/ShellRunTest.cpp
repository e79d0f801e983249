// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in-process on the headless backend: start-up and
// shutdown order, game.ini, the single instance, the display-mode fallback
// and a close request during play.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <fstream>
#include <iterator>

#include "GameApp.h"
#include "GameHarness.h"
#include "LogSourceLine.h"
#include "StartFailure.h"
#include "qelcore/SingleInstance.h"
#include "qelcore/StringUtil.h"

using qelcore::LogLevel;

namespace {

const std::vector<std::wstring> kStartup = {
    L"WinMain. Beg.", L"GameApp Constructor", L"New Game Ok.", L"New Core Ok.", L"New App. OK.",
    L"Init. Beg", L"Read info for ini. Beg", L"Read info for ini. OK.", L"FindMode. OK.", L"FindBestMode. OK.",
    L"Init window [OK].", L"Init render [OK].", L"Init input [OK].", L"Init sound [OK].", L"Init video [OK].",
    L"Init all global. OK.", L"Init. OK.", L"Game init [OK].", L"Start game [OK].",
};

// The window is destroyed from outside (frame limit): its destruction
// releases the services, then the entry's last release deletes the core.
const std::vector<std::wstring> kShutdown = {
    L"Release No Window Beg.", L"Game Release OK.", L"SetConfig OK.", L"LoadProgress Release OK.",
    L"InputSys Release OK.", L"RenderSys Release OK.", L"SoundSys Release OK.", L"WindowSys Release OK.",
    L"TextManager Release OK.", L"FileSystem Release OK.", L"App Release Beg.", L"Game Release OK.",
    L"SetConfig OK.", L"GameCore Release OK.", L"WinApp. OK.",
};

std::vector<std::wstring> Concat(std::vector<std::wstring> a, const std::vector<std::wstring>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::wstring> Errors(const rwtest::CGameHarness& h) {
    std::vector<std::wstring> errors;
    for (const auto& e : h.Entries())
        if (e.level == LogLevel::Error) errors.push_back(e.text);
    return errors;
}

TEST(ShellRun, StartsAndShutsDownInOrderAndWritesTheDefaults) {
    rwtest::CGameHarness h;
    ASSERT_EQ(h.Run({.maxFrames = 600}), 0);
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), Concat(kStartup, kShutdown)), L"");
    EXPECT_EQ(Errors(h), std::vector<std::wstring>{});
    // Nothing of the normal-quit path: the loop never ended on its own.
    EXPECT_FALSE(h.HasEntry(L"Update game.", LogLevel::Error));

    const std::pair<const wchar_t*, const wchar_t*> video[] = {
        {L"Antialising", L"0"}, {L"FullScreen", L"1"}, {L"Width", L"1024"},
        {L"Height", L"768"}, {L"RefreshRate", L"85"}, {L"Wide", L"0"}};
    for (const auto& [key, value] : video) EXPECT_EQ(h.Ini(L"Video", key).value_or(L"?"), value) << key;
    for (const wchar_t* key : {L"SoundVolume", L"MusikVolume", L"EffectVolume"})
        EXPECT_EQ(h.Ini(L"Game", key).value_or(L"?"), L"0.500000") << key;

    const std::string html = h.ReadFile("log.html");
    EXPECT_NE(html.find("WinMain. Beg."), std::string::npos);
    EXPECT_NE(html.find("WinApp. OK."), std::string::npos);
    EXPECT_TRUE(h.Exists("soundlog.html"));
    EXPECT_TRUE(h.Exists("videolog.html"));
    // The shell's globals are back at rest for the next run.
    EXPECT_EQ(g_pApp, nullptr);
    EXPECT_EQ(g_Starting, 0);
    EXPECT_TRUE(g_WorkFolder.empty());
}

TEST(ShellRun, RunsAgainInTheSameProcessAndKeepsSettings) {
    rwtest::CGameHarness h;
    h.WriteFile("game.ini", "[Game]\nSoundVolume=0.25\nPlayerName=Ann\n[Video]\nWide=0\n");
    ASSERT_EQ(h.Run(), 0);
    const auto first = h.LogTexts();
    ASSERT_EQ(h.Run(), 0);
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), Concat(kStartup, kShutdown)), L"");
    EXPECT_EQ(Errors(h), std::vector<std::wstring>{});
    EXPECT_EQ(h.Ini(L"Game", L"SoundVolume").value_or(L"?"), L"0.250000");
    EXPECT_EQ(h.Ini(L"Game", L"PlayerName").value_or(L"?"), L"Ann");   // other keys survive
    EXPECT_EQ(h.Ini(L"Video", L"Width").value_or(L"?"), L"1024");
}

TEST(ShellRun, ASecondStartLeavesAtOnceAndRaisesTheFirst) {
    rwtest::CGameHarness h;
    h.WriteFile("log.html", "the running game's log");
    qelcore::CSingleInstance first;
    ASSERT_TRUE(first.Acquire(h.Folder().wstring()));
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(h.ReadFile("log.html"), "the running game's log");   // not truncated
    EXPECT_FALSE(h.Exists("game.ini"));                              // no start-up at all
    EXPECT_TRUE(first.ConsumeRaiseRequest());
    first.Release();
    // With the first one gone the game starts again.
    ASSERT_EQ(h.Run(), 0);
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), kStartup), L"");
}

TEST(ShellRun, AnUnofferedSizeFallsBackTo800x600AndIsWrittenBack) {
    rwtest::CGameHarness h;
    h.WriteFile("game.ini", "[Video]\nWidth=1000\nHeight=700\nFullScreen=0\n");
    ASSERT_EQ(h.Run(), 0);
    EXPECT_TRUE(h.HasEntry(L"Find best mode 1024 x 768.", LogLevel::Error));
    EXPECT_FALSE(h.HasEntry(L"Find best mode 800 x 600.", LogLevel::Error));
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), kStartup), L"");
    EXPECT_EQ(h.Ini(L"Video", L"Width").value_or(L"?"), L"800");
    EXPECT_EQ(h.Ini(L"Video", L"Height").value_or(L"?"), L"600");
    EXPECT_EQ(h.Ini(L"Video", L"FullScreen").value_or(L"?"), L"0");
}

// The close opens the exit dialog; its Yes button (centre of the screen,
// 100 px left and 50 px down) answers, pressed twice in case the dialog is still dropping in.
const char* const kCloseAndAnswerYes = "605 close\n700 mouse 412 434\n701 button down 0\n702 button up 0\n"
                                       "800 button down 0\n801 button up 0\n";

TEST(ShellRun, ClosingDuringPlayEndsThroughTheLoopsOwnClose) {
    rwtest::CGameHarness h;
    ASSERT_EQ(h.Run({.maxFrames = 1600, .inputScript = kCloseAndAnswerYes}), 0);
    // The game ends its update on the quit request; the loop then sends its
    // own close, which destroys the window and releases everything.
    const std::vector<std::wstring> quit = {
        L"Start game [OK].", L"Update game.", L"Release No Window Beg.", L"FileSystem Release OK.",
        L"App Release Beg.", L"GameCore Release OK.", L"WinApp. OK."};
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), quit), L"");
    EXPECT_EQ(h.Ini(L"Game", L"SoundVolume").value_or(L"?"), L"0.500000");
}

TEST(ShellRun, SigtermEndsThroughTheNormalQuitPath) {
    for (int sig : {SIGTERM, SIGINT}) {
        rwtest::CGameHarness h;
        std::atomic<bool> done{false};
        // Sent once the window listens for it, as a session manager or Ctrl+C would.
        auto listening = [sig] {
            struct sigaction now {};
            ::sigaction(sig, nullptr, &now);
            return now.sa_handler != SIG_DFL;
        };
        std::thread sender([&] {
            while (!done && !listening()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!done) ::kill(::getpid(), sig);
        });
        const int result = h.Run({.maxFrames = 5000});
        done = true;
        sender.join();
        ASSERT_EQ(result, 0);
        EXPECT_TRUE(h.HasEntry(L"Stop signal: quitting.", LogLevel::Info)) << sig;
        const std::vector<std::wstring> quit = {L"Start game [OK].", L"Release No Window Beg.", L"Game Release OK.",
                                                L"SetConfig OK.", L"WinApp. OK."};
        EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), quit), L"") << sig;
        EXPECT_EQ(h.Ini(L"Game", L"SoundVolume").value_or(L"?"), L"0.500000");
        EXPECT_FALSE(listening()) << "the window is gone: the default action is back";
    }
}

} // namespace

namespace {

TEST(ShellRun, AFontThatCannotBeRegisteredEndsStartUpCleanly) {
    rwtest::CGameHarness h;
    std::string config = h.ReadFile("DataLoc/config.xml");
    const std::string metrik = "Data\\Fonts\\DejaVuSansBold.metrik.xml";
    const size_t at = config.find(metrik);
    ASSERT_NE(at, std::string::npos);
    config.replace(at, metrik.size(), "Data\\Fonts\\Missing.metrik.xml");
    h.WriteFile("broken_config.xml", config);
    h.InstallConfig(h.Folder() / "broken_config.xml");
    h.WriteFile("game.ini", "[Video]\nWidth=800\nHeight=600\n");

    ASSERT_EQ(h.Run(), kStartFailedExitCode) << "a start that failed says so";
    const std::vector<std::wstring> order = {
        L"Init window [OK].", L"No add ResourceFont Data\\Fonts\\Missing.metrik.xml.",
        L"Init RenderSystem from ConfigApp", L"Init game app!!!", L"App Release Beg.", L"SetConfig OK.",
        L"GameCore Release OK.", L"WinApp. OK."};
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), order), L"");
    EXPECT_FALSE(h.HasEntry(L"Init render [OK].", LogLevel::Info));
    EXPECT_FALSE(h.HasEntry(L"Start game [OK].", LogLevel::Info));
    // The settings read at start are the ones written back.
    EXPECT_EQ(h.Ini(L"Video", L"Width").value_or(L"?"), L"800");
    EXPECT_EQ(h.Ini(L"Video", L"Height").value_or(L"?"), L"600");
}

// Each row names the file and the line of the call that filed it: rows of the
// shell's start, loop and release, and of a helper that warns about game.ini.
TEST(ShellRun, RowsNameTheFileAndTheLineOfTheCallThatFiledThem) {
    rwtest::CGameHarness h;
    h.WriteFile("game.ini", "[Video]\nWidth=abc\n");
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(h.Run({.maxFrames = 40}), 0);
    ::testing::internal::GetCapturedStderr();
    const struct {
        const wchar_t* text;   // the start of the row's text
        const wchar_t* file;
        const char* call;      // what the named line calls
    } cases[] = {
        {L"WinMain. Beg.", L"Source/EntryPoint.cpp", "LogInfo("},
        {L"Init window [OK].", L"Source/GameApp.cpp", "LogInfo("},
        {L"game.ini: [Video] Width=abc", L"Source/GameIni.cpp", "LogWarning("},
        {L"Start game [OK].", L"Source/GameApp.cpp", "LogInfo("},
        {L"SoundSys Release OK.", L"Source/GameApp.cpp", "LogInfo("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qelcore::WideToUtf8(c.text));
        const auto& rows = h.Entries();
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const qelcore::LogEntry& e) { return e.text.starts_with(c.text); });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->file, c.file);
        const std::string line = rwtest::SourceLineOf(*row);
        EXPECT_NE(line.find(c.call), std::string::npos) << "line " << row->line << ": " << line;
    }
}

TEST(ShellRun, SettingsThatWereNeverReadAreNeverWritten) {
    rwtest::CScopedEnv backend("QEL_BACKEND", "headless");
    const auto folder = rwtest::MakeTempFolder("rw_unread");
    const std::string text = "[Video]\nWidth=1280\nHeight=1024\n";
    { std::ofstream(folder / "game.ini") << text; }
    g_UserFolder = folder.wstring();   // but no settings name: start-up never reached game.ini
    {
        CGameApp app;
        app.Release();
    }
    std::ifstream in(folder / "game.ini");
    std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(back, text);
    ResetAppGlobals();
    std::filesystem::remove_all(folder);
}

} // namespace
