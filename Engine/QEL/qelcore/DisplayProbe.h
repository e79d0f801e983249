// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the real backend can show a window at all. Without a display SDL
// falls back to its offscreen (or dummy) video driver: the game would then
// run where nobody sees it. A driver named in SDL_VIDEODRIVER is taken as
// asked for (tests and captures use the offscreen one on purpose).
#include <string>

namespace qelcore {

// Empty when a display answered; otherwise why not, in a few words.
std::string ProbeDisplay();

} // namespace qelcore
