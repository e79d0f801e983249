// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real window for tests that draw through the OpenGL device: an SDL window
// asking for a 3.3 core context, as the game's own window does. Without a
// display (the sanitizer pass, a plain terminal) Open says why and the test skips.
#include <string>

struct SDL_Window;

namespace rwtest {

class CGLTestWindow {
public:
    CGLTestWindow() = default;
    CGLTestWindow(const CGLTestWindow&) = delete;
    CGLTestWindow& operator=(const CGLTestWindow&) = delete;
    ~CGLTestWindow() { Close(); }

    // False with the reason when no window can be had here.
    bool Open(const char* title, int width, int height, std::string& why);
    void Close();
    SDL_Window* Get() const { return m_window; }

private:
    SDL_Window* m_window = nullptr;
    bool m_videoUp = false;
};

} // namespace rwtest
