// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Factories of the backends; the game core picks one set (docs/engine.md).
// Real: SDL2 window and input, OpenGL 3.3 core (libepoxy), SDL2_mixer.
// Headless: no window, a null render device and a silent sound backend, both
// recording their calls for tests; a fixed 1024x768 screen.
#include <memory>

namespace qelcore {
class IRenderDevice;
class IWindowBackend;
std::unique_ptr<IRenderDevice> CreateGLRenderDevice();
std::unique_ptr<IRenderDevice> CreateNullRenderDevice();
std::unique_ptr<IWindowBackend> CreateSDLWindowBackend();
std::unique_ptr<IWindowBackend> CreateHeadlessWindowBackend();
} // namespace qelcore

namespace qelgame {
class ISoundBackend;
std::unique_ptr<ISoundBackend> CreateMixerSoundBackend();
std::unique_ptr<ISoundBackend> CreateSilentSoundBackend();
} // namespace qelgame
