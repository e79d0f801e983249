// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// No window: a fake non-null handle, a 1024x768 desktop, and only the events
// pushed in (the input script goes through the window system itself).
// Minimize and RaiseAndRestore report what a desktop would.
#include <cstdint>
#include <deque>
#include "qelcore/WindowBackend.h"

namespace qelcore {

class CHeadlessWindowBackend : public IWindowBackend {
public:
    static constexpr int kDesktopWidth = 1024;
    static constexpr int kDesktopHeight = 768;

    bool IsHeadless() const override { return true; }
    bool GetDesktopSize(int& width, int& height) override;
    bool Create(const std::string& titleUtf8, int width, int height, bool fullScreen) override;
    bool Resize(int width, int height, bool fullScreen) override;
    void Destroy() override { m_created = false; }
    bool IsCreated() const override { return m_created; }
    HWND GetHandle() const override;
    bool IsFullScreen() const override { return m_fullScreen; }
    void GetWindowSize(int& width, int& height) const override;
    void GetDrawableSize(int& width, int& height) const override;
    bool PollEvent(SWindowEvent& event) override;
    void Minimize() override;
    void RaiseAndRestore() override;
    void SetIcon(const unsigned char* rgba, int width, int height) override;

    // Queues an event for the next pump (tests).
    void PushEvent(const SWindowEvent& event) { m_events.push_back(event); }
    const std::string& GetTitle() const { return m_title; }
    bool IsMinimized() const { return m_minimized; }
    // The icon's size and its first pixel (RGBA), 0 until one is set.
    int GetIconWidth() const { return m_iconW; }
    int GetIconHeight() const { return m_iconH; }
    uint32_t GetIconFirstPixel() const { return m_iconFirst; }

private:
    std::deque<SWindowEvent> m_events;
    std::string m_title;
    int m_width = 0, m_height = 0;
    bool m_created = false;
    bool m_fullScreen = false;
    bool m_minimized = false;
    int m_iconW = 0, m_iconH = 0;
    uint32_t m_iconFirst = 0;
};

} // namespace qelcore
