// SPDX-License-Identifier: GPL-3.0-or-later
// Engine objects: a frame of the demo form (update and draw on the null
// device), parsing a large model container, and picking a trigger.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include "qelcore/InputSystem.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/Xml.h"
#include "qelfile/FileSystem.h"
#include "qelgame/FontInfo.h"
#include "qelgame/GUIForm.h"
#include "qelgame/GameCore.h"
#include "qelgame/ModelFile.h"
#include "qelgame/MouseCursor.h"
#include "qelgame/TriangleObject3D.h"

namespace {

namespace fs = std::filesystem;

// Builds a headless core with the Interface folder as a search path and the DejaVuSans default
// font. It passes 1 as the window handle.
std::unique_ptr<qelgame::CGameCore> MakeCore() {
    auto core = std::make_unique<qelgame::CGameCore>(qelgame::EBackend::Headless);
    qelcore::SDevInitParams params;
    core->GetRender()->Init(reinterpret_cast<qelcore::HWND>(1), params);
    const fs::path data = fs::path(RW_GAME_DIR) / "Data";
    const unsigned kinds = qelfile::PATH_MODELS | qelfile::PATH_TEXTURES | qelfile::PATH_XML;
    core->GetFileSystem()->InsertPath(qelcore::ToWide(data / "Interface"), kinds);
    core->GetRender()->AddResourceFont(qelcore::ToWide(data / "Fonts/DejaVuSans.ttf"),
                                       qelcore::ToWide(data / "Fonts/DejaVuSans.metrik.xml"));
    // The default font is set up from an inline XML element rather than a file.
    qelxml::CXmlDocument font;
    font.Parse("<DefaultInit Name=\"DejaVuSans\" Height=\"18\"/>");
    qelgame::LoadDefaultInitFont(font.Root());
    return core;
}

// Each run builds a fresh core, cursor and form; only the loop is timed.
void BM_DemoFormFrame(benchmark::State& state) {
    auto core = MakeCore();
    qelgame::CMouseCursor cursor(core.get());
    qelgame::CGUIForm form(core.get());
    // Any non-zero result from Load counts as failure.
    if (form.Load(L"DemoForm.xml", 3) != 0) {
        state.SkipWithError("DemoForm.xml did not load");
        return;
    }
    // Each frame updates input, then the cursor, then the form with a fixed step of 0.02, then
    // draws.
    for (auto _ : state) {
        core->GetInput()->Update();
        cursor.Update(0.02f);
        form.Update(0.02f, &cursor);
        benchmark::DoNotOptimize(form.Render());
    }
}
BENCHMARK(BM_DemoFormFrame);

// Builds a container of distinct objects. With objects = 2, it holds "object 0" at "0 200 0" and
// "object 1" at "1 200 0", each with one 40×20 quad.
std::string BigModel(int objects) {
    std::string text = "<QELM>";
    for (int i = 0; i < objects; ++i)
        text += "<Object Name=\"object " + std::to_string(i) + "\" Position=\"" + std::to_string(i) +
                " 200 0\" Texture=\"t.png\"><Quad Width=\"40\" Height=\"20\" UV=\"0 0 1 1\"/></Object>";
    return text + "</QELM>";
}

void BM_ParseModelContainer(benchmark::State& state) {
    const std::string text = BigModel(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new CModelFile per iteration, so its construction is timed with the parse.
        qelgame::CModelFile file;
        benchmark::DoNotOptimize(file.Parse(text));
    }
    // Items are the objects parsed, so the rate is objects per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// 50 and 500 objects show how parsing scales with size.
BENCHMARK(BM_ParseModelContainer)->Arg(50)->Arg(500);

void BM_PickOrthoPointY(benchmark::State& state) {
    auto core = MakeCore();
    qelgame::CTriangleObject3D trigger(core.get());
    // Only a negative result counts as a failed load.
    if (trigger.LoadModel(L"DemoForm.QELT", L"demo_button_ok_T", 9, 0) < 0) {
        state.SkipWithError("trigger did not load");
        return;
    }
    // x sweeps from -200 up to 1, then wraps: at x = 1 the next value is -200, so each cycle has
    // 202 points.
    float x = -200;
    for (auto _ : state) {
        benchmark::DoNotOptimize(trigger.PickOrthoPointY(qelmath::Vec3(x, 200, -160)));
        x = x > 0 ? -200 : x + 1;
    }
}
BENCHMARK(BM_PickOrthoPointY);

} // namespace

BENCHMARK_MAIN();
