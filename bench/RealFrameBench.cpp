// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of each screen on the real backend (SDL, OpenGL; Mesa's llvmpipe
// under Xvfb): the built program plays one path through the screens in a
// 1024x768 window with QEL_FRAME_TIMES set, its input script marking the
// frames of each screen, and each screen reports the median ("Time", manual),
// p50_ms and p99_ms of its frames, cpu_p50_ms (the median CPU time of all the
// program's threads in a frame), its draw calls per frame (all and blended),
// the pixels they cover per frame ("overdraw": in whole pictures of 1024x768)
// and the draws covering the whole picture ("full"). Needs a display: run
// under xvfb-run.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/RealFrameBench
// RW_FRAME_HOLD sets how many frames each screen is held (default 120);
// RW_FRAME_SHOTS=<folder> takes a picture of each screen, <label>.png, in the
// first frame measured (to compare the pictures of two builds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameIni.h"
#include "HomeEveningScript.h"
#include "PersonageFields.h"
#include "PlacesScript.h"
#include "PlayPlayer.h"
#include "PlayRun.h"
#include "qelcore/Path.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

struct SScreen {
    std::vector<double> ms, cpuMs;
    double draws = 0.0, blended = 0.0, pixels = 0.0, full = 0.0;   // sums over the frames
};

struct SResults {
    std::map<std::string, SScreen> screens;
    std::string failure;                 // empty when the run ended cleanly
};

int Hold() {
    const char* env = std::getenv("RW_FRAME_HOLD");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 120;
}

// Ann at her first home's door with the day young, the network's button shown
// and the cafe open.
void AnnForTheTour(SPersonageData& d) {
    rwtest::AnnAtHome(d);
    rwtest::OpenPlaces(d, {1, 5});
    CPersonageFields(d).SocialNetworkButton() = 1;
}

// Each screen marked after it came to rest, held, then the mark "-" (not counted).
std::string TourScript() {
    const int hold = Hold();
    rwtest::CScriptWriter s(false);
    const char* shots = std::getenv("RW_FRAME_SHOTS");
    auto measure = [&](const std::string& label) {
        s.Line(20, "mark " + label);
        if (shots && *shots) s.Line(0, "screenshot " + (std::filesystem::path(shots) / (label + ".png")).string());
        s.Line(hold, "mark -");
    };
    s.First("1 wait-log Game state 16 -> 8.");
    measure("main_menu");
    s.Line(1, "click BPlay");
    s.CloseLevelLetter();
    s.WaitForMap();
    measure("map_day_rain");   // a new map's first shower lasts 100 s of map time
    s.Line(1, "click BPacebook");
    s.Line(0, "wait-control BMenuFriends");
    measure("network");
    s.Line(1, "click BMap");
    s.WaitForMap();
    s.EnterPlace(L"dom_1", "BWear", false);
    measure("home");
    s.Line(1, "click BSleep");
    s.Line(0, "wait-log The night begins:");
    measure("map_night");
    s.Line(1, "wait-log A new day begins:");
    s.Line(300, "mouse 2 2");   // the lost morning runs out
    s.WaitForMap();
    measure("map_morning");
    s.EnterPlace(L"kafe", "BCancel", true);
    measure("place_cafe");
    s.Quit();
    return s.Text();
}

SResults RunTour() {
    SResults results;
    rwtest::CPlayRun run;
    run.InstallCheatConfig();
    if (!rwtest::WritePlayPlayer(run.Folder(), L"Ann", AnnForTheTour)) {
        results.failure = "the player could not be written";
        return results;
    }
    const std::wstring ini = qelcore::ToWide(run.Folder() / "game.ini");
    IniWriteInt(ini, L"Video", L"Width", kWidth);
    IniWriteInt(ini, L"Video", L"Height", kHeight);
    IniWriteInt(ini, L"Video", L"FullScreen", 0);
    const std::filesystem::path times = run.Folder() / "frame_times.txt";
    ::setenv("QEL_FRAME_TIMES", times.string().c_str(), 1);
    rwtest::SPlayOptions options = rwtest::LongPathOptions();
    options.headless = false;
    options.maxFrames = 20000;
    options.timeout = std::chrono::seconds(3600);
    const int code = run.Run(TourScript(), options);
    ::unsetenv("QEL_FRAME_TIMES");
    if (code != 0) results.failure = run.Describe();
    std::ifstream in(times);
    std::string line, label;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("mark ", 0) == 0) {
            label = line.substr(5);
            continue;
        }
        if (label.empty() || label == "-") continue;
        std::istringstream row(line);
        double us = 0, cpuUs = 0, draws = 0, blended = 0, pixels = 0, full = 0;
        row >> us >> cpuUs >> draws >> blended >> pixels >> full;
        SScreen& screen = results.screens[label];
        screen.ms.push_back(us / 1000.0);
        screen.cpuMs.push_back(cpuUs / 1000.0);
        screen.draws += draws;
        screen.blended += blended;
        screen.pixels += pixels;
        screen.full += full;
    }
    return results;
}

const SResults& Tour() {
    static const SResults results = RunTour();
    return results;
}

void BM_RealFrame(benchmark::State& state, const char* label) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    const SResults& tour = Tour();
    const auto it = tour.screens.find(label);
    if (it == tour.screens.end() || it->second.ms.empty()) {
        state.SkipWithError(("the run never reached the screen: " + tour.failure).c_str());
        return;
    }
    std::vector<double> ms = it->second.ms, cpu = it->second.cpuMs;
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    auto at = [](const std::vector<double>& v, double q) {
        return v[std::min(v.size() - 1, static_cast<size_t>(q * v.size()))];
    };
    for (auto _ : state) state.SetIterationTime(at(ms, 0.5) / 1000.0);
    const double n = static_cast<double>(ms.size());
    state.counters["frames"] = n;
    state.counters["p50_ms"] = at(ms, 0.5);
    state.counters["p99_ms"] = at(ms, 0.99);
    // The CPU time of every thread of the program in a frame: the work, less stretched by a busy machine.
    state.counters["cpu_p50_ms"] = at(cpu, 0.5);
    state.counters["draws"] = it->second.draws / n;
    state.counters["blended"] = it->second.blended / n;
    state.counters["overdraw"] = it->second.pixels / n / (kWidth * kHeight);
    state.counters["full"] = it->second.full / n;
    state.counters["cores"] = std::thread::hardware_concurrency();
    if (!tour.failure.empty()) state.SetLabel("the run did not end cleanly");
}

} // namespace

#define RW_REAL_FRAME(label) \
    BENCHMARK_CAPTURE(BM_RealFrame, label, #label)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
RW_REAL_FRAME(main_menu);
RW_REAL_FRAME(map_day_rain);
RW_REAL_FRAME(network);
RW_REAL_FRAME(home);
RW_REAL_FRAME(map_night);
RW_REAL_FRAME(map_morning);
RW_REAL_FRAME(place_cafe);

BENCHMARK_MAIN();
