// SPDX-License-Identifier: GPL-3.0-or-later
// Plays an effect folder in a window so that a person can look at it.
//
//   embervane_viewer <effect folder> [--frames N] [--once] [--screenshot file.png]
//
// The folder is given as the game names it ("Data\Velmo\ParticleEffects\Vm_money_fx_01")
// or as a plain path. Run from the game folder (build/game); QEL_BACKEND=headless
// plays without a window, QEL_SCREENSHOT=<frame>:<file.png> saves that frame.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "Effect/ParticleEffect.h"
#include "Viewer/EffectStage.h"
#include "qelcore/Path.h"
#include "qelcore/RenderSystem.h"
#include "qelcore/StringUtil.h"
#include "qelgame/GameCore.h"

namespace {

// The game's data sits next to the executable; run from there when the
// working folder has none.
void EnterGameFolder()
{
    std::error_code ec;
    if (std::filesystem::exists("Data/Settings", ec)) return;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) std::filesystem::current_path(self.parent_path(), ec);
}

int Usage()
{
    std::fprintf(stderr, "usage: embervane_viewer <effect folder> [--frames N] [--once] [--screenshot file.png]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return Usage();
    std::wstring folder = qelcore::Utf8ToWide(argv[1]);
    long frames = -1;
    bool once = false;
    std::string screenshot;
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--once")) once = true;
        else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) screenshot = argv[++i];
        else return Usage();
    }
    EnterGameFolder();
    if (!screenshot.empty()) {
        // The render system saves the frame it is told to at present time.
        if (frames < 0) frames = 60;
        once = false;
        setenv("QEL_SCREENSHOT", (std::to_string(frames) + ":" + screenshot).c_str(), 1);
    }

    qelgame::CGameCore core;
    Embervane::CEffectStage stage(&core);
    if (!stage.Open(1024, 768)) {
        std::fprintf(stderr, "embervane_viewer: no window or render device\n");
        return 1;
    }
    if (!stage.Load(folder)) {
        std::fprintf(stderr, "embervane_viewer: %s can't be loaded (see log entries)\n", argv[1]);
        return 1;
    }
    stage.SetLoop(!once);
    const float dt = 1.0f / 60.0f;
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        if (!stage.Frame(dt)) break;
        if (once && stage.Playing()->IsEffectWorkEnd()) break;
    }
    if (!screenshot.empty() && !std::filesystem::exists(screenshot)) {
        std::fprintf(stderr, "embervane_viewer: %s was not written\n", screenshot.c_str());
        return 1;
    }
    return 0;
}
