// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the real backend can show a window at all. Without a display SDL
// falls back to its offscreen (or dummy) video driver: the game would then
// run where nobody sees it. A driver named in SDL_VIDEODRIVER is taken as
// asked for (tests and captures use the offscreen one on purpose).
#include <string>

namespace qelcore {

// Empty when a display answered; otherwise why not, in a few words. A display
// that answered stays open (SDL's video subsystem) so that the window made
// next does not open the video driver again; ReleaseProbedDisplay lets the
// probe's hold go (the subsystem closes when the window has let go too).
std::string ProbeDisplay();
void ReleaseProbedDisplay();

} // namespace qelcore
