// SPDX-License-Identifier: GPL-3.0-or-later
#include "qelcore/DisplayProbe.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

namespace qelcore {

namespace {
// The probe's own reference to SDL's video subsystem, kept for the window.
bool g_probeHolds = false;

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
} // namespace

std::string ProbeDisplay() {
    if (const char* asked = std::getenv("SDL_VIDEODRIVER"); asked && *asked) return {};
    // Already open (an in-process caller): a display answered before.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return {};
    // A Wayland compositor is reached through WAYLAND_DISPLAY as a full path or
    // a socket in XDG_RUNTIME_DIR. Without either, SDL's Wayland attempt can
    // only fail, and libwayland says so on standard error before our line.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(wayland && wayland[0] == '/') && !Set("XDG_RUNTIME_DIR")) {
        if (!Set("DISPLAY")) return "no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("no display: no video driver opened (") + SDL_GetError() + ")";
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name == "offscreen" || name == "dummy" || name.empty()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one (SDL found only its " +
               (name.empty() ? std::string("no") : name) + " video driver)";
    }
    // Opening the video driver (the display's connection, its extensions,
    // the session bus) is a large part of the window's start: the window
    // takes this one over instead of opening it a second time.
    g_probeHolds = true;
    return {};
}

void ReleaseProbedDisplay() {
    if (!g_probeHolds) return;
    g_probeHolds = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace qelcore
