// SPDX-License-Identifier: GPL-3.0-or-later
// What a pixel costs on the real backend (SDL, OpenGL; Mesa's llvmpipe under
// Xvfb): frames of kLayers full-window layers of a 1024x768 picture drawn
// through the render system as the game draws its pictures, in a 1024x768
// window. Each case reports cpu_ms (the CPU time of all the program's threads
// per frame, the rasteriser's included), cpu_ns_px (per covered pixel) and
// mpx_per_cpu_s (covered pixels per second of one core). The last two cases are
// the map's stars (a 512x384 picture, clear but for 0.3 % of its texels)
// stretched over the window and its upper part (1024x768, clear where the sky
// shows): QEL_GL_WHOLE_DRAWS=1 draws them whole, QEL_GL_SCISSOR_CUTS=1 within
// scissor rectangles, to compare. The sky case lays the map's morning sky (8x8
// of one colour) over the window kLayers times: drawn as one colour layer
// (QEL_GL_LAYERS_AS_DRAWN=1: each layer textured, to compare). The vertex colour
// case draws its layers as given, to measure a pixel. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/GLFillBench
#include <benchmark/benchmark.h>
#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "qelcore/Backends.h"
#include "qelcore/D3DStateTable.h"
#include "qelcore/FrameTimeLog.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/TextureLoader.h"

using namespace qelcore;

namespace {

constexpr int kW = 1024, kH = 768, kLayers = 8;

struct SVertex { float x, y, z; uint32_t color; float u, v; };

enum ECase { kBlendedScaled, kBlendedOnPixels, kOpaqueOnPixels, kColourBlended, kStarsStretched, kUpperPart, kSkies };

class CWindow {
public:
    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        m_video = true;
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        m_window = SDL_CreateWindow("fill", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW, kH,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (!m_window) return false;
        render = std::make_unique<CRenderSystem>(CreateGLRenderDevice());
        SDevInitParams params;
        if (render->Init(m_window, params) != 0) return false;
        const auto settings = std::filesystem::path(RW_GAME_DIR) / "Data" / "Settings" / "BaseSetings.xml";
        return render->GetRenderSetingsManager()->LoadSetingsFromXml(ToWide(settings), 1) > 0;
    }
    ~CWindow() {
        render.reset();
        if (m_window) SDL_DestroyWindow(m_window);
        if (m_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::unique_ptr<CRenderSystem> render;

private:
    SDL_Window* m_window = nullptr;
    bool m_video = false;
};

// A picture with every texel different and partly transparent, as a painted layer is.
std::vector<uint8_t> Picture() {
    std::vector<uint8_t> rgba(static_cast<size_t>(kW) * kH * 4);
    uint32_t x = 12345;
    for (size_t i = 0; i < rgba.size(); ++i) {
        x = x * 1664525u + 1013904223u;
        rgba[i] = static_cast<uint8_t>(x >> 24);
    }
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = static_cast<uint8_t>(128 + (rgba[i] >> 1));
    return rgba;
}

void BM_FullWindowLayers(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    const auto kind = static_cast<ECase>(state.range(0));
    // Layers of one colour in a row would be composed into one: this case measures each drawn.
    const char* asDrawn = std::getenv("QEL_GL_LAYERS_AS_DRAWN");
    const std::string kept = asDrawn ? asDrawn : "";
    if (kind == kColourBlended) ::setenv("QEL_GL_LAYERS_AS_DRAWN", "1", 1);
    CWindow window;
    const bool open = window.Open();
    if (kind == kColourBlended) {
        if (asDrawn) ::setenv("QEL_GL_LAYERS_AS_DRAWN", kept.c_str(), 1);
        else ::unsetenv("QEL_GL_LAYERS_AS_DRAWN");
    }
    if (!open) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    CRenderSystem& render = *window.render;
    SImageRGBA image;
    if (kind == kStarsStretched || kind == kUpperPart || kind == kSkies) {
        const char* file = kind == kStarsStretched ? "Vm_city_stars.png"
                           : kind == kUpperPart    ? "Vm_city_up.png"
                                                   : "Vm_city_sky_morning.png";
        if (!LoadImageFile(std::filesystem::path(RW_GAME_DIR) / "Data" / "Models" / file, image)) {
            state.SkipWithError("no map picture");
            return;
        }
    } else {
        image = {kW, kH, Picture()};
    }
    CTexture tex;
    if (render.CreateTextureRGBA(L"fill", image.width, image.height, image.pixels.data(), tex) != 0) {
        state.SkipWithError("no texture");
        return;
    }
    // One pixel wider and taller than the picture: every pixel filtered between texels.
    const float w = kind == kBlendedScaled ? kW + 1.0f : kW, h = kind == kBlendedScaled ? kH + 1.0f : kH;
    const SVertex quad[4] = {{0, 0, 0, ~0u, 0, 0}, {w, 0, 0, ~0u, 1, 0}, {0, h, 0, ~0u, 0, 1}, {w, h, 0, ~0u, 1, 1}};
    const wchar_t* seting = kind == kOpaqueOnPixels ? L"MT_TEXTURE"
                            : kind == kColourBlended ? L"MT_DIFFUSE_ALPHA"
                                                     : L"MT_TEXTURE_ALPHA";
    const int setingId = render.GetRenderSetingID(seting);
    const int declaration = render.GetDeclarationID(L"XYZDiffuseTex1");
    auto frame = [&] {
        render.Clear();
        render.Begin();
        render.SetZEnable(false);
        render.BindDeclaration(declaration);
        render.BindRenderSeting(setingId);
        render.BindTexture(0, kind == kColourBlended ? nullptr : &tex);
        render.Begin2D();
        for (int i = 0; i < kLayers; ++i) render.DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, quad, sizeof(SVertex));
        render.End2D();
        render.End();
    };
    for (int i = 0; i < 5; ++i) frame();   // shaders compiled, buffers sized
    const auto cpu0 = CFrameTimeLog::ProcessCpuTime();
    for (auto _ : state) frame();
    const double cpuMs = static_cast<double>((CFrameTimeLog::ProcessCpuTime() - cpu0).count()) / 1000.0;
    const double frames = static_cast<double>(state.iterations());
    const double pixels = static_cast<double>(kLayers) * kW * kH;
    state.counters["cpu_ms"] = cpuMs / frames;
    state.counters["cpu_ns_px"] = cpuMs * 1e6 / frames / pixels;
    state.counters["mpx_per_cpu_s"] = pixels * frames / (cpuMs / 1000.0) / 1e6;
    state.counters["layers"] = kLayers;
}

} // namespace

BENCHMARK(BM_FullWindowLayers)
    ->ArgName("case")
    ->Arg(kBlendedScaled)
    ->Arg(kBlendedOnPixels)
    ->Arg(kOpaqueOnPixels)
    ->Arg(kColourBlended)
    ->Arg(kStarsStretched)
    ->Arg(kUpperPart)
    ->Arg(kSkies)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

BENCHMARK_MAIN();
