// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on the real backend (SDL window, OpenGL, SDL_mixer)
// under a display: it opens its window, presents frames, saves the requested
// screenshot and shuts down through its release paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include <sched.h>
#include <unistd.h>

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

namespace {

// How many processors a thread of this process may run on ("Cpus_allowed_list" of its status).
int AllowedProcessors(const std::filesystem::path& task) {
    std::ifstream in(task / "status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("Cpus_allowed_list:", 0) != 0) continue;
        int count = 0;
        std::string ranges = line.substr(line.find(':') + 1);
        size_t at = 0;
        while (at < ranges.size()) {
            size_t end = ranges.find(',', at);
            if (end == std::string::npos) end = ranges.size();
            const std::string part = ranges.substr(at, end - at);
            const size_t dash = part.find('-');
            count += dash == std::string::npos ? 1 : std::stoi(part.substr(dash + 1)) - std::stoi(part) + 1;
            at = end + 1;
        }
        return count;
    }
    return 0;
}

std::string ThreadName(const std::filesystem::path& task) {
    std::string name;
    std::getline(std::ifstream(task / "comm"), name);
    return name;
}

// The game thread goes to the first processor only after the renderer and the
// sound device have made their threads: those keep every processor (a
// rasteriser on one core would draw every frame alone).
TEST(ShellRealBackend, OnlyTheGameThreadIsPinnedTheServicesThreadsKeepEveryProcessor) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) RW_SKIP_OR_FAIL_IN_CI("no display");
    cpu_set_t mine;
    ASSERT_EQ(sched_getaffinity(0, sizeof(mine), &mine), 0);
    if (CPU_COUNT(&mine) < 2) GTEST_SKIP() << "one processor: nothing to tell apart";
    rwtest::CScopedEnv audio("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy");
    const std::string self = std::to_string(getpid());
    // Watches every thread of the process while the game runs on this one.
    std::atomic<bool> running{true};
    std::map<std::string, int> narrowest;   // thread name -> fewest processors seen
    int gameThread = 0;                      // fewest processors seen for this thread
    std::thread watcher([&] {
        const std::filesystem::path tasks = "/proc/self/task";
        const std::string watcherId = std::to_string(static_cast<long>(gettid()));
        while (running) {
            std::error_code ec;
            for (const auto& t : std::filesystem::directory_iterator(tasks, ec)) {
                const std::string id = t.path().filename().string();
                if (id == watcherId) continue;
                const int n = AllowedProcessors(t.path());
                if (n == 0) continue;   // gone meanwhile
                if (id == self) {
                    gameThread = gameThread == 0 ? n : std::min(gameThread, n);
                    continue;
                }
                const std::string name = ThreadName(t.path());
                auto [it, added] = narrowest.emplace(name, n);
                if (!added) it->second = std::min(it->second, n);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    rwtest::CGameHarness h;
    const int code = h.Run({.maxFrames = 60, .headless = false});
    running = false;
    watcher.join();
    ASSERT_EQ(code, 0);
    EXPECT_EQ(gameThread, 1) << "the game thread runs on the first processor";
    cpu_set_t after;
    ASSERT_EQ(sched_getaffinity(0, sizeof(after), &after), 0);
    EXPECT_TRUE(CPU_EQUAL(&after, &mine)) << "the old mask is back after the run";
    // The rasteriser's threads (llvmpipe-N under Xvfb) and the sound's mixing thread (SDLAudio...): at least
    // one of them exists, and none runs on the game's one processor only.
    int services = 0;
    for (const auto& [name, n] : narrowest) {
        if (name.rfind("llvmpipe", 0) != 0 && name.rfind("SDLAudio", 0) != 0) continue;
        ++services;
        EXPECT_GT(n, 1) << name << " was pinned with the game thread";
    }
    EXPECT_GT(services, 0) << "no rasteriser or sound thread seen";
    const std::vector<std::wstring> order = {L"Init render [OK].", L"Init sound [OK].", L"Init video [OK].",
                                             L"Game thread pinned to the first processor.", L"Start game [OK]."};
    EXPECT_EQ(rwtest::FirstMissingInOrder(h.LogTexts(), order), L"");
}

} // namespace
