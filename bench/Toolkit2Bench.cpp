// SPDX-License-Identifier: GPL-3.0-or-later
// Point sprites and baked animation on the null renderer: the rain's frame
// (move and refill 1200 quads) and one frame of a 31-frame XAF animation.
#include <benchmark/benchmark.h>

#include <cwchar>
#include <filesystem>

#include "MaxAnim.h"
#include "PointsSystem.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GameCore.h"

namespace {

// The headless core is wired as in the game. Models and textures are found under Data/Models, and
// XML and animations under the game root. The render system loads through that file system, and
// its base settings come from BaseSetings.xml.
std::unique_ptr<qelgame::CGameCore> MakeCore()
{
    auto core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
    qelcore::SDevInitParams params;
    core->GetRender()->Init(reinterpret_cast<qelcore::HWND>(1), params);
    const std::filesystem::path game(RW_GAME_DIR);
    auto* files = core->GetFileSystem();
    files->InsertPath(qelcore::ToWide(game / "Data/Models"), qelfile::PATH_MODELS | qelfile::PATH_TEXTURES);
    files->InsertPath(qelcore::ToWide(game), qelfile::PATH_XML | qelfile::PATH_ANIMATIONS);
    core->GetRender()->SetFileSystem(files);
    core->GetRender()->GetRenderSetingsManager()->LoadSetingsFromXml(
        qelcore::ToWide(game / "Data/Settings/BaseSetings.xml"), 0);
    return core;
}

// The size grows linearly: Size(0) is 1 and Size(1) is 3.5.
float Size(float t) { return 2.5f * t + 1.0f; }
// The argument is ignored, so every point has one fixed colour.
uint32_t Color(float) { return 0xB2808080u; }

void BM_RainFrame(benchmark::State& state)
{
    auto core = MakeCore();
    SPointsSystemSettings s;
    std::wcsncpy(s.TextureFile, L"Vm_map_part_kaplya.tga", 99);
    s.MaxPoints = 1200;
    s.LiveTime = 2.6f;
    s.Acceleration = {0, 0, -150};
    s.SizeFunc = Size;
    s.ColorFunc = Color;
    PointsSystem rain(core.get());
    // Returns early when Create fails, so a game folder without the texture or settings shows as a
    // skipped benchmark rather than a crash.
    if (!rain.Create(s)) {
        state.SkipWithError("rain texture or settings missing (build the game folder)");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        // Before each Move the system is topped back up to 1200, so every timed frame moves a full
        // set. The first Emit argument cycles through -512..511 (i = 1030 gives -506), and the
        // seventh cycles through 0.00..0.99.
        while (rain.GetCount() < 1200) {
            ++i;
            rain.Emit(float(i % 1024) - 512, 300, 380, 0, 0, -250, float(i % 100) / 100.0f, 0);
        }
        rain.Move(0.02f);
    }
    // Counts 1200 items per frame, whatever the refill emitted.
    state.SetItemsProcessed(state.iterations() * 1200);
}
BENCHMARK(BM_RainFrame);

void BM_MaxAnimFrame(benchmark::State& state)
{
    auto core = MakeCore();
    CMaxAnim card(core.get());
    if (!card.Load(L"Vm_toolkit2_demo.QELM", L"demo_card", L"Data\\Velmo\\Animations\\Toolkit2\\Vm_toolkit2_demo.xaf",
                   L"demo_card", 0)) {
        state.SkipWithError("demo animation missing");
        return;
    }
    // Loops the animation, so the updates run through its frames again and again.
    card.PlayLoop();
    for (auto _ : state) card.Update(0.013f, nullptr);
}
BENCHMARK(BM_MaxAnimFrame);

} // namespace

BENCHMARK_MAIN();
