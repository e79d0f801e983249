// SPDX-License-Identifier: GPL-3.0-or-later
#include "backend/headless/HeadlessWindowBackend.h"

#include "qelcore/Backends.h"

namespace qelcore {

std::unique_ptr<IWindowBackend> CreateHeadlessWindowBackend() {
    return std::make_unique<CHeadlessWindowBackend>();
}

// These fixed dimensions also become the window size whenever it is full screen.
bool CHeadlessWindowBackend::GetDesktopSize(int& width, int& height) {
    width = kDesktopWidth;
    height = kDesktopHeight;
    return true;
}

// Clears the title, the minimized state and any queued events, then sizes through Resize. A
// non-positive size therefore leaves the window created but returns false.
bool CHeadlessWindowBackend::Create(const std::string& titleUtf8, int width, int height, bool fullScreen) {
    m_title = titleUtf8;
    m_created = true;
    m_minimized = false;
    m_events.clear();
    return Resize(width, height, fullScreen);
}

// Refuses before Create and for non-positive sizes, even in full screen. In full screen the
// requested size is then ignored: 640 x 480 becomes kDesktopWidth x kDesktopHeight.
bool CHeadlessWindowBackend::Resize(int width, int height, bool fullScreen) {
    if (!m_created || width <= 0 || height <= 0) return false;
    m_fullScreen = fullScreen;
    m_width = fullScreen ? kDesktopWidth : width;
    m_height = fullScreen ? kDesktopHeight : height;
    return true;
}

HWND CHeadlessWindowBackend::GetHandle() const {
    // Any unique non-null value will do: this object's address.
    return m_created ? const_cast<CHeadlessWindowBackend*>(this) : nullptr;
}

void CHeadlessWindowBackend::GetWindowSize(int& width, int& height) const {
    width = m_width;
    height = m_height;
}

void CHeadlessWindowBackend::GetDrawableSize(int& width, int& height) const {
    width = m_width;
    height = m_height;
}

// Events come out in the order they were pushed.
bool CHeadlessWindowBackend::PollEvent(SWindowEvent& event) {
    if (m_events.empty()) return false;
    event = std::move(m_events.front());
    m_events.pop_front();
    return true;
}

// Queues Minimized only on a change of state, so repeated calls queue a single event.
// RaiseAndRestore works the same way for Restored.
void CHeadlessWindowBackend::Minimize() {
    if (!m_created || m_minimized) return;
    m_minimized = true;
    SWindowEvent e;
    e.type = SWindowEvent::Type::Minimized;
    PushEvent(e);
}

void CHeadlessWindowBackend::RaiseAndRestore() {
    if (!m_created || !m_minimized) return;
    m_minimized = false;
    SWindowEvent e;
    e.type = SWindowEvent::Type::Restored;
    PushEvent(e);
}

void CHeadlessWindowBackend::SetIcon(const unsigned char* rgba, int width, int height) {
    m_iconW = width;
    m_iconH = height;
    // Keeps only the first pixel, packed with its first byte highest: bytes 1, 2, 3, 4 give
    // 0x01020304. The value is 0 when there is no pixel data.
    m_iconFirst = rgba && width > 0 && height > 0
                      ? uint32_t(rgba[0]) << 24 | uint32_t(rgba[1]) << 16 | uint32_t(rgba[2]) << 8 | rgba[3]
                      : 0;
}

} // namespace qelcore
