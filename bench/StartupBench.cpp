// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the whole program in-process on the headless backend, up to
// and including the first presented frame, then its shutdown: a frame limit
// of 1 lets exactly one frame be presented before the window is destroyed.
// The real program under Xvfb is timed by bench/startup_xvfb.sh.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "EntryPoint.h"

namespace fs = std::filesystem;

namespace {

fs::path MakeWorkFolder() {
    std::string pattern = (fs::temp_directory_path() / "rw_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    const fs::path game(RW_GAME_DIR);
    fs::create_directory_symlink(fs::canonical(game / "Data"), fs::path(pattern) / "Data");
    fs::create_directory_symlink(fs::canonical(game / "DataLoc"), fs::path(pattern) / "DataLoc");
    return pattern;
}

void BM_HeadlessStartToFirstFrameAndShutdown(benchmark::State& state) {
    const fs::path folder = MakeWorkFolder();
    if (folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    setenv("QEL_BACKEND", "headless", 1);
    setenv("QEL_MAX_FRAMES", "1", 1);
    setenv("QEL_FIXED_DT", "0.02", 1);
    const fs::path oldCwd = fs::current_path();
    fs::current_path(folder);
    char name[] = "Risewell";
    char* argv[] = {name, nullptr};
    for (auto _ : state) {
        int rc = RisewellMain(1, argv);
        benchmark::DoNotOptimize(rc);
        if (rc != 0) state.SkipWithError("the program failed");
    }
    fs::current_path(oldCwd);
    fs::remove_all(folder);
}
BENCHMARK(BM_HeadlessStartToFirstFrameAndShutdown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
