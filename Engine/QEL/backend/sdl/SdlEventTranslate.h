// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One SDL event to a platform-neutral window event.
#include <SDL2/SDL_events.h>
#include "qelcore/WindowBackend.h"

namespace qelcore {

// False for events the window system has no use for (and keys without a
// DirectInput code).
bool TranslateSdlEvent(const SDL_Event& sdl, SWindowEvent& out);

} // namespace qelcore
