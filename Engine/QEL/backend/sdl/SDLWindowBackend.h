// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real window: an SDL window made for OpenGL 3.3 core (the render device
// creates its context on it). Full screen is a desktop-sized window; windowed
// is a centred window of the chosen size.
#include "qelcore/WindowBackend.h"

struct SDL_Window;

namespace qelcore {

class CSDLWindowBackend : public IWindowBackend {
public:
    CSDLWindowBackend() = default;
    ~CSDLWindowBackend() override;
    CSDLWindowBackend(const CSDLWindowBackend&) = delete;
    CSDLWindowBackend& operator=(const CSDLWindowBackend&) = delete;

    bool IsHeadless() const override { return false; }
    bool GetDesktopSize(int& width, int& height) override;
    bool Create(const std::string& titleUtf8, int width, int height, bool fullScreen) override;
    bool Resize(int width, int height, bool fullScreen) override;
    void Destroy() override;
    bool IsCreated() const override { return m_window != nullptr; }
    HWND GetHandle() const override { return m_window; }
    bool IsFullScreen() const override;
    void GetWindowSize(int& width, int& height) const override;
    void GetDrawableSize(int& width, int& height) const override;
    bool PollEvent(SWindowEvent& event) override;
    void Minimize() override;
    void RaiseAndRestore() override;
    void SetIcon(const unsigned char* rgba, int width, int height) override;

private:
    static void CoverDesktop(int& x, int& y, int& width, int& height);
    bool EnsureVideo();
    // Not virtual: the destructor calls it.
    void DestroyWindow();
    SDL_Window* m_window = nullptr;
    bool m_videoInit = false;
};

} // namespace qelcore
