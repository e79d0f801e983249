// SPDX-License-Identifier: GPL-3.0-or-later
// The game module's long load over the shipped data, headless: every catalogue,
// shared object and screen that exists, with the core set up from the install
// configuration as the game sets it up. The deletion between loads is not timed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AppConfig.h"
#include "Velmo.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Types.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"

namespace fs = std::filesystem;

namespace {

void BM_VelmoInit(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "rw_velmo_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path folder(pattern), game(RW_GAME_DIR);
    fs::create_directory_symlink(fs::canonical(game / "Data"), folder / "Data");
    fs::create_directory_symlink(fs::canonical(game / "DataLoc"), folder / "DataLoc");
    const fs::path oldCwd = fs::current_path();
    fs::current_path(folder);
    {
        auto core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
        qelcore::SDevInitParams params;
        CAppConfig config;
        if (core->GetRender()->Init(nullptr, params) < 0 || !config.Load(L"DataLoc\\config.xml") ||
            !config.InsertPaths(core->GetFileSystem())) {
            state.SkipWithError("the headless core did not start");
        } else {
            core->GetRender()->SetFileSystem(core->GetFileSystem());
            config.InitRenderSettings(core->GetRender());
            config.LoadText(core->GetTextManager());
            for (auto _ : state) {
                CVelmo::ResetGlobals(nullptr);
                benchmark::DoNotOptimize(CVelmo::Init(core.get()));
                state.PauseTiming();
                CVelmo::DeleteGameObjects();
                state.ResumeTiming();
            }
        }
        CVelmo::DeleteGameObjects();
        g_pGameCore = nullptr;
    }
    fs::current_path(oldCwd);
    fs::remove_all(folder);
}
BENCHMARK(BM_VelmoInit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
