// SPDX-License-Identifier: GPL-3.0-or-later
// Render system costs: the first use of a font size (FreeType rasterises its
// character set into the atlas) and laying out a line of text per frame.
#include <benchmark/benchmark.h>
#include <filesystem>
#include "backend/headless/NullRenderDevice.h"
#include "qelcore/Backends.h"
#include "qelcore/FontResource.h"
#include "qelcore/FreeTypeGlyphAtlas.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"

using namespace qelcore;

namespace {
// RW_GAME_DIR is a compile-time define, so the fonts are read from the built game's folder, not
// from the working directory.
std::filesystem::path Fonts() { return std::filesystem::path(RW_GAME_DIR) / "Data" / "Fonts"; }

// Each iteration builds a new atlas, so it pays the whole rasterisation of the set at the size
// given by range(0) (12, 18, 24 or 32), and the atlas's destruction as well.
void BM_FontAtlasFirstUse(benchmark::State& state) {
    CNullRenderDevice device;
    device.Init(nullptr);
    auto link = std::make_shared<SDeviceLink>();
    link->device = &device;
    std::u32string set;
    // The label reports how many characters these ranges produced.
    ParseCharRanges(L"0020-007E,00A0-00FF,0400-045F", set);
    for (auto _ : state) {
        CFreeTypeGlyphAtlas atlas(Fonts() / "DejaVuSans.ttf", static_cast<int>(state.range(0)), false, set, link);
        // DoNotOptimize keeps the lookup and its result from being dropped.
        benchmark::DoNotOptimize(atlas.GetGlyph(U'A'));
    }
    state.SetLabel(std::to_string(set.size()) + " glyphs");
}
BENCHMARK(BM_FontAtlasFirstUse)->Arg(12)->Arg(18)->Arg(24)->Arg(32)->Unit(benchmark::kMillisecond);

void BM_DrawTextLineNullDevice(benchmark::State& state) {
    // The font is created once, outside the loop. Each iteration then lays out and draws the same
    // line through the null device.
    CRenderSystem render(CreateNullRenderDevice());
    SDevInitParams params;
    render.Init(nullptr, params);
    render.AddResourceFont(ToWide(Fonts() / "DejaVuSans.ttf"), ToWide(Fonts() / "DejaVuSans.metrik.xml"));
    CFont font;
    render.CreateFontW(font, L"DejaVuSans", 18, 0, 0, 0, 200);
    const float rect[8] = {0, 0, 1024, 40, 1024, 40, 1, 1};
    for (auto _ : state)
        benchmark::DoNotOptimize(render.DrawTextW(font, rect, L"The quick brown fox jumps over the lazy dog",
                                                  0, 0xFFFFFFFFu, TF_CENTER, 0xFF000000u, TP_TEXT | TP_SHADOW));
}
BENCHMARK(BM_DrawTextLineNullDevice);
} // namespace

BENCHMARK_MAIN();
